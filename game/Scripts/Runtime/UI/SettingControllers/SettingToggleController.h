#pragma once
// The animated on/off switch of the settings popup. Its handle slides between the position it was
// laid out at (the on position) and the mirror image of it (off) over timeAnim seconds of unscaled
// time, and the off looks of the handle and the track show while off. A subclass ties the switch to
// one service: its set-up reads the service, and every write of Value is passed on to it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI::SettingControllers {

class SettingToggleController : public engine::Component {
  public:
    // Set by the builder; the handle must be laid out at its on position.
    engine::Ref<engine::RectTransform> handleRect;
    engine::Ref<engine::SceneObject> handleOffState;
    engine::Ref<engine::SceneObject> offState;
    float timeAnim = 0.3f;  // unscaled seconds

    virtual bool Value() const { return m_Value; }
    // Stores the value and moves the switch to match; subclasses then write it to their service.
    virtual void SetValue(bool value);
    // Bound to the switch's button: flips the value, unless the handle is still moving.
    virtual void OnClick();
    void UpdateVisual();

    bool isAnimating() const { return isAnimating_; }
    float handlePosition() const { return handlePosition_; }

  protected:
    // Before the first frame: takes the handle's on position and the sound service. Subclasses
    // call it first, then read their service and write Value with it.
    void Start() override;

    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service

  private:
    float handlePosition_ = 0;
    bool isAnimating_ = false;
    bool m_Value = true;
    engine::Tween handleTween_;
};

}  // namespace Tolvarin::Runtime::UI::SettingControllers
