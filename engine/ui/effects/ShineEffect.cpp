/*
 * Draws a moving band of light clipped to an image. Update advances a clock that OnEnable resets,
 * progress turns it into a position in the sweep, and Paint intersects the band with the image's
 * outline in this graphic's space. The mesh is textured with a whitened copy of the sprite's
 * texture, so the band takes its colour from the vertices and its shape from the texture's alpha.
 */
#include "engine/ui/effects/ShineEffect.h"

#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/ConvexPolygon.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

ShineEffect::ShineEffect(ShineDef def) : Graphic(def.color, false), def_(def), target_(def.target) {}

Image* ShineEffect::target() const {
    if (Image* i = target_.Get()) return i;
    return GetComponent<Image>();
}

void ShineEffect::OnEnable() {
    time_ = 0;
}

void ShineEffect::Update() {
    time_ += def_.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
}

float ShineEffect::progress() const {
    float period = def_.duration + def_.interval;
    // Any value above 1 reads as resting, so a duration of zero or less draws nothing and is never
    // divided by.
    if (def_.duration <= 0 || period <= 0) return 2;
    // With duration 0.8 and interval 0.6 the period is 1.4: a time of 0.4 gives 0.5, 1.0 gives
    // 1.25 (resting), and 1.5 wraps to 0.125.
    return std::fmod(time_, period) / def_.duration;
}

const Texture* ShineEffect::Silhouette(const Image& image) {
    const Sprite* sprite = image.sprite().get();
    const Texture* source = sprite ? sprite->texture().get() : nullptr;
    if (!source) return nullptr;
    // The copy is rebuilt only when the source's id or version changes, because it touches every
    // pixel.
    if (!silhouette_ || silhouetteOf_ != source->id() || silhouetteVersion_ != source->version()) {
        std::vector<uint32_t> pixels = source->pixels();
        // Sets the three colour bytes to full and leaves the top byte, the alpha, as it was.
        for (uint32_t& p : pixels) p |= 0x00ffffffu;
        silhouette_ = std::make_shared<Texture>(source->width(), source->height(), std::move(pixels));
        silhouetteOf_ = source->id();
        silhouetteVersion_ = source->version();
    }
    return silhouette_.get();
}

void ShineEffect::Paint(CanvasPainter& painter, const DrawState& state) {
    const float t = progress();
    Image* image = target();
    if (t > 1 || !image) return;
    // The image's rectangle in this graphic's local space.
    Rect r = image->drawRect();
    if (r.width <= 0 || r.height <= 0) return;
    const Affine toHere = transform()->LocalToWorld().Inverse() * image->transform()->LocalToWorld();
    ConvexPolygon area = ConvexPolygon::FromRect(r).Transformed(toHere);
    Vec2 axis{std::cos(def_.angle * kDeg2Rad), std::sin(def_.angle * kDeg2Rad)};
    Vec2 across{-axis.y, axis.x};
    // The image's extent along the sweep axis, found by projecting its corners on it.
    float lo = 1e30f, hi = -1e30f;
    for (int i = 0; i < area.count; ++i) {
        float d =
            area.points[static_cast<size_t>(i)].x * axis.x + area.points[static_cast<size_t>(i)].y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    const float width = (hi - lo) * def_.width;
    // The band starts just before the image and ends just past it. For an extent of 0..100 and a
    // width of 0.35, the centre runs from -17.5 to 117.5.
    const float centre = lo - width / 2 + (hi - lo + width) * t;
    const Texture* texture = Silhouette(*image);
    const Sprite* sprite = image->sprite().get();
    const Affine toImage = toHere.Inverse();
    const Color c = drawColor();
    mesh_.vertices.clear();
    mesh_.indices.clear();
    // Two strips, fading out from the band's middle to its edges.
    for (float side : {-1.0f, 1.0f}) {
        float from = centre, to = centre + side * width / 2;
        float far = (hi - lo) * 4 + 1e3f;
        Vec2 a = axis * from, b = axis * to;
        ConvexPolygon strip =
            ConvexPolygon::Of({a - across * far, b - across * far, b + across * far, a + across * far});
        ConvexPolygon part = area.Intersect(strip);
        if (part.empty()) continue;
        int base = static_cast<int>(mesh_.vertices.size());
        for (int i = 0; i < part.count; ++i) {
            Vec2 p = part.points[static_cast<size_t>(i)];
            // 0 on the band's middle line and 1 or -1 at its edges, which gives full alpha in the
            // middle and none at the edges.
            float along = (p.x * axis.x + p.y * axis.y - centre) / (width / 2);
            Vec2 q = toImage.Apply(p);
            // Texture coordinates run downwards while local y runs upwards, hence the flip.
            Vec2 uv{(q.x - r.xMin()) / r.width, 1 - (q.y - r.yMin()) / r.height};
            if (texture && sprite) {
                Rect s = sprite->rect();
                uv = {(s.x + uv.x * s.width) / static_cast<float>(texture->width()),
                      (s.y + uv.y * s.height) / static_cast<float>(texture->height())};
            }
            mesh_.vertices.push_back({p, uv, c.WithAlpha(c.a * Mathf::Clamp01(1 - std::fabs(along)))});
        }
        // The clipped part is convex, so a fan from its first vertex fills it.
        for (int i = 1; i + 1 < part.count; ++i)
            mesh_.indices.insert(mesh_.indices.end(), {base, base + i, base + i + 1});
    }
    if (!mesh_.indices.empty()) painter.DrawMesh(mesh_, texture, state);
}

}  // namespace engine
