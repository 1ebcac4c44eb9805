#pragma once
// Object layers by name, with the engine's built-in set ("UI" is 5).

#include <string_view>

namespace engine {

class Layers {
  public:
    static constexpr int Default = 0;
    static constexpr int UI = 5;
    // The layer's number, or -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
};

}  // namespace engine
