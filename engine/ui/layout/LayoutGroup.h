#pragma once
// Base of the layout groups: lays out the active children of its rectangle (those whose LayoutElement
// does not ignore layout) inside its padding, aligned by childAlignment when they take less room than
// there is, and reports the room they need to whatever lays out the group itself. Children are placed
// by their top-left corner: their anchors become the parent's top-left corner.
//
// Layout runs in the frame's layout phase (before rendering) and when LayoutRebuilder is asked to
// rebuild now; see LayoutRebuilder.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/TextLayout.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

class RectTransform;

// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public ILayoutElement, public ILayoutController {
  public:
    const RectOffset& padding() const { return padding_; }
    void SetPadding(const RectOffset& p) { padding_ = p; }
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

    float minSize(int axis) const override { return totalMin_[axis]; }
    float preferredSize(int axis) const override { return totalPreferred_[axis]; }
    float flexibleSize(int axis) const override { return totalFlexible_[axis]; }

    RectTransform* rectTransform() const;
    // The children laid out, as found by the last layout pass.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }

  protected:
    LayoutGroup(RectOffset padding, TextAnchor alignment) : padding_(padding), childAlignment_(alignment) {}

    void OnEnable() override;
    void OnDisable() override;

    // Refreshes rectChildren(); groups call it at the start of the horizontal input pass.
    void CollectChildren();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where children taking `requiredSpace` (padding excluded) start on the axis, from the top-left.
    float GetStartOffset(int axis, float requiredSpace) const;
    // 0, 0.5 or 1: how the alignment places children on the axis (left to right, top to bottom).
    float AlignmentOnAxis(int axis) const;
    // Places a child `pos` from the top-left of this rectangle along the axis, with `size` (below 0:
    // its current size).
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size = -1);

    std::vector<RectTransform*> children_;

  private:
    RectOffset padding_;
    TextAnchor childAlignment_;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
};

}  // namespace engine
