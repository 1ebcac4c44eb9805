#pragma once
// The ring that marks the piece a dragged piece would merge with. It moves only when the marked
// piece changes; it does not follow the piece afterwards.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Tolvarin::Runtime::UI {

class TargetBubble : public engine::Component {
  public:
    // Marks `target` (null hides the bubble); the piece already marked changes nothing.
    void Follow(engine::Transform* target);
    engine::Transform* Target() const { return target.Get(); }

    // Grows from nothing in 0.25 s.
    void ShowAnim();
    // Shrinks to nothing in 0.25 s, then deactivates the bubble.
    void HideAnim();

  private:
    engine::Ref<engine::Transform> target;
};

}  // namespace Tolvarin::Runtime::UI
