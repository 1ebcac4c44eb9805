#pragma once
// A sprite (by resource name, or set in code) drawn into the rectangle: simple (stretched, or fitted
// with preserveAspect), sliced (the sprite's borders keep their size), or filled (horizontal, vertical
// or radial over 360 degrees, up to fillAmount). Without a sprite it is a plain rectangle of its
// colour. Silhouette draws only the sprite's shape, in the image's colour.

#include <memory>
#include <string>

#include "engine/ui/canvas/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where filling starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom,
// 1 right, 2 top, 3 left.
using FillOrigin = int;

struct ImageDef {
    std::string sprite{};  // resource name; empty for none
    Color color = Color::White();
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;
    bool silhouette = false;
    bool raycastTarget = true;
};

class Image : public Graphic {
  public:
    explicit Image(ImageDef def = {});

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // Loads by resource name; a missing sprite is logged once and leaves no sprite.
    void SetSprite(const std::string& resourceName);

    ImageType type() const { return def_.type; }
    void SetType(ImageType t) { def_.type = t; }
    FillMethod fillMethod() const { return def_.fillMethod; }
    void SetFillMethod(FillMethod m) { def_.fillMethod = m; }
    FillOrigin fillOrigin() const { return def_.fillOrigin; }
    void SetFillOrigin(FillOrigin o) { def_.fillOrigin = o; }
    float fillAmount() const { return def_.fillAmount; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return def_.fillClockwise; }
    void SetFillClockwise(bool cw) { def_.fillClockwise = cw; }
    bool preserveAspect() const { return def_.preserveAspect; }
    void SetPreserveAspect(bool on) { def_.preserveAspect = on; }
    bool silhouette() const { return def_.silhouette; }
    void SetSilhouette(bool on) { def_.silhouette = on; }

    // Sizes the rectangle to the sprite's pixels (in canvas units).
    void SetNativeSize();
    // The part of the rectangle the sprite covers (local space): all of it, or the fitted part.
    Rect drawRect() const;

    void Paint(CanvasPainter& painter, const DrawState& state) override;

  private:
    ImageDef def_;
    std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
