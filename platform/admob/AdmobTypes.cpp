/*
 * Turns error codes into errors with a fixed message, prints errors and response info as text, and
 * works out an anchored adaptive banner's size in dp.
 */
#include "platform/admob/AdmobTypes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/render/Screen.h"

namespace platform::admob {

std::string AdError::ToString() const {
    return fmt::format("Code: {}, Message: {}", static_cast<int>(code), message);
}

AdError AdError::Of(ErrorCode code) {
    switch (code) {
        case ErrorCode::Internal:
            return {code, "Internal error: the SDK is not initialised"};
        case ErrorCode::NetworkError:
            return {code, "Network error"};
        case ErrorCode::NoFill:
            return {code, "No fill"};
        case ErrorCode::Timeout:
            return {code, "Network timeout"};
        case ErrorCode::NoNetwork:
            return {code, "No network connection"};
        case ErrorCode::AdReused:
            return {code, "The advert was shown already"};
        case ErrorCode::AdNotReady:
            return {code, "The advert is not ready"};
        case ErrorCode::AdAlreadyShowing:
            return {code, "Another full-screen advert is showing"};
        case ErrorCode::DisplayFailed:
            return {code, "The advert failed to display"};
    }
    // Reached only by a value outside the named codes: the error keeps that value and has an empty
    // message.
    return {code, ""};
}

AdSize AdSize::AnchoredAdaptive(int widthDp, Orientation orientation) {
    if (widthDp == kFullWidth) {
        const float dpi = engine::Screen::dpi();
        // One dp is one pixel at 160 dpi. A zero, negative or non-finite dpi counts as 160, so the
        // division below stays valid.
        const float perDp = std::isfinite(dpi) && dpi > 0 ? dpi / 160.0f : 1.0f;
        widthDp = static_cast<int>(static_cast<float>(engine::Screen::width()) / perDp);
    }
    widthDp = std::max(widthDp, 0);
    const double share = orientation == Orientation::Portrait ? 0.15 : 0.10;
    // A 1080 px wide screen at 480 dpi is 360 dp: portrait gives 54, while landscape gives 36,
    // raised to 50.
    const int height = static_cast<int>(std::clamp(std::lround(widthDp * share), 50L, 90L));
    return {widthDp, height};
}

std::string ResponseInfo::ToString() const {
    return fmt::format("{{ \"Response ID\": \"{}\", \"Adapter\": \"{}\" }}", responseId, adapterName);
}

}  // namespace platform::admob
