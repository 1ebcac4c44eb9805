#pragma once
// Conversions between screen points and rectangles, through a camera (null: the camera-less mapping,
// world units = screen pixels). Screen points are pixels, origin bottom-left.

#include "engine/core/Math.h"

namespace engine {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // The point of the rectangle's plane under the screen point, in the rectangle's local space.
    // False when the rectangle is degenerate (zero scale).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                             const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 worldPoint);
    // The rectangle's centre on screen (where a scripted tap on it lands).
    static Vec2 ScreenCenter(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
