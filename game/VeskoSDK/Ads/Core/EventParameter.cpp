/*
 * Builds analytics parameters from an enumerated name or from a fixed placeholder pair, taking the
 * value by move.
 */
#include "game/VeskoSDK/Ads/Core/EventParameter.h"

#include "engine/core/Log.h"

namespace VeskoSDK::Ads::Core {

EventParameter::EventParameter(ParameterName name, std::string value)
    : eventName(ToString(name)), eventValue(std::move(value)) {}

EventParameter EventParameter::Default() {
    engine::Log::Info("Bitch why you use this default event!");
    return {"default_event", "defaultEvent"};
}

}  // namespace VeskoSDK::Ads::Core
