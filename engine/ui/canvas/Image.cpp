/*
 * Holds an image's settings and sprite and works out the rectangle the sprite covers; the drawing
 * itself is left to the painter, which receives the whole image.
 */
#include "engine/ui/canvas/Image.h"

#include "engine/core/Log.h"
#include "engine/render/CanvasPainter.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

Image::Image(ImageDef def) : Graphic(def.color, def.raycastTarget), def_(std::move(def)) {
    // Goes through the setter so that an amount given in the def is clamped to 0 to 1 as well.
    SetFillAmount(def_.fillAmount);
    if (!def_.sprite.empty()) SetSprite(def_.sprite);
}

void Image::SetSprite(const std::string& resourceName) {
    sprite_ = Sprite::Load(resourceName);
    def_.sprite = resourceName;
    if (!sprite_) Log::Warning("Image: sprite '{}' not found", resourceName);
}

void Image::SetFillAmount(float amount) {
    def_.fillAmount = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
    auto* rt = rectTransform();
    if (!rt || !sprite_) return;
    const Canvas* c = canvas();
    // A sprite 64 pixels wide at 50 pixels per unit, on a canvas with 100, becomes 64 * 100 / 50 =
    // 128 units wide.
    float unitsPerPixel = (c ? c->referencePixelsPerUnit() : 100.0f) / sprite_->pixelsPerUnit();
    // With both anchors at one point the parent's size drops out, so the size delta is the size
    // itself.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->rect().size() * unitsPerPixel);
}

Rect Image::drawRect() const {
    auto* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!def_.preserveAspect || !sprite_ || def_.type == ImageType::Sliced) return r;
    Vec2 s = sprite_->rect().size();
    // Keeps the ratios below from dividing by zero.
    if (s.x <= 0 || s.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s.x / s.y, rectRatio = r.width / r.height;
    // Shrink one side and keep the pivot's place, the way the rectangle itself is anchored.
    Vec2 pivot = rt->pivot();
    // A square sprite in a 200 by 100 rectangle takes the else branch: the width becomes 100, and
    // with a centred pivot x moves by 50.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::Paint(CanvasPainter& painter, const DrawState& state) {
    painter.DrawImage(*this, state);
}

}  // namespace engine
