#pragma once
// One entry of the element catalogue, as authored.

#include <cstdint>
#include <string>
#include <vector>

namespace Tolvarin::Core::Elements {

struct Element {
    int32_t id = 0;
    // The display name, and the key by which recipes name their ingredients.
    std::string name;
    bool final = false;
    // Every recipe that makes this element; each lists its ingredient names (an element combined
    // with itself may be written once or twice).
    std::vector<std::vector<std::string>> canBeMadeWith;
    // Names of the elements this one is an ingredient of.
    std::vector<std::string> makes;
};

}  // namespace Tolvarin::Core::Elements
