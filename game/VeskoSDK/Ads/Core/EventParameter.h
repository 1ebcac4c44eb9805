#pragma once
// One analytics event parameter: its name and its text value.

#include <string>

#include "game/VeskoSDK/Ads/Core/ParameterName.h"

namespace VeskoSDK::Ads::Core {

struct EventParameter {
    std::string eventName;   // the parameter's name
    std::string eventValue;  // its value

    EventParameter(std::string name, std::string value)
        : eventName(std::move(name)), eventValue(std::move(value)) {}
    // The name is the enumeration member's own name.
    EventParameter(ParameterName name, std::string value);

    // A placeholder pair that nothing should send; using it writes a line to the debug log.
    static EventParameter Default();

    bool operator==(const EventParameter&) const = default;
};

}  // namespace VeskoSDK::Ads::Core
