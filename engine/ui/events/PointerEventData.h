#pragma once
// The primary pointer as the event system tracks it across a gesture, handed to every pointer handler.
// Handlers may change `delta` (a scroll view that refuses one axis) and later handlers of the same
// dispatch see the change; `Use()` marks the event as handled.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

struct PointerEventData {
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 delta;          // movement since the previous frame
    Vec2 pressPosition;  // where the current press began
    int button = 0;
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click

    Ref<SceneObject> pointerEnter;     // the object the pointer is over (front-most hit)
    Ref<SceneObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<SceneObject> rawPointerPress;  // the object hit by the press
    Ref<SceneObject> pointerDrag;      // the object that takes drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    bool used = false;

    void Use() { used = true; }
    void Reset() { used = false; }
    bool IsPointerMoving() const { return delta.SqrLength() > 0; }
};

}  // namespace engine
