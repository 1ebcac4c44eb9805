#pragma once
// The first-launch tutorial's layers over the main scene: the dim behind the board and tray; the
// guides over the board and under the popups (the instruction under the header, the merge bar in
// its place, the drag hand); the two slots on the board; and, above every popup, the highlight
// overlay with the tap hand, so it can frame the hint popup's use button.

namespace engine {
class SceneObject;
class RectTransform;
class Transform;
}  // namespace engine
namespace Tolvarin::Runtime::UI::Tutorial {
class TutorialWindow;
}
namespace Tolvarin::Runtime::UI::UnlockedElementList {
class UnlockedElementHandle;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class HintUIHandler;
class OpenGiftboxUIHandler;
class UnlockedElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace content {

// "TutorialDim", hidden, under `canvas`: built right after the header, so it darkens the background
// and the header while the board and the tray stay bright.
engine::SceneObject* BuildTutorialDim(engine::Transform* canvas);

// "TutorialGuides", under `canvas`: built after the board and before the popups.
engine::RectTransform* BuildTutorialGuides(engine::Transform* canvas);

struct TutorialLinks {
    engine::SceneObject* dim = nullptr;
    engine::RectTransform* guides = nullptr;
    engine::RectTransform* board = nullptr;  // the slots are its children
    Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle* list = nullptr;
    Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler* reveal = nullptr;
    Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler* giftbox = nullptr;
    Tolvarin::Runtime::UI::UIHandlers::HintUIHandler* hintPopup = nullptr;
    engine::Transform* hintButton = nullptr;
};

// "TutorialWindow" under `canvas`, built last so it lies over everything.
Tolvarin::Runtime::UI::Tutorial::TutorialWindow* BuildTutorial(engine::Transform* canvas,
                                                               const TutorialLinks& links);

}  // namespace content
