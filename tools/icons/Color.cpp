/*
 * Turns authored hex colours into floats and blends two colours channel by channel.
 */
#include "icons/Color.h"

#include <cctype>

namespace icons {

std::optional<Rgb> ParseHexColor(const std::string& text) {
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (hex.size() != 6) return std::nullopt;
    // Checked before std::stoi, which throws on "GG" and would accept a sign.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto channel = [&](int i) {
        // "5B" is 91, which gives about 0.357.
        return float(std::stoi(hex.substr(size_t(i) * 2, 2), nullptr, 16)) / 255.0f;
    };
    return Rgb{channel(0), channel(1), channel(2)};
}

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

}  // namespace icons
