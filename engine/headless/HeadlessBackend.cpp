#include "engine/headless/HeadlessBackend.h"

#include "engine/core/Engine.h"

namespace engine {

int64_t HeadlessBackend::Run() {
    int64_t frames = 0;
    while (!engine_.quitRequested()) {
        if (def_.maxFrames >= 0 && frames >= def_.maxFrames) break;
        engine_.Step(def_.frameDelta);
        ++frames;
    }
    engine_.Quit();
    return frames;
}

}  // namespace engine
