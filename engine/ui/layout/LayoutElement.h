#pragma once
// Overrides the sizes the layout sees for its rectangle (values below 0 leave them to the other
// sources), or takes the rectangle out of its parent's layout group altogether.

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

struct LayoutElementDef {
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

class LayoutElement : public Component, public ILayoutElement {
  public:
    explicit LayoutElement(LayoutElementDef def = {}) : def_(def) {}

    const LayoutElementDef& values() const { return def_; }
    void SetValues(const LayoutElementDef& def) { def_ = def; }
    bool ignoreLayout() const { return def_.ignoreLayout; }
    void SetIgnoreLayout(bool ignore) { def_.ignoreLayout = ignore; }

    float minSize(int axis) const override { return axis == 0 ? def_.minWidth : def_.minHeight; }
    float preferredSize(int axis) const override {
        return axis == 0 ? def_.preferredWidth : def_.preferredHeight;
    }
    float flexibleSize(int axis) const override {
        return axis == 0 ? def_.flexibleWidth : def_.flexibleHeight;
    }
    int layoutPriority() const override { return 1; }

  private:
    LayoutElementDef def_;
};

}  // namespace engine
