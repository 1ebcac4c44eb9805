/*
 * Moves a content rectangle behind a viewport by drag, inertia and spring-back. Pointer events
 * move the content during a drag; LateUpdate measures its speed meanwhile and afterwards lets it
 * coast or pulls it back to the edge. ComputeBounds and Offset answer for both how far the content
 * has left the view uncovered. Moves made here go through Apply to NotifyIfMoved, which raises
 * onValueChanged only if the position or a size differs from what was last reported.
 */
#include "engine/ui/widgets/ScrollView.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/PointerEventData.h"

namespace engine {
namespace {

// Below this speed (content units per second) inertia and spring-back stop.
constexpr float kRestSpeed = 1;

// A critically damped spring towards `target` that arrives in about `smoothTime` seconds without
// overshooting; `speed` carries over between calls.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    if (dt <= 0) return current;
    smoothTime = std::max(1e-4f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // Approximates exp(-x) with a polynomial, which stays stable for long frames.
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step reached or crossed the target from either side; it then lands there with
    // no speed left to swing back.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

// How far content dragged `overStretch` past its edge shows: less and less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result nears viewSize but never reaches it: in a view of 400, a stretch of 100 shows as
    // about 48 and one of 200 as about 86.
    float pull = 1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1);
    return pull * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// Lets the loops below treat x (0) and y (1) alike; this overload returns a reference so they can
// also write.
float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float Axis(const Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

ScrollView::ScrollView(ScrollViewDef def) : def_(def), content_(def.content), viewport_(def.viewport) {}

RectTransform* ScrollView::content() const {
    return content_.Get();
}

// The new content's place counts as already reported, so the swap itself raises no event.
void ScrollView::SetContent(RectTransform* content) {
    content_ = content;
    ResetNotified();
}

// Falls back to the object's own rectangle when no viewport is set or the one set is gone.
RectTransform* ScrollView::viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return sceneObject()->transformAs<RectTransform>();
}

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    ResetNotified();
}

// Both rectangles are in the viewport's local space. The content's corners go through world space,
// so its scale and rotation are covered by the box drawn around them.
ScrollView::Bounds ScrollView::ComputeBounds() const {
    Bounds b;
    RectTransform* view = viewport();
    RectTransform* c = content();
    if (!view || !c) return b;
    b.view = view->rect();
    auto corners = c->GetWorldCorners();
    // Starts inside out, so that the first corner sets both ends.
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (const Vec3& w : corners) {
        Vec2 p = view->InverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    b.content = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    // Content smaller than the view behaves as if it were as large, grown around its pivot, so it
    // rests where its pivot puts it.
    Vec2 pivot = c->pivot();
    // Content from 100 to 200 with pivot 0.5 in a view from 0 to 300 becomes 0 to 300, so Offset
    // finds nothing to correct there.
    if (b.content.width < b.view.width) {
        b.content.x -= (b.view.width - b.content.width) * pivot.x;
        b.content.width = b.view.width;
    }
    if (b.content.height < b.view.height) {
        b.content.y -= (b.view.height - b.content.height) * pivot.y;
        b.content.height = b.view.height;
    }
    return b;
}

// The shift that brings the content, once moved by `delta`, back over the view; zero when it
// covers it. View 0 to 100 and content 10 to 210 give -10. Content from ComputeBounds is at least
// as large as the view, so on each axis at most one side can be open.
Vec2 ScrollView::Offset(const Bounds& b, Vec2 delta) const {
    Vec2 offset{};
    if (def_.movementType == ScrollMovement::Unrestricted) return offset;
    Vec2 lo = b.content.min() + delta, hi = b.content.max() + delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? def_.horizontal : def_.vertical)) continue;
        float viewLo = Axis(b.view.min(), axis), viewHi = Axis(b.view.max(), axis);
        if (Axis(lo, axis) > viewLo)
            Axis(offset, axis) = viewLo - Axis(lo, axis);
        else if (Axis(hi, axis) < viewHi)
            Axis(offset, axis) = viewHi - Axis(hi, axis);
    }
    return offset;
}

Vec2 ScrollView::LocalDelta(const PointerEventData& eventData) const {
    RectTransform* view = viewport();
    const Canvas* canvas = GetComponentInParent<Canvas>();
    const Camera* camera = canvas ? canvas->rootCanvas()->worldCamera() : nullptr;
    Vec2 now, before;
    // Both ends of the pointer's move are converted, so the difference is in the viewport's own
    // units whatever the canvas scale. If either fails, the drag does not move.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position, camera, now) ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(view, eventData.position - eventData.delta,
                                                                  camera, before))
        return {};
    return now - before;
}

void ScrollView::OnInitializePotentialDrag(PointerEventData& eventData) {
    // A press stops coasting content at once, before it is known whether a drag follows.
    if (eventData.button == 0) velocity_ = {};
}

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* c = content();
    if (eventData.button != 0 || !isActiveAndEnabled() || dragLocked_ || !c) return;
    // From here dragPosition_ adds up the pointer's moves without limits, while the content shows
    // the limited position.
    dragPosition_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    RectTransform* c = content();
    if (!dragging_ || dragLocked_ || eventData.button != 0 || !isActiveAndEnabled() || !c) return;
    Vec2 d = LocalDelta(eventData);
    if (!def_.horizontal) d.x = 0;
    if (!def_.vertical) d.y = 0;
    // Kept apart from the shown position so that the resistance is worked out from the full
    // stretch each time, and a pointer coming back retraces the same path.
    dragPosition_ += d;
    Vec2 position = dragPosition_;
    Bounds b = ComputeBounds();
    Vec2 offset = Offset(b, position - c->anchoredPosition());
    position += offset;
    // At this point `position` is at the edge, where Clamped leaves it. Elastic gives part of the
    // stretch back: dragged 100 past an edge in a view of 400, offset is -100 and RubberDelta
    // about -48, so the content shows 48 past it.
    if (def_.movementType == ScrollMovement::Elastic) {
        // Past an edge the content follows the pointer less and less.
        for (int axis = 0; axis < 2; ++axis)
            if (Axis(offset, axis) != 0)
                Axis(position, axis) -= RubberDelta(Axis(offset, axis), Axis(b.view.size(), axis));
    }
    Apply(position);
}

void ScrollView::OnEndDrag(PointerEventData& eventData) {
    // velocity_ is kept, and LateUpdate carries on with it.
    if (eventData.button == 0) dragging_ = false;
}

void ScrollView::SetDragLocked(bool locked) {
    dragLocked_ = locked;
    // Unlocking does not resume the drag; that takes a new OnBeginDrag.
    if (locked) dragging_ = false;
}

void ScrollView::OnEnable() {
    ResetNotified();
}

// Drops drag and speed, so the content does not move on by itself when enabled again.
void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content();
    if (!c) return;
    // Unscaled, so scrolling goes on while the game's time is paused.
    const float dt = Time::unscaledDeltaTime();
    Bounds b = ComputeBounds();
    Vec2 offset = Offset(b, {});
    Vec2 start = c->anchoredPosition();
    // During a drag OnDrag alone places the content. Otherwise there is work only while it is past
    // an edge or still has speed.
    if (!dragging_ && dt > 0 && (offset != Vec2{} || velocity_ != Vec2{})) {
        Vec2 position = start;
        for (int axis = 0; axis < 2; ++axis) {
            float& speed = Axis(velocity_, axis);
            if (!(axis == 0 ? def_.horizontal : def_.vertical)) {
                speed = 0;
                continue;
            }
            if (def_.movementType == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
                float& p = Axis(position, axis);
                // The target p + offset is the position at which the edge lines up again. The
                // speed left from the drag or from coasting feeds into the spring.
                p = SmoothDamp(p, p + Axis(offset, axis), speed, def_.elasticity, dt);
                if (std::fabs(speed) < kRestSpeed) speed = 0;
            } else if (def_.inertia) {
                // The rate is the share of speed left after one second; raising it to dt makes the
                // slowing independent of the frame rate. With 0.1, a speed of 1000 falls to 100 in
                // a second.
                speed *= std::pow(def_.decelerationRate, dt);
                if (std::fabs(speed) < kRestSpeed) speed = 0;
                Axis(position, axis) += speed * dt;
            } else {
                speed = 0;
            }
        }
        // `b` was taken at `start`, so the move made since is passed as the delta.
        if (def_.movementType == ScrollMovement::Clamped) position += Offset(b, position - start);
        Apply(position);
    }
    if (dragging_ && def_.inertia && dt > 0) {
        Vec2 measured = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends in the newest speed, about 16% at a dt of 0.016 and all of it from 0.1 on, so one
        // uneven frame does not decide how the content flies off on release.
        velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10));
    }
    // Must follow the measurement above, which needs the position from the previous frame.
    previousPosition_ = c->anchoredPosition();
    NotifyIfMoved();  // also catches content moved by others (a tween, a layout)
}

void ScrollView::Apply(Vec2 anchoredPosition) {
    RectTransform* c = content();
    if (!c) return;
    c->SetAnchoredPosition(anchoredPosition);
    NotifyIfMoved();
}

// The position is not limited here; LateUpdate brings it back if the movement type asks for that.
// velocity_ stays too, so content that was coasting goes on from the new place.
void ScrollView::SetContentPosition(Vec2 anchoredPosition) {
    Apply(anchoredPosition);
}

void ScrollView::ResetNotified() {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!c || !view) return;
    notifiedPosition_ = c->anchoredPosition();
    notifiedContentSize_ = c->size();
    notifiedViewSize_ = view->size();
    // Keeps the jump to a new content or place from being measured as drag speed.
    previousPosition_ = notifiedPosition_;
}

void ScrollView::NotifyIfMoved() {
    RectTransform* c = content();
    RectTransform* view = viewport();
    if (!c || !view) return;
    Vec2 position = c->anchoredPosition(), contentSize = c->size(), viewSize = view->size();
    // Sizes count too, because the normalized position can change while the content stands still.
    if (position == notifiedPosition_ && contentSize == notifiedContentSize_ && viewSize == notifiedViewSize_)
        return;
    // Stored before the event, so a handler that moves the content is compared with this state and
    // the calls end once nothing changes.
    notifiedPosition_ = position;
    notifiedContentSize_ = contentSize;
    notifiedViewSize_ = viewSize;
    onValueChanged.Invoke(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    Bounds b = ComputeBounds();
    Vec2 out;
    for (int axis = 0; axis < 2; ++axis) {
        // Content 1000 and view 400 hide 600; with the content's low edge 150 below the view's,
        // the result is 0.25. As y points up, 0 is the bottom and 1 the top.
        float hidden = Axis(b.content.size(), axis) - Axis(b.view.size(), axis);
        float shown = Axis(b.view.min(), axis) - Axis(b.content.min(), axis);
        // Nothing is hidden, so there is no range to divide by and the result is just one end or
        // the other.
        if (hidden <= 1e-4f)
            Axis(out, axis) = shown > 0 ? 1.0f : 0.0f;
        else
            Axis(out, axis) = shown / hidden;
    }
    return out;
}

// Each axis is applied by itself, so onValueChanged can be raised twice.
void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetNormalizedOnAxis(position.x, 0);
    SetNormalizedOnAxis(position.y, 1);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

void ScrollView::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content();
    if (!c) return;
    Bounds b = ComputeBounds();
    float hidden = Axis(b.content.size(), axis) - Axis(b.view.size(), axis);
    // Turns normalizedPosition around: with 600 hidden, 0.25 puts the content's low edge 150 below
    // the view's. Values outside 0 to 1 are not clamped.
    float move = Axis(b.view.min(), axis) - value * hidden - Axis(b.content.min(), axis);
    // Moves too small to see are dropped, which also spares an event.
    if (std::fabs(move) < 1e-3f) return;
    Vec2 anchored = c->anchoredPosition();
    Axis(anchored, axis) += move;
    Apply(anchored);
}

}  // namespace engine
