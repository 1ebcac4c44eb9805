#pragma once
// The values that pass between the game and the attribution stand-in.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::attribution {

// The attribution service's codes for the mediation network that served a paid advert.
enum class MediationNetworkCode { GoogleAdMob = 1, IronSource = 2, ApplovinMax = 3 };
std::string_view ToString(MediationNetworkCode code);

struct RevenueData {
    std::string monetizationNetwork;
    MediationNetworkCode mediationNetwork = MediationNetworkCode::GoogleAdMob;
    std::string currencyIso;
    double revenue = 0;
};

// Values whose order is kept on the wire (additional revenue parameters).
using OrderedValues = std::vector<std::pair<std::string, std::string>>;

}  // namespace platform::attribution
