#pragma once
// A frame-rate read-out for developers: every 0.1 s of real time it takes 1 / the last frame's
// unscaled time (a frame of no time is skipped), and while the engine's debug overlay is shown it
// draws a grey box at (5, 5), 200 by 50 pixels, with "FPS: N" over it in black. F3 shows and hides
// the overlay (a debug panel can call engine::DebugOverlay::SetShown instead).

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

class FpsCounter : public engine::Component {
  public:
    static constexpr float kInterval = 0.1f;  // real seconds

    float count = 0;

    // "FPS: N", the count rounded to a whole number.
    static std::string Text(float count);

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    engine::Routine Count();
    void OnGUI();

    engine::ScopedSubscription gui_;
};
