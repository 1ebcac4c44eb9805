#pragma once
// Runs the engine without a window: a stepped clock with a fixed delta, frame after frame, until the
// application quits or the frame limit is reached (which then runs the quit path).

#include <cstdint>

namespace engine {

class Engine;

struct HeadlessDef {
    float frameDelta = 1.0f / 60.0f;
    int64_t maxFrames = -1;  // -1: until the application quits
};

class HeadlessBackend {
public:
    HeadlessBackend(Engine& engine, HeadlessDef def) : engine_(engine), def_(def) {}

    // Returns the number of frames run.
    int64_t Run();

private:
    Engine& engine_;
    HeadlessDef def_;
};

}  // namespace engine
