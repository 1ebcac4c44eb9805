#pragma once
// The interface's theme colour. The values are saved and the names label the theme tables'
// entries: never renumber or rename them.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/Scripts/Utils/Brasko/EnumNames.h"

namespace Tolvarin::Core::Enums {

enum class ThemeColor : int32_t { Red = 0, Green = 1, Blue = 2 };

}  // namespace Tolvarin::Core::Enums

template <>
struct EnumNames<Tolvarin::Core::Enums::ThemeColor> {
    using E = Tolvarin::Core::Enums::ThemeColor;
    static constexpr std::array<std::pair<std::string_view, E>, 3> values{
        {{"Red", E::Red}, {"Green", E::Green}, {"Blue", E::Blue}}};
};
