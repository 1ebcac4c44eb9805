/*
 * Maps layer names to numbers and back by position in one fixed table.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
// The index is the layer number, so "UI" must stay at index 5 to match Layers::UI.
constexpr std::array<std::string_view, 6> kNames{"Default", "TransparentFX", "Ignore Raycast",
                                                 "",        "Water",         "UI"};
}

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<size_t>(layer)];
}

}  // namespace engine
