#pragma once
// The analytics parameter names the game uses by enumeration; the member name is the name on the
// wire.

#include <cstdint>
#include <string_view>

namespace VeskoSDK::Ads::Core {

enum class ParameterName : int32_t {
    index = 0,
    name = 1,
    item_type = 2,
    mission = 3,
    playtime = 4,
    connection = 5,
    location = 6,
    reward = 7,
    mediation = 8,
    accumulated_count = 9,
};

std::string_view ToString(ParameterName parameterName);

}  // namespace VeskoSDK::Ads::Core
