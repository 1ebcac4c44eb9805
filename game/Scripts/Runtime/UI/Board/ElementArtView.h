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
    static void ShowBackground(engine::Image* image, int id);
};

}  // namespace Tolvarin::Runtime::UI
