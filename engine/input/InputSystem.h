#pragma once
// The per-engine input state behind Input: events queued since the last frame and the frame's latched
// view. The event system reads the primary pointer's transitions in order, so a press and a release
// within one frame are both delivered, each at its own position.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace engine {

struct PointerTransition {
    bool down;  // true: pressed; false: released
    Vec2 position;
};

class InputSystem final : public EngineSystem {
  public:
    static InputSystem& Get() { return Engine::Current().GetSystem<InputSystem>(); }

    void OnPhase(FramePhase phase) override;
    // Takes over the queued events for this frame; runs once per frame however often it is called.
    void Latch();

    // Queued events.
    void QueuePointer(Vec2 position, bool down);
    void QueueMove(Vec2 position);
    void QueueButton(int button, bool down);
    void QueueKey(KeyCode key, bool down);
    void QueueText(const std::string& utf8);

    // The frame's view.
    bool ButtonDown(int b) const { return Valid(b) && frame_.down[static_cast<size_t>(b)]; }
    bool ButtonHeld(int b) const { return Valid(b) && frame_.held[static_cast<size_t>(b)]; }
    bool ButtonUp(int b) const { return Valid(b) && frame_.up[static_cast<size_t>(b)]; }
    Vec2 position() const { return frame_.position; }
    bool present() const { return frame_.present; }
    const std::vector<PointerTransition>& transitions() const { return frame_.transitions; }
    bool KeyDown(KeyCode k) const { return frame_.keyDown[Index(k)]; }
    bool KeyHeld(KeyCode k) const { return frame_.keyHeld[Index(k)]; }
    bool KeyUp(KeyCode k) const { return frame_.keyUp[Index(k)]; }
    const std::string& text() const { return frame_.text; }

  private:
    static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
    static bool Valid(int b) { return b >= 0 && b < Input::kButtons; }
    static size_t Index(KeyCode k) { return static_cast<size_t>(k); }

    struct State {
        std::array<bool, Input::kButtons> down{}, held{}, up{};
        std::array<bool, kKeys> keyDown{}, keyHeld{}, keyUp{};
        Vec2 position;
        bool present = false;
        std::vector<PointerTransition> transitions;
        std::string text;
    };
    State pending_;
    State frame_;
    int64_t latchedFrame_ = -1;
};

}  // namespace engine
