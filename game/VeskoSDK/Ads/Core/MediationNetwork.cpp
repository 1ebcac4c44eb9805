/*
 * Turns a network into its wire text; a value outside the enumeration falls through the switch and
 * reads "Admob".
 */
#include "game/VeskoSDK/Ads/Core/MediationNetwork.h"

namespace VeskoSDK::Ads::Core {

std::string_view ToString(MediationNetwork network) {
    switch (network) {
        case MediationNetwork::Admob:
            return "Admob";
        case MediationNetwork::Applovin:
            return "Applovin";
        case MediationNetwork::IronSource:
            return "IronSource";
    }
    return "Admob";
}

}  // namespace VeskoSDK::Ads::Core
