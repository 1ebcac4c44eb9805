#pragma once
// The hidden-elements screen ("HiddenElementUIHandler"): a full screen over the board listing, as
// cards in a scrolling grid, every element the player could make now, with the recipe bubble a card
// tap opens; and its opener, the round button in the board's upper-left corner.

namespace engine {
class RectTransform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HiddenElementUIHandler;
}

namespace content {

Tolvarin::Runtime::UI::UIHandlers::HiddenElementUIHandler* BuildHiddenElementsScreen(
    engine::RectTransform* canvas, engine::RectTransform* board);

}  // namespace content
