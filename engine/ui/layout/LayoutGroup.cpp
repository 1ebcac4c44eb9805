/*
 * Holds what the layout groups share: registration with the rebuilder while enabled, gathering of
 * eligible children, storage of size totals, and placement. Positions are kept as distances from
 * the top-left corner until SetChildAlongAxis turns them into anchored positions, where y points
 * up.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return sceneObject()->transformAs<RectTransform>();
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Get().Add(this);
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Get().Remove(this);
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* t : rt->children()) {
        auto* child = dynamic_cast<RectTransform*>(t);
        if (!child || !child->sceneObject()->activeInHierarchy() || LayoutUtility::IgnoresLayout(child))
            continue;
        children_.push_back(child);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    int index = static_cast<int>(childAlignment_);
    // Reads the alignment as a 3 by 3 table in row order: index 5 is column 2, row 1, giving 1
    // horizontally and 0.5 vertically. Reordering TextAnchor would break this.
    return (axis == 0 ? index % 3 : index / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->size().x : rt->size().y) : 0;
    float needed = requiredSpace + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float start = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    // With 200 available, padding of 10 on each side and 100 required, centring starts at 10 + 80
    // * 0.5 = 50. When children need more than there is, the leftover is negative and the start
    // moves back.
    return start + (available - needed) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    // With both anchors on one point, sizeDelta is the child's size itself, independent of the
    // parent's.
    child->SetAnchors({0, 1}, {0, 1});
    Vec2 sizeDelta = child->sizeDelta();
    if (size >= 0) {
        (axis == 0 ? sizeDelta.x : sizeDelta.y) = size;
        child->SetSizeDelta(sizeDelta);
    } else {
        size = axis == 0 ? sizeDelta.x : sizeDelta.y;
    }
    Vec2 anchored = child->anchoredPosition();
    // The anchored position locates the pivot, not the corner: pos 10, size 40 and a centred pivot
    // give x = 30, or y = -30.
    if (axis == 0)
        anchored.x = pos + size * child->pivot().x;
    else
        anchored.y = -pos - size * (1 - child->pivot().y);
    child->SetAnchoredPosition(anchored);
}

}  // namespace engine
