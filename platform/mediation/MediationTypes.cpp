/*
 * Pairs each mediation error code with a fixed English message and renders the pair as one line of
 * text.
 */
#include "platform/mediation/MediationTypes.h"

#include <fmt/format.h>

namespace platform::mediation {

std::string ErrorInfo::ToString() const {
    // The cast prints the enumerator's number, so ErrorInfo::Of(ErrorCode::NoFill) reads "204 No
    // fill".
    return fmt::format("{} {}", static_cast<int>(code), message);
}

ErrorInfo ErrorInfo::Of(ErrorCode code) {
    switch (code) {
        case ErrorCode::NoFill:
            return {code, "No fill"};
        case ErrorCode::NetworkError:
            return {code, "Network error"};
        case ErrorCode::Timeout:
            return {code, "Network timeout"};
        case ErrorCode::NoNetwork:
            return {code, "No network connection"};
        case ErrorCode::AdAlreadyShowing:
            return {code, "Another full-screen advert is showing"};
        case ErrorCode::AdNotReady:
            return {code, "The advert is not ready"};
        case ErrorCode::DisplayFailed:
            return {code, "The advert failed to display"};
        case ErrorCode::NotInitialized:
            return {code, "The SDK is not initialised"};
    }
    // Reached only by a number cast to ErrorCode that no enumerator has; the code is kept and the
    // message stays empty.
    return {code, ""};
}

}  // namespace platform::mediation
