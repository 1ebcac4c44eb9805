#pragma once
// The primary pointer (mouse button 0 or the first touch), the other mouse buttons, a few keys and
// typed text, as they stand in the current frame. Backends and the script driver feed events at any
// time between frames; each frame takes them over once, at the start of its input phase, so
// "down this frame" and "up this frame" hold for exactly one frame, and a press and release that both
// happened since the last frame show as both. Positions are screen pixels, origin bottom-left, y up.
// The state belongs to the current Engine.

#include <string>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace engine {

class Input {
  public:
    static constexpr int kButtons = 3;  // 0 primary (left / touch), 1 right, 2 middle

    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec3 mousePosition();
    // True once the pointer has a position (a mouse moved in, or a finger touched).
    static bool mousePresent();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Text typed since the previous frame (UTF-8).
    static const std::string& inputString();

    // Feeding (backends, the script driver): the primary pointer moves to `position`, then goes down
    // or up if it is not so already.
    static void InjectPointer(Vec2 position, bool down);
    static void InjectPointerMove(Vec2 position);
    static void InjectButton(int button, bool down);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(const std::string& utf8);
};

}  // namespace engine
