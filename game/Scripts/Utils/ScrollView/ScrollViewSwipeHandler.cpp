/*
 * The end of a drag picks an item, announces it and slides the content to it. Both focus methods
 * share one tween handle, slide_, so that a single movement drives the content at a time.
 */
#include "game/Scripts/Utils/ScrollView/ScrollViewSwipeHandler.h"

#include "engine/tween/Tweens.h"

namespace {

float WorldX(engine::Transform& t) {
    return t.position().x;
}

void SetWorldX(engine::Transform& t, float x) {
    engine::Vec3 p = t.position();
    p.x = x;
    t.SetPosition(p);
}

}  // namespace

void ScrollViewSwipeHandler::OnDrag(engine::PointerEventData&) {}

void ScrollViewSwipeHandler::OnEndDrag(engine::PointerEventData&) {
    engine::Transform* nearest = GetNearestElement();
    if (!nearest) return;
    // Listeners run before the slide starts, so a focus call made by one of them is replaced by
    // the slide below.
    OnFocus.Invoke(nearest);
    FocusTransform(nearest);
}

engine::Transform* ScrollViewSwipeHandler::GetNearestElement() const {
    engine::RectTransform* content = contentRect.Get();
    engine::Transform* point = target.Get();
    if (!content || !point) return nullptr;
    const engine::Vec3 goal = point->position();
    engine::Transform* nearest = nullptr;
    // An item 1e10 units away or further is never chosen.
    float best = 1e10f;
    for (int i = 0; i < content->childCount(); ++i) {
        engine::Transform* item = content->GetChild(i);
        // Distance counts all three axes, although the slide corrects only x.
        const float distance = (item->position() - goal).Length();
        if (distance < best) {
            best = distance;
            nearest = item;
        }
    }
    return nearest;
}

void ScrollViewSwipeHandler::FocusTransform(engine::Transform* focusTransform) {
    engine::RectTransform* content = contentRect.Get();
    engine::Transform* point = target.Get();
    if (!content || !point || !focusTransform) return;
    // The items move along with the content: with content at 5, target at 0 and item at 3, the
    // content goes to 2.
    const float x = content->position().x + (point->position().x - focusTransform->position().x);
    // Otherwise the earlier tween would keep writing x against the new one.
    slide_.Kill();
    slide_ =
        engine::Tweens::To(static_cast<engine::Transform*>(content), &WorldX, &SetWorldX, x, kFocusSeconds)
            .SetUnscaled();
}

void ScrollViewSwipeHandler::FocusSetTransform(engine::Transform* focusTransform) {
    engine::RectTransform* content = contentRect.Get();
    engine::Transform* point = target.Get();
    if (!content || !point || !focusTransform) return;
    // A slide still running would pull the content away again after the jump.
    slide_.Kill();
    SetWorldX(*content, content->position().x + (point->position().x - focusTransform->position().x));
}
