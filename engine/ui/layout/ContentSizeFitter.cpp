/*
 * Registers with the layout rebuilder while enabled and, when asked for an axis, reads the minimum
 * or preferred size through LayoutUtility and writes it to its own rectangle. Without a
 * RectTransform, or on an unconstrained axis, the size is left alone.
 */
#include "engine/ui/layout/ContentSizeFitter.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::OnEnable() {
    LayoutRebuilder::Get().Add(this);
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::Get().Remove(this);
}

void ContentSizeFitter::SetLayout(int axis) {
    auto* rt = sceneObject()->transformAs<RectTransform>();
    if (!rt || fit_[axis] == FitMode::Unconstrained) return;
    float size = fit_[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis)
                                                : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace engine
