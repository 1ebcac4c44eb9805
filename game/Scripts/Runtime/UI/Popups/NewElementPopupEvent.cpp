/*
 * Plays the sound and shows the hand and stamp when the popup's timeline names them. Awake
 * subscribes to the timeline, and enabling hides hand and stamp until their events arrive. The
 * name clip and stamp count must be set before the events that read them.
 */
#include "game/Scripts/Runtime/UI/Popups/NewElementPopupEvent.h"

#include <fmt/format.h>

#include "engine/tween/Timeline.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI {

void NewElementPopupEvent::Awake() {
    if (auto* animation = GetComponent<engine::Timeline>())
        animationEvents =
            animation->onEvent.Subscribe([this](const std::string& name) { OnAnimationEvent(name); });
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

// Names must match exactly; any other event is ignored.
void NewElementPopupEvent::OnAnimationEvent(const std::string& name) {
    if (name == "OnPlaySound")
        OnPlaySound();
    else if (name == "OnShowTapHand")
        OnShowTapHand();
    else if (name == "OnShowStamp")
        OnShowStamp();
}

void NewElementPopupEvent::OnEnable() {
    if (auto* hand = tapHand.Get()) hand->SetActive(false);
    if (auto* stamp = stampMask.Get()) stamp->SetActive(false);
}

// A ready clip is wrapped in an already fulfilled future, so OnPlaySound reads both overloads the
// same way.
void NewElementPopupEvent::SetNameSound(std::shared_ptr<engine::AudioClip> clip) {
    std::promise<std::shared_ptr<engine::AudioClip>> ready;
    ready.set_value(std::move(clip));
    nameSound = ready.get_future().share();
}

void NewElementPopupEvent::OnPlaySound() {
    // The future is invalid until a clip is set, and get() on an invalid one is undefined.
    std::shared_ptr<engine::AudioClip> clip = nameSound.valid() ? nameSound.get() : nullptr;
    if (clip && soundHandler) soundHandler->PlaySFXByPublicSource(clip, 3.0f);
}

void NewElementPopupEvent::OnShowTapHand() {
    auto& catalogue = DataAssets::ElementsSO::Instance();
    // The new element must already be unlocked here: with 4 default elements, only a count of 5
    // shows the hand.
    bool firstDiscovery =
        static_cast<int>(catalogue.UnlockedIds().size()) == catalogue.DefaultUnlockCount() + 1;
    if (firstDiscovery)
        if (auto* hand = tapHand.Get()) hand->SetActive(true);
}

void NewElementPopupEvent::OnShowStamp() {
    if (auto* stamp = stampMask.Get()) stamp->SetActive(stampCount > 1);
    if (stampCount > 1)
        if (auto* label = stampContent.Get()) label->SetText(fmt::format("x{}", stampCount));
}

}  // namespace Tolvarin::Runtime::UI
