#pragma once
// Base of every screen and popup: fades the screen's group in and out on unscaled time (so screens
// open and close at full speed whatever the time scale) and runs the screen's own opening routine.
// A screen is on from TurnOn (active, blocking input, fading in) until the fade of TurnOff has
// completed (inactive); during that fade it is still visible but takes no input.
//
// Each call first kills the fade the previous one started, without completing it: a screen reopened
// during its fade-out stays open instead of being closed by the old fade's completion.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/FadeGroup.h"

class UIHandler : public engine::Component {
  public:
    // Seconds of unscaled time.
    float fadeInDur = 0.3f;
    float fadeOutDur = 0.3f;

    // Opacity 0 and blocking, activates the object, fades to opacity 1 (default ease), then starts
    // OnTurnOn on this screen; its first step runs inside this call.
    virtual void TurnOn();
    // Stops taking input at once and fades to opacity 0 (InOutSine); at the end the group blocks
    // input again and the object is deactivated.
    virtual void TurnOff();
    // The screen's opening routine; it stops when the screen is deactivated.
    virtual engine::Routine OnTurnOn() = 0;

    // The fade group on this object, looked up on first use and cached; null (logged once) when
    // the object has none.
    engine::FadeGroup* FadeGroup();

  private:
    engine::Ref<engine::FadeGroup> fadeGroup_;
    engine::Tween fade_;
    bool reportedMissingGroup_ = false;
};
