#pragma once
// One themed colour in its light and dark form (authored, inside a theme table).

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeEnum.h"

namespace Tolvarin::Runtime::DataAssets {

struct ColorModeSO {
    engine::Color lightMode = engine::Color::White();
    engine::Color darkMode = engine::Color::Black();

    // darkMode for Dark, lightMode for any other value.
    engine::Color GetColorByMode(Core::Enums::ColorModeEnum mode) const {
        return mode == Core::Enums::ColorModeEnum::Dark ? darkMode : lightMode;
    }

    // {"lightMode": "#RRGGBB", "darkMode": "#RRGGBBAA"}; nullopt (and `problem` set) when either
    // colour is missing or is not such a text.
    static std::optional<ColorModeSO> FromJson(const nlohmann::json& object, std::string& problem);
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<engine::Color> ParseColor(const std::string& text);
};

}  // namespace Tolvarin::Runtime::DataAssets
