#pragma once
// The pictures of the simulated native advert, drawn in code (nothing is downloaded or shipped): a
// square app icon (a moon over a leaf on a night-blue tile), the small AdChoices badge (an "i" in a
// ring) and a landscape main image (a moonlit hill). Each is drawn once per call; the network keeps
// the textures it hands out.

#include <memory>

#include "engine/render/Texture.h"

namespace platform::admob {

class NativeCreativeArt {
  public:
    static std::shared_ptr<engine::Texture> Icon(int size = 192);
    static std::shared_ptr<engine::Texture> AdChoices(int size = 64);
    static std::shared_ptr<engine::Texture> Image(int width = 640, int height = 360);

    // The icon's main colours, for tests that look for it on screen.
    static constexpr engine::Color kIconTile = engine::Color::Hex(0x1d3b6e);
    static constexpr engine::Color kIconMoon = engine::Color::Hex(0xffd45a);
    static constexpr engine::Color kAdChoicesBlue = engine::Color::Hex(0x2f8fd8);
};

}  // namespace platform::admob
