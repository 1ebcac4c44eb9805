/*
 * Converts between screen pixels and a rectangle's spaces by way of the camera's View. The
 * screen-to-world step feeds the screen-to-local step, which feeds the containment test, so a
 * failure early on comes out of the later calls as false. The opposite direction takes a world
 * point, or the rectangle's centre, to the screen.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec3& worldPoint) {
    if (!rect) return false;
    // The view looks straight at z = 0: the point under the screen point is the same on every plane.
    Vec2 w = View::Of(camera).ScreenToWorld(screenPoint);
    worldPoint = {w.x, w.y, rect->position().z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                              const Camera* camera, Vec2& localPoint) {
    Vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    // A collapsed matrix has no inverse to map the point back with. localPoint is then left
    // unwritten, as it is for a null rect.
    if (std::fabs(rect->LocalToWorld().Determinant()) < 1e-12f) return false;
    localPoint = rect->InverseTransformPoint(world).xy();
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                                        const Camera* camera) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) &&
           rect->rect().Contains(local);
}

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 worldPoint) {
    return View::Of(camera).WorldToScreen(worldPoint.xy());
}

Vec2 RectTransformUtility::ScreenCenter(const RectTransform* rect, const Camera* camera) {
    // rect must not be null here. The centre lies off the local origin unless the pivot is the
    // middle.
    return WorldToScreenPoint(camera, rect->TransformPoint(Vec3(rect->rect().center())));
}

}  // namespace engine
