#pragma once
// Random pointer input for soak tests: `actions` gestures from a seeded stream of their own (the
// game's Random is left alone), spread over the whole screen: taps, rapid double taps, drags, long
// presses, drags that leave the screen, the application going to the background and back (also in
// the middle of a drag), with a few idle frames between them. Each gesture takes a few frames. After
// each one the driver checks that frames ran and that no error line was logged; the first failure
// ends the run with exit code 1 and names the action. The same seed on the same build plays the same
// gestures.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/play/PlayHost.h"
#include "engine/play/PlayOutcome.h"

namespace engine {

class Engine;
class PointerGestures;

struct MonkeyDef {
    int64_t actions = 1000;
    uint64_t seed = 1;
};

class MonkeyDriver {
  public:
    // Starts watching the log and scene loads at once: make it before the first scene loads, so an
    // error while it starts up counts too.
    MonkeyDriver(Engine& engine, MonkeyDef def);
    ~MonkeyDriver();
    MonkeyDriver(const MonkeyDriver&) = delete;
    MonkeyDriver& operator=(const MonkeyDriver&) = delete;

    PlayOutcome Run(PlayHost& host);
    // One line: seed, actions done, frames run, the scenes seen and the popups open now.
    std::string Summary() const;

    int64_t actionsDone() const { return actionsDone_; }
    int64_t frames() const { return frames_; }
    const std::vector<std::string>& scenesSeen() const { return scenes_; }

  private:
    // Plays one random gesture; false when the application quit. `description` says what it was.
    bool PlayOne(PointerGestures& pointer, std::string& description);
    Vec2 PointOnScreen();
    Vec2 PointOffScreen();
    void SawScene(const std::string& name);
    std::string FirstError() const;

    Engine& engine_;
    MonkeyDef def_;
    Rng rng_;
    std::vector<std::string> scenes_;
    ScopedSubscription sceneLoads_;
    int errorsAtStart_ = 0;
    int logListener_ = 0;
    mutable std::mutex errorMutex_;
    std::string firstError_;
    int64_t actionsDone_ = 0;
    int64_t frames_ = 0;
};

}  // namespace engine
