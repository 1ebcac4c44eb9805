#pragma once
// Runs a play script (PlayScript.h) against the running game, on the frames of whatever backend the
// host steps. One frame runs first so the scene is laid out; then each pointer, key and text line
// injects its input and runs its frames (one a step: a tap is two frames, a drag one a move), `wait`
// and `frames` let time pass, and expectations, settings and screenshots run between frames. Objects
// are looked up when their line runs. A failed expectation, an unknown path, a pointer action on an
// inactive object or a screenshot that cannot be written ends the run: exit code 1 and a message
// "file:line: ...". So does the application quitting while lines are left, except after `quit`.

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/play/PlayHost.h"
#include "engine/play/PlayOutcome.h"
#include "engine/play/PlayScript.h"

namespace engine {

class Engine;
class PointerGestures;
class SceneObject;

class PlayDriver {
  public:
    // Starts recording the log at once, so make it before the scene loads: `expect-log` then also
    // sees the lines of the scene's start-up.
    explicit PlayDriver(Engine& engine);

    PlayOutcome Run(const PlayScript& script, PlayHost& host);

  private:
    enum class Step { Next, Stop, AppQuit, Failed };

    Step Execute(const PlayCommand& command, PointerGestures& pointer, std::string& failure);
    // The command's object, or null with the reason in `failure`; pointer actions need it active.
    SceneObject* Target(const ObjectPath& path, bool mustBeActive, std::string& failure);
    static Vec2 ScreenPointOf(const SceneObject* obj);

    Engine& engine_;
    LogCapture log_{/*silenceConsole=*/false};
};

}  // namespace engine
