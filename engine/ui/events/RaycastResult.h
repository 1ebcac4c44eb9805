#pragma once
// One graphic under a screen point, as the event system's raycast reports it. The pointers stay valid
// for the rest of the frame (objects are destroyed only at its end).

#include "engine/core/Math.h"

namespace engine {

class Graphic;
class SceneObject;

struct RaycastResult {
    SceneObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Vec2 screenPosition;
    Vec3 worldPosition;  // the point on the canvas plane
    int sortingOrder = 0;
    int depth = 0;  // draw position in the frame: larger is in front
    bool isValid() const { return gameObject != nullptr; }
};

}  // namespace engine
