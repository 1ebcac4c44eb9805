#pragma once
// What the drivers need of a backend: run one frame, and the real seconds that frame stood for (the
// headless backend's fixed step, the window's measured time). Driver time counts these, so it goes on
// while the application is paused and the engine's clocks stand still.

#include <functional>

namespace engine {

struct PlayHost {
    std::function<bool()> stepFrame;       // false once the application quits
    std::function<double()> frameSeconds;  // of the frame just run
};

}  // namespace engine
