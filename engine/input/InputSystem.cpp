/*
 * Gathers input events between frames and hands them to the frame in one step. The Queue methods
 * write pending_, the getters read frame_, and Latch carries one over to the other in the Input
 * phase. Held flags and the position persist from frame to frame; presses, releases, transitions
 * and text last for one.
 */
#include "engine/input/InputSystem.h"

#include "engine/core/Time.h"

namespace engine {

void InputSystem::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) Latch();
}

void InputSystem::Latch() {
    // A second latch in the same frame would copy the flags cleared below and lose the frame's
    // presses.
    if (latchedFrame_ == Time::frameCount()) return;
    latchedFrame_ = Time::frameCount();
    frame_.down = pending_.down;
    frame_.up = pending_.up;
    frame_.held = pending_.held;
    frame_.keyDown = pending_.keyDown;
    frame_.keyUp = pending_.keyUp;
    frame_.keyHeld = pending_.keyHeld;
    frame_.position = pending_.position;
    frame_.present = pending_.present;
    // The swap leaves the previous frame's entries in pending_, so the clears below are needed.
    frame_.transitions.swap(pending_.transitions);
    frame_.text.swap(pending_.text);
    pending_.down = {};
    pending_.up = {};
    pending_.keyDown = {};
    pending_.keyUp = {};
    pending_.transitions.clear();
    pending_.text.clear();
}

void InputSystem::QueuePointer(Vec2 position, bool down) {
    QueueMove(position);
    // Only a change counts: three reports of `down` in a row make one press and one transition.
    if (pending_.held[0] == down) return;
    pending_.held[0] = down;
    (down ? pending_.down : pending_.up)[0] = true;
    pending_.transitions.push_back({down, position});
}

void InputSystem::QueueMove(Vec2 position) {
    pending_.position = position;
    pending_.present = true;
}

void InputSystem::QueueButton(int button, bool down) {
    if (button == 0) {
        // Goes through the pointer's path so that a transition is recorded as well, at the last
        // queued position.
        QueuePointer(pending_.position, down);
        return;
    }
    if (!Valid(button)) return;
    auto b = static_cast<size_t>(button);
    if (pending_.held[b] == down) return;
    pending_.held[b] = down;
    (down ? pending_.down : pending_.up)[b] = true;
}

void InputSystem::QueueKey(KeyCode key, bool down) {
    size_t k = Index(key);
    if (k >= kKeys || pending_.keyHeld[k] == down) return;
    pending_.keyHeld[k] = down;
    (down ? pending_.keyDown : pending_.keyUp)[k] = true;
}

void InputSystem::QueueText(const std::string& utf8) {
    pending_.text += utf8;
}

}  // namespace engine
