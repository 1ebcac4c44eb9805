#pragma once
// The primary pointer driven frame by frame, the way a finger would: every press, move and release is
// injected before a frame and that frame runs at once, so the event system sees one step per frame.
// Shared by the script driver and the random-input driver. Every call returns false once the
// application quit.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/play/PlayHost.h"

namespace engine {

class PointerGestures {
  public:
    explicit PointerGestures(PlayHost& host) : host_(host) {}

    bool Frames(int64_t count);
    // Frames until `seconds` of host time passed (none for 0).
    bool Seconds(double seconds);

    bool Move(Vec2 to);
    bool Press(Vec2 at);
    bool Release();
    bool Tap(Vec2 at);
    // Press at `from`, then one move a frame along the line, reaching `to` once `seconds` of host time
    // passed (at least two moves), and release there.
    bool Drag(Vec2 from, Vec2 to, double seconds);
    // The same in a fixed number of moves (at least one).
    bool DragInSteps(Vec2 from, Vec2 to, int moves);
    bool Hold(Vec2 at, double seconds);

    Vec2 position() const { return position_; }
    bool pressed() const { return pressed_; }
    int64_t frames() const { return frames_; }

  private:
    PlayHost& host_;
    Vec2 position_;
    bool pressed_ = false;
    int64_t frames_ = 0;
    double lastFrameSeconds_ = 1.0 / 60.0;
};

}  // namespace engine
