/*
 * Reads the light and dark colours of an authored pair: FromJson looks up both keys and hands
 * their text to ParseColor, stopping at the first that is absent or malformed, so no half-read
 * pair gets out.
 */
#include "game/Scripts/Runtime/DataAssets/ColorModeSO.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace Tolvarin::Runtime::DataAssets {

std::optional<engine::Color> ColorModeSO::ParseColor(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
    // from_chars takes no sign, space or 0x prefix and stops at the first character that is not a
    // hex digit, so "#12G456" fails here because stop falls short of end.
    if (error != std::errc() || stop != end) return std::nullopt;
    if (text.size() == 7) return engine::Color::Hex(value);
    // "#FF000080" splits into the colour 0xFF0000 and the alpha 0x80, 128 / 255 or about 0.5.
    return engine::Color::Hex(value >> 8, static_cast<float>(value & 0xff) / 255.0f);
}

std::optional<ColorModeSO> ColorModeSO::FromJson(const nlohmann::json& object, std::string& problem) {
    if (!object.is_object()) {
        problem = "a colour pair is not an object";
        return std::nullopt;
    }
    ColorModeSO result;
    for (auto [key, colour] :
         {std::pair{"lightMode", &result.lightMode}, std::pair{"darkMode", &result.darkMode}}) {
        auto it = object.find(key);
        std::optional<engine::Color> parsed;
        if (it != object.end() && it->is_string()) parsed = ParseColor(it->get<std::string>());
        if (!parsed) {
            problem = std::string("\"") + key + "\" is not a colour like \"#RRGGBB\"";
            return std::nullopt;
        }
        *colour = *parsed;
    }
    return result;
}

}  // namespace Tolvarin::Runtime::DataAssets
