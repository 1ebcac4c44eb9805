/*
 * Maps each parameter name to the text sent to analytics, one case per member, so a renamed text
 * changes the reported data.
 */
#include "game/VeskoSDK/Ads/Core/ParameterName.h"

namespace VeskoSDK::Ads::Core {

std::string_view ToString(ParameterName parameterName) {
    switch (parameterName) {
        case ParameterName::index:
            return "index";
        case ParameterName::name:
            return "name";
        case ParameterName::item_type:
            return "item_type";
        case ParameterName::mission:
            return "mission";
        case ParameterName::playtime:
            return "playtime";
        case ParameterName::connection:
            return "connection";
        case ParameterName::location:
            return "location";
        case ParameterName::reward:
            return "reward";
        case ParameterName::mediation:
            return "mediation";
        case ParameterName::accumulated_count:
            return "accumulated_count";
    }
    // Reached only by a number cast to the enumeration that matches no member, such as 10; it then
    // reads "index".
    return "index";
}

}  // namespace VeskoSDK::Ads::Core
