/*
 * Names the mediation networks for the revenue records.
 */
#include "platform/attribution/AttributionTypes.h"

namespace platform::attribution {

std::string_view ToString(MediationNetworkCode code) {
    switch (code) {
        case MediationNetworkCode::GoogleAdMob:
            return "GoogleAdMob";
        case MediationNetworkCode::IronSource:
            return "IronSource";
        case MediationNetworkCode::ApplovinMax:
            return "ApplovinMax";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

}  // namespace platform::attribution
