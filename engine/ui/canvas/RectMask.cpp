/*
 * Finds the smallest and largest x and y of the world corners, so a square of side 10 turned by 45
 * degrees clips to an upright one about 14.1 wide.
 */
#include "engine/ui/canvas/RectMask.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

Rect RectMask::worldClipRect() const {
    auto* rt = sceneObject()->transformAs<RectTransform>();
    if (!rt) return {};
    auto corners = rt->GetWorldCorners();
    float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
    for (auto& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

}  // namespace engine
