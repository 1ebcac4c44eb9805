#pragma once
// Turns the primary pointer into UI events, in the input phase of every frame (before any Update):
// raycasts the canvases at the pointer (front-most first), tracks hover (enter/exit), and delivers
// down, up, click, begin-drag, drag, end-drag and drop to the first handler on the hit object or its
// ancestors (see EventHandlers.h). A press followed by a release over the same click handler is a
// click, unless the pointer moved past the drag threshold (then it is a drag, and no click). When a
// press is over no UI, world objects with a 2D collider under it get OnMouseDown, and OnMouseUp at the
// release.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"

namespace engine {

class Collider2D;

class EventSystem final : public EngineSystem {
  public:
    static EventSystem& Get() { return Engine::Current().GetSystem<EventSystem>(); }

    void OnPhase(FramePhase phase) override;

    // Every raycast-target graphic under the screen point, front-most first, leaving out graphics
    // under a fade group that lets input through and parts clipped away by a mask.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPoint);
    void RaycastAll(Vec2 screenPoint, std::vector<RaycastResult>& out);
    // True when the pointer was over a raycast target at this frame's input handling.
    bool IsPointerOverUI() const { return !hits_.empty(); }
    const std::vector<RaycastResult>& pointerHits() const { return hits_; }
    const PointerEventData& pointerEventData() const { return data_; }

    // Pixels the pointer must travel from the press before a drag begins.
    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels < 0 ? 0 : pixels; }
    // While disabled, no UI or collider events are sent (hover state is kept).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on) { enabled_ = on; }

    void AddCollider(Collider2D* collider);
    void RemoveCollider(Collider2D* collider);

  private:
    void Process();
    void Move(Vec2 position);
    void Press(Vec2 position);
    void Release(Vec2 position);
    void Drag();
    void UpdateHover(SceneObject* target);
    SceneObject* CurrentObject() const { return hits_.empty() ? nullptr : hits_.front().gameObject; }
    void PressCollider(Vec2 screenPoint);
    void ReleaseCollider();

    PointerEventData data_;
    std::vector<RaycastResult> hits_;
    std::vector<Ref<SceneObject>> hovered_;  // the hovered object and its ancestors, deepest first
    std::vector<Collider2D*> colliders_;
    Ref<SceneObject> colliderPressed_;
    Ref<SceneObject> lastClicked_;
    float dragThreshold_ = 10;
    bool enabled_ = true;
    bool pressed_ = false;
    bool hasPosition_ = false;
};

}  // namespace engine
