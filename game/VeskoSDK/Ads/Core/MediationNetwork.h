#pragma once
// The advert networks a controller can stand for. The member names are wire text (analytics and
// attribution revenue).

#include <string_view>

namespace VeskoSDK::Ads::Core {

enum class MediationNetwork { Admob = 0, Applovin = 1, IronSource = 2 };

std::string_view ToString(MediationNetwork network);

}  // namespace VeskoSDK::Ads::Core
