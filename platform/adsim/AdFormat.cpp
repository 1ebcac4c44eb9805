/*
 * Gives each format its fixed name. The switch has no default, so compilers can warn when a new
 * format lacks a case; "?" covers values outside the enum.
 */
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

}  // namespace platform::adsim
