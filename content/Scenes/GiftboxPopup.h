#pragma once
// The gift box popup: a dimmed screen with a wrapped box that wobbles, an open button, the unbox
// animation (the box shakes, the lid flies off), the reward line, a collect button and a burst of
// confetti; a pointing hand on the open button for as long as the first-time key allows.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI {
class ReceiveHintFX;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class OpenGiftboxUIHandler;
}

namespace content {

// "OpenGiftboxUIHandler", hidden, under `parent` (the UI root, which counts it as a modal popup).
Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler* BuildGiftboxPopup(engine::Transform* parent);

}  // namespace content
