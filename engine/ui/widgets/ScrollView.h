#pragma once
// A scrollable view: a content rectangle moved inside a viewport rectangle by drags, horizontally
// and/or vertically. The viewport (this object's rectangle unless one is set) should carry a mask so
// the content is clipped to it; the content must be a direct child of the viewport.
//
// Movement past the content's edges is free (Unrestricted), springs back (Elastic: resisted while
// dragging, then eased back over `elasticity` seconds) or is stopped (Clamped). Released with speed, the
// content keeps moving and slows by `decelerationRate` per second (inertia). Everything runs on
// unscaled time, so a scroll view works while the game is paused.
//
// Drags that start on a child with no drag handler of its own bubble to the scroll view. The drag
// handlers are virtual: a subclass may refuse or reshape a gesture, and since the view moves by the
// event's `delta`, changing the delta before calling the base changes how the content follows.
//
// The normalized position is 0..1 per axis over the hidden part of the content: (0, 0) shows its
// bottom-left corner, (0, 1) its top-left. onValueChanged carries it whenever the content moved.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

struct ScrollViewDef {
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
};

class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    explicit ScrollView(ScrollViewDef def = {});

    RectTransform* content() const;
    void SetContent(RectTransform* content);
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return def_.horizontal; }
    void SetHorizontal(bool on) { def_.horizontal = on; }
    bool vertical() const { return def_.vertical; }
    // The vertical-scrolling switch: off, vertical drags and inertia leave the content where it is.
    void SetVertical(bool on) { def_.vertical = on; }
    ScrollMovement movementType() const { return def_.movementType; }
    void SetMovementType(ScrollMovement m) { def_.movementType = m; }
    float elasticity() const { return def_.elasticity; }
    void SetElasticity(float seconds) { def_.elasticity = seconds; }
    bool inertia() const { return def_.inertia; }
    void SetInertia(bool on) { def_.inertia = on; }
    float decelerationRate() const { return def_.decelerationRate; }
    void SetDecelerationRate(float rate) { def_.decelerationRate = Mathf::Clamp01(rate); }

    // Content units per second.
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);

    // Moves the content to an anchored position now (raises onValueChanged if it moved).
    void SetContentPosition(Vec2 anchoredPosition);
    // While locked, new drags are refused and a drag under way stops following the pointer.
    void SetDragLocked(bool locked);
    bool dragLocked() const { return dragLocked_; }

    Event<Vec2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Rect view, content;  // in the viewport's local space; content grown to the view where smaller
    };
    Bounds ComputeBounds() const;
    // How far the content must move (with `delta` applied) to be back inside the view on the live axes.
    Vec2 Offset(const Bounds& b, Vec2 delta) const;
    // The pointer's screen movement as viewport-local movement.
    Vec2 LocalDelta(const PointerEventData& eventData) const;
    void Apply(Vec2 anchoredPosition);
    void SetNormalizedOnAxis(float value, int axis);
    // Raises onValueChanged when the content moved or a size changed since the last look.
    void NotifyIfMoved();
    void ResetNotified();

    ScrollViewDef def_;
    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Vec2 velocity_{};
    Vec2 dragPosition_{};  // where the pointer has taken the content, before any rubber-banding
    Vec2 previousPosition_{};
    Vec2 notifiedPosition_{}, notifiedContentSize_{}, notifiedViewSize_{};
    bool dragging_ = false;
    bool dragLocked_ = false;
};

}  // namespace engine
