#pragma once
// Sizes its own rectangle, per axis, to the minimum or preferred size of what it holds (a layout
// group on the same object, a text, an image), keeping its anchors. Runs in the layout passes, before
// the groups on its object lay out the children.

#include "engine/core/Component.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter final : public Component, public ILayoutController {
  public:
    explicit ContentSizeFitter(FitMode horizontal = FitMode::Unconstrained,
                               FitMode vertical = FitMode::Unconstrained)
        : fit_{horizontal, vertical} {}

    FitMode horizontalFit() const { return fit_[0]; }
    void SetHorizontalFit(FitMode m) { fit_[0] = m; }
    FitMode verticalFit() const { return fit_[1]; }
    void SetVerticalFit(FitMode m) { fit_[1] = m; }

    void SetLayout(int axis) override;
    bool controlsSelf() const override { return true; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    FitMode fit_[2];
};

}  // namespace engine
