#pragma once
// The reveal popup's animation-event target. The popup's authored show animation (a Timeline on the
// same object) fires the events "OnPlaySound", "OnShowTapHand" and "OnShowStamp" at its chosen
// moments, and each calls the method of that name: the element's spoken name, the pointing hand of
// a player's very first discovery, and the "x2", "x3"... stamp of the second and later elements
// one merge discovered.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/DataAssets/ElementArt.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}

namespace Tolvarin::Runtime::UI {

class NewElementPopupEvent : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> stampMask;
    engine::Ref<engine::Text> stampContent;
    engine::Ref<engine::SceneObject> tapHand;

    void SetNameSound(std::shared_ptr<engine::AudioClip> clip);
    // A name still being decoded: the animation takes it when it speaks (waiting only if it is late).
    void SetNameSound(DataAssets::ElementArt::PendingClip clip) { nameSound = std::move(clip); }
    void SetStampCount(int count) { stampCount = count; }

    // The spoken name, three times louder than the effects; nothing without a clip.
    void OnPlaySound();
    // The hand shows on the reveal of the first element a player discovers (never hidden here).
    void OnShowTapHand();
    // The stamp shows from the second element of one merge on.
    void OnShowStamp();

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void OnAnimationEvent(const std::string& name);

    DataAssets::ElementArt::PendingClip nameSound;
    int stampCount = 0;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
    engine::ScopedSubscription animationEvents;
};

}  // namespace Tolvarin::Runtime::UI
