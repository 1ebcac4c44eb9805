#pragma once
// A grid position: three whole-number components.

namespace Brasko {

struct Vector3Int {
    int x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vector3Int&) const = default;
};

}  // namespace Brasko
