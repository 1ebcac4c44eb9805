/*
 * Measures children and places them one after another in a single line. For each axis the input
 * pass adds sizes up along the line, or takes the largest across it, and stores the totals in the
 * base class. SetLayout reads those totals back to share out the rectangle's actual size. Both
 * passes get child sizes from the same helper, so the totals match the children only if nothing
 * changes in between.
 */
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::SizesOf(RectTransform* child,
                                                                                     int axis) const {
    ChildSizes s{};
    if (controls(axis)) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child whose size is not controlled reports its present size as both minimum and
        // preferred, so its slot never shrinks below it.
        s.min = s.preferred = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        s.flexible = 0;
    }
    // Applies to uncontrolled children too: the slot grows while the child keeps its size and is
    // aligned inside it.
    if (expands(axis)) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    // True when this axis runs across the line: a vertical group on axis 0 or a horizontal group
    // on axis 1.
    const bool across = vertical_ != (axis == 1);
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    for (RectTransform* child : children_) {
        ChildSizes s = SizesOf(child, axis);
        if (across) {
            totalMin = std::max(totalMin, s.min + pad);
            totalPreferred = std::max(totalPreferred, s.preferred + pad);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + def_.spacing;
            totalPreferred += s.preferred + def_.spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added one gap per child, but n children have only n - 1 gaps between them.
    if (!across && !children_.empty()) {
        totalMin -= def_.spacing;
        totalPreferred -= def_.spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const float size = axis == 0 ? rt->size().x : rt->size().y;
    const float pad = static_cast<float>(axis == 0 ? padding().horizontal() : padding().vertical());
    const bool across = vertical_ != (axis == 1);
    if (across) {
        float inner = size - pad;
        for (RectTransform* child : children_) {
            ChildSizes s = SizesOf(child, axis);
            // With 80 inside the padding, a child with minimum 20 and preferred 50 gets 50, or the
            // full 80 if it has a flexible share. The minimum wins even when it exceeds the space.
            float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            float start = GetStartOffset(axis, space);
            if (controls(axis)) {
                SetChildAlongAxis(child, axis, start, space);
            } else {
                float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
                SetChildAlongAxis(child, axis, start + (space - own) * AlignmentOnAxis(axis));
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float surplus = size - preferredSize(axis);
    float perFlexible = 0;
    // Spare room moves the whole run by the alignment if no child is flexible; padding is
    // subtracted because GetStartOffset adds it again. Otherwise it is split by share: 60 spare
    // over a total of 3 gives 20 per unit.
    if (surplus > 0) {
        if (flexibleSize(axis) == 0)
            pos = GetStartOffset(axis, preferredSize(axis) - pad);
        else
            perFlexible = surplus / flexibleSize(axis);
    }
    // Short of the preferred sizes, every child shrinks by the same fraction towards its minimum.
    float towardsPreferred = 1;
    // With minimum 100, preferred 200 and size 150 the fraction is 0.5, so a child between 20 and
    // 60 gets 40. Equal totals skip the division by zero; below the minimum the fraction stays 0
    // and children overflow.
    if (minSize(axis) != preferredSize(axis))
        towardsPreferred = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    for (RectTransform* child : children_) {
        ChildSizes s = SizesOf(child, axis);
        float childSize = Mathf::Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
        if (controls(axis)) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * AlignmentOnAxis(axis));
        }
        pos += childSize + def_.spacing;
    }
}

}  // namespace engine
