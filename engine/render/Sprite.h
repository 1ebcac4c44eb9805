#pragma once
// A rectangle of a texture to draw, with the borders that stay unscaled when it is drawn sliced and
// its pixels per unit (at 100, the canvas default, one sprite pixel is one canvas unit of a sliced
// border). Loaded by resource name: the whole image file as one sprite.

#include <memory>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// Edges in sprite pixels that slicing keeps at their size.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

class Sprite {
  public:
    explicit Sprite(std::shared_ptr<Texture> texture);
    // `rect` is in texture pixels, origin at the top-left corner.
    Sprite(std::shared_ptr<Texture> texture, Rect rect, SpriteBorder border = {}, float pixelsPerUnit = 100);

    // Through Resources by name; null when missing.
    static std::shared_ptr<Sprite> Load(std::string_view name);
    // The same, not kept by Resources (a sprite put there is still found): for callers that keep
    // sprites within a budget of their own.
    static std::shared_ptr<Sprite> LoadUncached(std::string_view name);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    Rect rect() const { return rect_; }
    SpriteBorder border() const { return border_; }
    void SetBorder(SpriteBorder border) { border_ = border; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }

  private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    SpriteBorder border_;
    float pixelsPerUnit_;
};

}  // namespace engine
