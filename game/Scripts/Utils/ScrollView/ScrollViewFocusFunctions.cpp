/*
 * Focusing has two halves: a pure calculation of the normalised target, and a step that applies it
 * at once or over several frames. The item overloads reduce to the point version by converting the
 * item's centre to the content's local space. The routine entry points fix the target when they
 * are called, so later changes to the content or the item are not followed.
 */
#include "game/Scripts/Utils/ScrollView/ScrollViewFocusFunctions.h"

#include <algorithm>

#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"

using engine::Vec2;

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const engine::ScrollView& scrollView,
                                                              Vec2 focusPoint) {
    engine::RectTransform* content = scrollView.content();
    engine::RectTransform* viewport = scrollView.viewport();
    Vec2 normalized = scrollView.normalizedPosition();
    // Without a content or viewport the current position is returned, so setting it leaves the
    // view where it is.
    if (!content || !viewport) return normalized;
    const engine::Rect contentRect = content->rect();
    const engine::Rect viewRect = viewport->rect();
    // Measured from the content's lower-left corner, as the normalised position is.
    const float from[2] = {focusPoint.x - contentRect.xMin(), focusPoint.y - contentRect.yMin()};
    const float contentSize[2] = {contentRect.width, contentRect.height};
    const float viewSize[2] = {viewRect.width, viewRect.height};
    float* out[2] = {&normalized.x, &normalized.y};
    for (int axis = 0; axis < 2; ++axis) {
        // Only the hidden length can be scrolled, so it is the divisor. With content 1000 and view
        // 400, a point at 500 gives (500 - 200) / 600 = 0.5, while a point at 100 gives a negative
        // value that is clamped to 0.
        const float hidden = contentSize[axis] - viewSize[axis];
        // Skipping here avoids a division by zero when content and view are equally long, and
        // keeps that axis at its current value.
        if (hidden <= 0) continue;
        *out[axis] = std::clamp((from[axis] - viewSize[axis] / 2) / hidden, 0.0f, 1.0f);
    }
    return normalized;
}

Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const engine::ScrollView& scrollView,
                                                              const engine::RectTransform& item) {
    engine::RectTransform* content = scrollView.content();
    if (!content) return scrollView.normalizedPosition();
    // The path goes through world space, so the item may sit at any depth below the content, not
    // just as a direct child.
    const engine::Vec3 centre = item.TransformPoint(engine::Vec3(item.rect().center()));
    const engine::Vec3 local = content->InverseTransformPoint(centre);
    return CalculateFocusedScrollPosition(scrollView, Vec2{local.x, local.y});
}

void ScrollViewFocusFunctions::FocusAtPoint(engine::ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(engine::ScrollView& scrollView,
                                           const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(engine::ScrollView& scrollView,
                                                                Vec2 focusPoint, float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, focusPoint),
                                         speed);
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(engine::ScrollView& scrollView,
                                                               const engine::RectTransform& item,
                                                               float speed) {
    return LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(scrollView, item), speed);
}

engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(engine::ScrollView& scrollView,
                                                                        Vec2 target, float speed) {
    // After a wait the view is reached only through this reference, since the parameter may refer
    // to a destroyed object by then.
    engine::Ref<engine::ScrollView> view(&scrollView);
    const Vec2 start = scrollView.normalizedPosition();
    float t = 0;
    // A speed of zero or less skips the loop and the position jumps straight to the target; inside
    // the loop it would never reach 1.
    while (t < 1 && speed > 0) {
        co_await engine::NextFrame{};
        engine::ScrollView* live = view.Get();
        if (!live) co_return;
        // At speed 2, a frame of 0.1 s adds 0.2, so five such frames finish the move. The cap at 1
        // stops a long frame from overshooting.
        t = std::min(1.0f, t + engine::Time::unscaledDeltaTime() * speed);
        live->SetNormalizedPosition(start + (target - start) * t);
    }
    if (engine::ScrollView* live = view.Get()) live->SetNormalizedPosition(target);
}
