/*
 * Stores the two colours that drawColor multiplies, and looks up the rectangle and canvas on each
 * call, so no kept pointer can go stale.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {

void Graphic::SetColor(Color c) {
    color_ = c;
}

void Graphic::SetTint(Color c) {
    tint_ = c;
}

RectTransform* Graphic::rectTransform() const {
    return sceneObject()->transformAs<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

}  // namespace engine
