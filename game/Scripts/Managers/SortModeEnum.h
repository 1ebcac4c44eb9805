#pragma once
// The order of the discovered-elements list. The values are saved: never renumber them.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/Scripts/Utils/Brasko/EnumNames.h"

namespace Tolvarin::Core::Enums {

enum class SortModeEnum : int32_t { Discovery = 0, Alphabetically = 1 };

}  // namespace Tolvarin::Core::Enums

template <>
struct EnumNames<Tolvarin::Core::Enums::SortModeEnum> {
    using E = Tolvarin::Core::Enums::SortModeEnum;
    static constexpr std::array<std::pair<std::string_view, E>, 2> values{
        {{"Discovery", E::Discovery}, {"Alphabetically", E::Alphabetically}}};
};
