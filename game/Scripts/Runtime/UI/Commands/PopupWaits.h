#pragma once
// The end conditions the queued popups' commands wait for. Every closing path of a popup (its
// fading TurnOff, a plain deactivation, an ancestor switched off, destruction) ends with its object
// inactive, so "inactive in the hierarchy, or gone" is the one condition they share.

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"

namespace Tolvarin::Runtime::UI::PopupWaits {

inline bool IsClosed(const engine::Ref<engine::SceneObject>& popup) {
    const engine::SceneObject* object = popup.Get();
    return !object || !object->activeInHierarchy();
}

// Ends at the first frame that finds `popup` closed (at once if it is closed already).
inline auto UntilInactive(engine::SceneObject* popup) {
    return engine::WaitUntil{[ref = engine::Ref<engine::SceneObject>(popup)] { return IsClosed(ref); }};
}

}  // namespace Tolvarin::Runtime::UI::PopupWaits
