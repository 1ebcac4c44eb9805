#pragma once
// Tween shortcuts for the canvas: fade groups, graphic colour and alpha, image fill, and rectangle
// anchored position and size. Each targets the component or rectangle (Tweens::KillAll on it stops
// them) and ends once its object is destroyed; options chain as on any tween (ease, delay, unscaled).

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class FadeGroup;
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::Tweens {

Tween Fade(FadeGroup* group, float alpha, float duration);
Tween Fade(Graphic* graphic, float alpha, float duration);
Tween ColorTo(Graphic* graphic, Color color, float duration);
Tween FillAmount(Image* image, float amount, float duration);
Tween AnchorPos(RectTransform* rect, Vec2 position, float duration);
Tween AnchorPosX(RectTransform* rect, float x, float duration);
Tween AnchorPosY(RectTransform* rect, float y, float duration);
Tween SizeDelta(RectTransform* rect, Vec2 size, float duration);

}  // namespace engine::Tweens
