#include "platform/adsim/AdFormat.h"

namespace platform::adsim {

std::string_view ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Mrec:
            return "mrec";
        case AdFormat::AppOpen:
            return "app_open";
        case AdFormat::Native:
            return "native";
    }
    return "?";
}

std::optional<AdFormat> FormatFromName(std::string_view name) {
    for (AdFormat format : kAllFormats)
        if (ToString(format) == name) return format;
    return std::nullopt;
}

bool IsFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

}  // namespace platform::adsim
