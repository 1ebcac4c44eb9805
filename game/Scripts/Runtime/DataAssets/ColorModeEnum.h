#pragma once
// Light or dark interface. The values are saved: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/Scripts/Utils/Brasko/EnumNames.h"

namespace Tolvarin::Core::Enums {

enum class ColorModeEnum : int32_t { Light = 0, Dark = 1 };

}  // namespace Tolvarin::Core::Enums

template <>
struct EnumNames<Tolvarin::Core::Enums::ColorModeEnum> {
    using E = Tolvarin::Core::Enums::ColorModeEnum;
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{
        {{"Light", E::Light}, {"Dark", E::Dark}}};
};
