#pragma once
// Lays its children out in a row (horizontal) or a column (vertical), `spacing` apart. Along the row,
// children get their preferred sizes, shrunk towards their minimum sizes when the row is short and
// grown by their flexible shares when it is long (childForceExpand gives every child a share of at
// least 1). Across it, each child gets the space there is, within its sizes. Sizes are set only on the
// axes the group controls; elsewhere children keep theirs and are only placed.

#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

struct LinearLayoutDef {
    RectOffset padding{};
    float spacing = 0;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return def_.spacing; }
    void SetSpacing(float s) { def_.spacing = s; }
    bool childControlWidth() const { return def_.childControlWidth; }
    void SetChildControlWidth(bool on) { def_.childControlWidth = on; }
    bool childControlHeight() const { return def_.childControlHeight; }
    void SetChildControlHeight(bool on) { def_.childControlHeight = on; }
    bool childForceExpandWidth() const { return def_.childForceExpandWidth; }
    void SetChildForceExpandWidth(bool on) { def_.childForceExpandWidth = on; }
    bool childForceExpandHeight() const { return def_.childForceExpandHeight; }
    void SetChildForceExpandHeight(bool on) { def_.childForceExpandHeight = on; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

  protected:
    HorizontalOrVerticalLayoutGroup(const LinearLayoutDef& def, bool vertical)
        : LayoutGroup(def.padding, def.childAlignment), def_(def), vertical_(vertical) {}

  private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(RectTransform* child, int axis) const;
    bool controls(int axis) const { return axis == 0 ? def_.childControlWidth : def_.childControlHeight; }
    bool expands(int axis) const {
        return axis == 0 ? def_.childForceExpandWidth : def_.childForceExpandHeight;
    }

    LinearLayoutDef def_;
    bool vertical_;
};

}  // namespace engine
