/*
 * Converts the stored text on demand, afresh at each call, and throws when it does not fit the
 * requested type.
 */
#include "platform/analytics/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

namespace platform::analytics {

double ConfigValue::AsDouble() const {
    double value = 0;
    const char* first = text_.data();
    const char* last = first + text_.size();
    auto [end, error] = std::from_chars(first, last, value);
    // Parsing must consume the whole text: "45.5" passes, while "45.5s" stops early and " 45.5"
    // fails at its leading space.
    if (error != std::errc() || end != last || text_.empty())
        throw AnalyticsError(fmt::format("'{}' is not a number", text_));
    return value;
}

bool ConfigValue::AsBool() const {
    std::string lower = text_;
    // The unsigned char parameter matters, as tolower is undefined for negative char values.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "true" || lower == "1") return true;
    if (lower == "false" || lower == "0") return false;
    throw AnalyticsError(fmt::format("'{}' is not a boolean", text_));
}

}  // namespace platform::analytics
