#pragma once
// The advert formats a simulated network serves, and their names in the simulation file and the
// records ("interstitial", "rewarded", "banner", "mrec", "app_open", "native").

#include <array>
#include <string_view>

namespace platform::adsim {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec, AppOpen, Native };

inline constexpr std::array kAllFormats{AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner,
                                        AdFormat::Mrec,         AdFormat::AppOpen,  AdFormat::Native};

std::string_view ToString(AdFormat format);

}  // namespace platform::adsim
