#pragma once
// Keeps a WarpText label bent: a new layout of the label (a changed text, a resized window) drops the
// bend, so it is applied again after every layout the label makes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class WarpText;
namespace engine {
class Text;
}

namespace content {

class WarpOnLayout : public engine::Component {
  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Bend();

    engine::Ref<engine::Text> text_;
    engine::Ref<WarpText> warp_;
    int seenLayouts_ = -1;
};

}  // namespace content
