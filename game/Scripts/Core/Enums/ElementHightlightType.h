#pragma once
// How a piece on the board is highlighted, which also names the kind of merge that is logged.

#include <cstdint>

namespace Tolvarin::Core::Enums {

enum class ElementHightlightType : int32_t { None = 0, Hint = 1, Formula = 2 };

}  // namespace Tolvarin::Core::Enums
