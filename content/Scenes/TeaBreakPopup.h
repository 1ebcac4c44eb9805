#pragma once
// The tea-break popup: a dimmed screen and a card saying a short advert is coming, with a countdown
// bar that empties before it.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class OpenGiftboxUIHandler;
class TeaBreakUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace content {

// "TeaBreakUIHandler", hidden, under `parent` (the UI root, which counts it as a modal popup); its
// thanks is `giftbox`.
Tolvarin::Runtime::UI::UIHandlers::TeaBreakUIHandler* BuildTeaBreakPopup(
    engine::Transform* parent, Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler* giftbox);

}  // namespace content
