#pragma once
// A highlight that sweeps across an image while the effect is enabled: a soft slanted band, brightest
// along its middle, crossing the image in `duration` seconds, again after every `interval` while it
// stays enabled. It lights only the image's opaque part (the sprite's shape; the whole rectangle for an
// image without a sprite). The image is the one on the same object unless one is given. Each enable
// starts a sweep from the beginning.

#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/CanvasPainter.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine {

class Image;
class Texture;

struct ShineDef {
    Image* target = nullptr;
    float duration = 0.8f;  // one sweep, seconds
    float interval = 0.6f;  // rest between sweeps
    float width = 0.35f;    // the band, as a fraction of the image's extent across the sweep
    float angle = 20;       // degrees of the sweep's direction above the horizontal
    Color color = Color::White().WithAlpha(0.7f);
    bool unscaledTime = false;
};

class ShineEffect : public Graphic {
  public:
    explicit ShineEffect(ShineDef def = {});

    float duration() const { return def_.duration; }
    void SetDuration(float seconds) { def_.duration = seconds; }
    // 0..1 through the current sweep; above 1 while resting.
    float progress() const;
    Image* target() const;

    void Paint(CanvasPainter& painter, const DrawState& state) override;
    bool IsRaycastLocationValid(Vec2) const override { return false; }

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    // The target sprite's texture in white, keeping its alpha, remade when the sprite changes.
    const Texture* Silhouette(const Image& image);

    ShineDef def_;
    Ref<Image> target_;
    float time_ = 0;
    std::shared_ptr<Texture> silhouette_;
    uint64_t silhouetteOf_ = 0;
    uint32_t silhouetteVersion_ = 0;
    UIMesh mesh_;
};

}  // namespace engine
