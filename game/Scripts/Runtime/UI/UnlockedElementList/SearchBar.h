#pragma once
// The list's collapsible search field. The toggle button opens it to its full width and closes it
// to a round button (clearing the text); a tap outside the open bar closes it too, except a tap
// that only dismisses the on-screen keyboard. Typing is debounced: 0.35 s of game time after the
// last change the text becomes the list's search text.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"

namespace engine {
class Camera;
}

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI::UnlockedElementList {

class UnlockedElementHandle;

class SearchBar : public engine::Component {
  public:
    enum class State { Minimum = 0, Maximum = 1, Animing = 2 };
    static constexpr float MinimumWidth = 120.0f;
    static constexpr float kDebounceSeconds = 0.35f;

    // Set by the builder.
    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::RectTransform> background;  // the part whose width opens and closes
    engine::Ref<engine::Button> toggleBtn;
    engine::Ref<UnlockedElementHandle> unlockedElementHandle;

    State CurrentState() const { return state; }

    void ToggleBtnClick();
    void ChangeState(State target);
    float GetWidth(State target) const;
    void OnValueChange(const std::string& value);
    void UpdateSearchKey(const std::string& value);

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    engine::Routine DelaySendResult_IE(std::string result);
    void ShowField(bool shown);

    State state = State::Minimum;
    bool ignoreMouseInput = false;
    engine::Ref<engine::RectTransform> rect;
    engine::RoutineHandle delayCor;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
    engine::Ref<engine::Camera> mainCamera;
    engine::Tween widthTween;
    engine::ScopedSubscription toggleListener;
    engine::ScopedSubscription valueListener;
};

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
