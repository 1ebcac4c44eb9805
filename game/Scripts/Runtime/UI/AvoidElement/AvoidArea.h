#pragma once
// A screen area that must stay free of board pieces (a button over the board, the space of an
// advert). It registers its world rectangle with the AvoidAreaHandler on its object or nearest
// ancestor at the end of the frame in which it is enabled (after layout has placed it), and takes
// it back when disabled. The rectangle is measured once per registration: an area that moves while
// enabled keeps its old rectangle until it is enabled again.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace Tolvarin::Runtime::UI::AvoidElement {

class AvoidAreaHandler;

class AvoidArea : public engine::Component {
  public:
    // Set by the builder: register whenever the component is enabled.
    bool autoResigter = false;

    // Registers at the end of this frame (for areas without autoResigter).
    void ResigterAvoidArea();

    engine::Rect WorldRect() const { return worldRect; }
    AvoidAreaHandler* Handler() const { return handler.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine Register_IE();

    engine::Rect worldRect{};
    engine::Ref<AvoidAreaHandler> handler;
    engine::RoutineHandle pending;
};

}  // namespace Tolvarin::Runtime::UI::AvoidElement
