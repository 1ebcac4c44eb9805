/*
 * Binds canvas properties to the general To tween by giving it a getter, a setter, an end value
 * and a duration. Whole properties pass member functions directly; single parts of a property,
 * such as alpha or one coordinate, use small lambdas.
 */
#include "engine/ui/effects/UITweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine::Tweens {

Tween Fade(FadeGroup* g, float alpha, float d) {
    return To(g, &FadeGroup::alpha, &FadeGroup::SetAlpha, alpha, d);
}

Tween Fade(Graphic* g, float alpha, float d) {
    return To(
        g, [](Graphic& x) { return x.color().a; }, [](Graphic& x, float a) { x.SetAlpha(a); }, alpha, d);
}

Tween ColorTo(Graphic* g, Color color, float d) {
    return To(g, &Graphic::color, &Graphic::SetColor, color, d);
}

Tween FillAmount(Image* image, float amount, float d) {
    return To(image, &Image::fillAmount, &Image::SetFillAmount, amount, d);
}

Tween AnchorPos(RectTransform* r, Vec2 position, float d) {
    return To(r, &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition, position, d);
}

Tween AnchorPosX(RectTransform* r, float x, float d) {
    return To(
        r, [](RectTransform& t) { return t.anchoredPosition().x; },
        [](RectTransform& t, float v) {
            // Reads y afresh at each step instead of keeping a starting value, so an AnchorPosY
            // tween or other code can move the rectangle vertically at the same time.
            t.SetAnchoredPosition({v, t.anchoredPosition().y});
        },
        x, d);
}

Tween AnchorPosY(RectTransform* r, float y, float d) {
    return To(
        r, [](RectTransform& t) { return t.anchoredPosition().y; },
        [](RectTransform& t, float v) {
            // Takes the current x for the same reason, which lets both axes run with different
            // durations or easing.
            t.SetAnchoredPosition({t.anchoredPosition().x, v});
        },
        y, d);
}

Tween SizeDelta(RectTransform* r, Vec2 size, float d) {
    return To(r, &RectTransform::sizeDelta, &RectTransform::SetSizeDelta, size, d);
}

}  // namespace engine::Tweens
