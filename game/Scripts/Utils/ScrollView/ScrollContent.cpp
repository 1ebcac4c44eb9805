/*
 * Measures the first child, then places the children by sibling index, so a repeated layout
 * follows whatever order recycling has left.
 */
#include "game/Scripts/Utils/ScrollView/ScrollContent.h"

#include "engine/ui/canvas/RectTransform.h"

void ScrollContent::Start() {
    Layout();
}

void ScrollContent::Layout() {
    engine::Transform* t = transform();
    if (t->childCount() == 0) return;
    auto* first = dynamic_cast<engine::RectTransform*>(t->GetChild(0));
    if (!first) return;
    const engine::Rect size = first->rect();
    // Both sizes are stored before the loop because Pitch() reads them; until then they are zero.
    childWidth_ = size.width;
    childHeight_ = size.height;
    for (int i = 0; i < t->childCount(); ++i) {
        auto* child = dynamic_cast<engine::RectTransform*>(t->GetChild(i));
        if (!child) continue;
        // With width 100, spacing 10 and margin 20, children 0 and 1 land at x 70 and 180. A
        // skipped child still uses up its slot.
        const float along = static_cast<float>(i) * Pitch();
        if (horizontal)
            child->Apply(engine::RectDef{.anchorMin = {0, 0.5f},
                                         .anchorMax = {0, 0.5f},
                                         .anchoredPosition = {horizontalMargin + childWidth_ / 2 + along, 0},
                                         .sizeDelta = {childWidth_, childHeight_}});
        else
            child->Apply(
                engine::RectDef{.anchorMin = {0.5f, 1},
                                .anchorMax = {0.5f, 1},
                                .anchoredPosition = {0, -(verticalMargin + childHeight_ / 2 + along)},
                                .sizeDelta = {childWidth_, childHeight_}});
    }
}
