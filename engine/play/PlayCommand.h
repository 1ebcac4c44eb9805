#pragma once
// One line of a play script, checked and ready to run (see PlayScript.h for the language).

#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/play/ObjectPath.h"

namespace engine {

enum class PlayOp {
    Wait,
    Frames,
    Press,
    Release,
    Tap,
    Drag,
    DragTo,
    Hold,
    Pointer,
    Down,
    Up,
    ExpectActive,
    ExpectInactive,
    ExpectText,
    ExpectLog,
    Screenshot,
    Quit,
    Pause,
    Resume,
    TimeScale,
    Type,
    Key,
    Action,
};

struct PlayCommand {
    PlayOp op = PlayOp::Frames;
    int line = 0;                   // 1-based, in the script file
    std::string verb;               // as written, for messages
    std::vector<ObjectPath> paths;  // in the order written
    std::vector<double> numbers;    // seconds, frame counts, coordinates, scales, in order
    std::string text;               // expected text, log fragment, file name, typed text
    KeyCode key = KeyCode::Escape;
};

}  // namespace engine
