#pragma once
// Puts the catalogue's art of an element on an image: its icon, or its background plate. An element
// without the image leaves the image without a sprite.

namespace engine {
class Image;
}

namespace Tolvarin::Runtime::UI {

class ElementArtView {
  public:
    static void ShowIcon(engine::Image* image, int id);
    // Starts decoding icon `id` ahead, at the size `like` is drawn, for an image of that size soon.
    static void PrefetchIcon(const engine::Image* like, int id);
    static void ShowBackground(engine::Image* image, int id);
};

}  // namespace Tolvarin::Runtime::UI
