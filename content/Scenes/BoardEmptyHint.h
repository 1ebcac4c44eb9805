#pragma once
// The line of help on an empty board: it fades in while no piece lies on the board and out as soon
// as one does. Sits on the hint's own object, which carries a FadeGroup.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI {
class MainSceneUIController;
}
namespace engine {
class FadeGroup;
}

namespace content {

class BoardEmptyHint : public engine::Component {
  public:
    engine::Ref<Tolvarin::Runtime::UI::MainSceneUIController> board;
    float fadeSeconds = 0.25f;

  protected:
    void Awake() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::FadeGroup> group;
};

}  // namespace content
