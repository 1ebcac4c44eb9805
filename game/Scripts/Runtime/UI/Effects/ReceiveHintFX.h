#pragma once
// The "You get {0}" flyer that announces hints received and flies to the hint button: it appears at
// the start anchor, moves to the target anchor (0.75 s, OutBack), holds for 0.35 s and fades out in
// 0.3 s; with the bonus ending the hint icon gives way to a particle burst as the fade begins. The
// flyer's object stays active; it is invisible while its group's alpha is 0. Game time throughout.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI {

class ReceiveHintFX : public engine::Component {
  public:
    static constexpr const char* kMessageFormat = "You get {}";

    // Set by the builder.
    engine::Ref<engine::Text> content;
    engine::Ref<engine::SceneObject> hintIcon;
    engine::Ref<engine::FadeGroup> canvasGroup;  // its transform is what flies
    engine::Ref<engine::Transform> startPos;
    engine::Ref<engine::Transform> defaultEndPos;
    engine::Ref<engine::UIParticles> iconParticel;

    // Null anchors mean the default ones. A new Show starts the flight again from the beginning
    // and drops the previous one's pending fade-out.
    void Show(int hintAmount, engine::Transform* start = nullptr, engine::Transform* target = nullptr,
              bool bonusFx = false);
    engine::Routine Out_IE(bool bonusFx);

  protected:
    void Awake() override;

  private:
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
    engine::RoutineHandle out_;
};

}  // namespace Tolvarin::Runtime::UI
