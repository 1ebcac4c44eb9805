/*
 * Joins code and message with a space, as in "3 No fill."
 */
#include "platform/admob/NativeAdTypes.h"

namespace platform::admob {

std::string NativeAdError::ToString() const {
    return std::to_string(code) + " " + message;
}

}  // namespace platform::admob
