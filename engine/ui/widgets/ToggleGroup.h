#pragma once
// Makes its toggles exclusive: at most one is on (exactly one unless allowSwitchOff).

#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
  public:
    explicit ToggleGroup(bool allowSwitchOff = false) : allowSwitchOff_(allowSwitchOff) {}

    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    // Called by toggles.
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify = true);
    bool AnyOtherOn(const Toggle* t) const;

  private:
    bool allowSwitchOff_;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
