#pragma once
// The hint popup and the hint button of the header's HUD strip, and the received-hints flyer that
// the hint popup and the gift box share.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI {
class ReceiveHintFX;
}
namespace Tolvarin::Runtime::UI::Buttons {
class HintButton;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HintUIHandler;
}

namespace content {

// "HintUIHandler", hidden, under `parent` (the UI root: the board controller is found there, and the
// root counts it as a modal popup).
Tolvarin::Runtime::UI::UIHandlers::HintUIHandler* BuildHintPopup(engine::Transform* parent);
// "HintButton" at the left end of the HUD strip `hud`, opening `popup`.
Tolvarin::Runtime::UI::Buttons::HintButton* BuildHintButton(
    engine::Transform* hud, Tolvarin::Runtime::UI::UIHandlers::HintUIHandler* popup);
// The flyer over everything built so far under `canvas`: by default from the screen's centre to the
// hint button; the hint popup flies it from its owned line.
Tolvarin::Runtime::UI::ReceiveHintFX* BuildHintFlyer(engine::Transform* canvas,
                                                     Tolvarin::Runtime::UI::Buttons::HintButton* button,
                                                     Tolvarin::Runtime::UI::UIHandlers::HintUIHandler* popup);

}  // namespace content
