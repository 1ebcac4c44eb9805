/*
 * Keeps a list of registered toggles, without owning them, and switches the rest off when one
 * reports that it turned on. Toggle::Set calls into NotifyToggleOn, which calls back into
 * Toggle::Set on the others, so changes here must allow for re-entry.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/widgets/Toggle.h"

namespace engine {

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    std::erase(toggles_, t);
}

void ToggleGroup::NotifyToggleOn(Toggle* t, bool notify) {
    // Copy: switching others off raises their events, which may change the group.
    auto others = toggles_;
    for (Toggle* o : others) {
        if (o == t || !o->isOn()) continue;
        bool allow = allowSwitchOff_;
        // This also matters when t is inactive and so not registered: AnyOtherOn would not see it,
        // and the last registered toggle would refuse to go off.
        allowSwitchOff_ = true;  // the one turning on keeps the group non-empty
        if (notify)
            o->SetIsOn(false);
        else
            o->SetIsOnWithoutNotify(false);
        allowSwitchOff_ = allow;
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle* t) const {
    return std::any_of(toggles_.begin(), toggles_.end(), [t](Toggle* o) { return o != t && o->isOn(); });
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* o) { return o->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    bool allow = allowSwitchOff_;
    // Without this the last active toggle still on would refuse, since AnyOtherOn finds no other.
    allowSwitchOff_ = true;
    for (Toggle* t : std::vector<Toggle*>(toggles_)) t->SetIsOn(false);
    allowSwitchOff_ = allow;
}

}  // namespace engine
