/*
 * Builds the clip from the world corners themselves and not their bounds, so a rotated mask keeps
 * its outline.
 */
#include "engine/ui/canvas/ImageMask.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

ConvexPolygon ImageMask::worldClipShape() const {
    auto* rt = sceneObject()->transformAs<RectTransform>();
    if (!rt) return {};
    auto c = rt->GetWorldCorners();
    return ConvexPolygon::Of({c[0].xy(), c[1].xy(), c[2].xy(), c[3].xy()});
}

}  // namespace engine
