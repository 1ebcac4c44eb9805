/*
 * Moves the badge with the pointer and logs the phases of a drag on a label. Awake remembers the
 * resting place, OnBeginDrag starts a fresh log, OnDrag adds the pointer's movement to the
 * anchored position, and OnEndDrag tweens back to the remembered place.
 */
#include "content/Demo/UIDemoDraggable.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UITweens.h"
#include "engine/ui/events/PointerEventData.h"

namespace content {

UIDemoDraggable::UIDemoDraggable(UIDemoDraggableDef def)
    : status_(def.status), returnSeconds_(def.returnSeconds) {}

void UIDemoDraggable::Awake() {
    if (auto* rect = sceneObject()->transformAs<engine::RectTransform>()) home_ = rect->anchoredPosition();
    if (auto* s = status_.Get()) s->SetText(kIdleText);
}

void UIDemoDraggable::Record(const char* event) {
    // Only a direct repeat is dropped, so fifty drag calls in a row add a single "drag".
    if (lastEvent_ == event) return;
    lastEvent_ = event;
    events_ += (events_.empty() ? "" : ", ") + lastEvent_;
    if (auto* s = status_.Get()) s->SetText(events_);
}

void UIDemoDraggable::OnBeginDrag(engine::PointerEventData&) {
    events_.clear();
    lastEvent_.clear();
    drags_ = 0;
    // Stops a glide home still under way, which would pull against the pointer. home_ dates from
    // Awake, so a badge caught mid-glide still returns to its resting place.
    engine::Tweens::KillAll(sceneObject()->transformAs<engine::RectTransform>());
    Record("begin-drag");
}

void UIDemoDraggable::OnDrag(engine::PointerEventData& eventData) {
    ++drags_;
    Record("drag");
    auto* rect = sceneObject()->transformAs<engine::RectTransform>();
    auto* parent = rect ? dynamic_cast<engine::RectTransform*>(rect->parent()) : nullptr;
    auto* canvas = GetComponentInParent<engine::Canvas>();
    if (!parent || !canvas) return;
    const engine::Camera* camera = canvas->rootCanvas()->worldCamera();
    // The present and the previous pointer positions are both converted to the parent's units and
    // only their difference is applied. The badge thus stays held where it was grabbed, and canvas
    // scale is accounted for: at half a screen pixel per unit, 10 pixels move it 20 units.
    engine::Vec2 now, before;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, eventData.position, camera,
                                                                         now) &&
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
            parent, eventData.position - eventData.delta, camera, before))
        rect->SetAnchoredPosition(rect->anchoredPosition() + (now - before));
}

void UIDemoDraggable::OnEndDrag(engine::PointerEventData&) {
    Record("end-drag");
    if (auto* rect = sceneObject()->transformAs<engine::RectTransform>())
        engine::Tweens::AnchorPos(rect, home_, returnSeconds_).SetUnscaled();
}

}  // namespace content
