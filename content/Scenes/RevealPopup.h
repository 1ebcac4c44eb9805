#pragma once
// The new-element reveal: a dimmed screen (a tap anywhere continues), a sunburst and confetti
// behind the element's card, a sheet with "NEW ELEMENT", the name and the description typing
// itself out, the "x2" stamp of a merge's later discoveries and the pointing hand of a player's very
// first one. Its show animation (a Timeline on the body) pops the parts in and calls the popup's
// three events at their moments.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class UnlockedElementUIHandler;
}

namespace content {

// "UnlockedElementUIHandler", hidden, under `parent` (the UI root, which counts it as a modal popup).
Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler* BuildRevealPopup(engine::Transform* parent);

}  // namespace content
