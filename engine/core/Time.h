#pragma once
// The frame clocks. Game time is scaled by the time scale and stands still while the application is
// paused; unscaled time follows the frames only. Both advance once per frame, at its start, by the
// delta the backend hands to Engine::Step (a fixed step in the headless backend). Host time is the sum
// of those deltas as handed over, uncut and running while paused: the real seconds the backend has
// stepped, which stand-ins of things outside the app (an advert on screen) count.

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    double hostTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
};

class Time {
  public:
    static float time() { return static_cast<float>(state_.time); }
    static double timeAsDouble() { return state_.time; }
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static double unscaledTimeAsDouble() { return state_.unscaledTime; }
    static float deltaTime() { return state_.deltaTime; }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }
    static float timeScale() { return state_.timeScale; }
    // Negative scales are clamped to 0.
    static void SetTimeScale(float scale) { state_.timeScale = scale < 0 ? 0 : scale; }
    static int64_t frameCount() { return state_.frameCount; }
    static double hostTimeAsDouble() { return state_.hostTime; }

    // A longer frame (a hitch, a debugger stop) is cut to this many seconds.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  private:
    friend class Engine;
    static inline TimeState state_{};
};

}  // namespace engine
