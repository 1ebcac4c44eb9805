/*
 * Filters the timeline's named events and forwards just the one matching kUnboxEvent; without a
 * Timeline on the object, nothing is subscribed.
 */
#include "game/Scripts/Runtime/UI/Tutorial/GiftboxAnimListener.h"

#include <string>

#include "engine/tween/Timeline.h"

namespace Tolvarin::Runtime::UI::Tutorial {

void GiftboxAnimListener::Awake() {
    if (auto* timeline = GetComponent<engine::Timeline>())
        timelineListener = timeline->onEvent.Subscribe([this](const std::string& name) {
            if (name == kUnboxEvent) OnUnboxGiftboxSuccess();
        });
}

}  // namespace Tolvarin::Runtime::UI::Tutorial
