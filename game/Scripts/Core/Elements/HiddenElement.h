#pragma once
// An element not discovered yet that two discovered ones make right now, with that pair.

#include <cstdint>
#include <vector>

namespace Tolvarin::Core::Elements {

struct HiddenElement {
    int32_t id = 0;
    // The two ingredient ids in the order they were paired (first discovered first); one id when an
    // element combines with itself.
    std::vector<int32_t> recipe;

    bool operator==(const HiddenElement&) const = default;
};

}  // namespace Tolvarin::Core::Elements
