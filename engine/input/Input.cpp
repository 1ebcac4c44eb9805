/*
 * Forwards static calls to the InputSystem of the current Engine, looked up anew each time. The
 * readers see the state latched for the frame, while the Inject functions change a pending state
 * that shows only after the next latch.
 */
#include "engine/input/Input.h"

#include "engine/input/InputSystem.h"

namespace engine {

bool Input::GetMouseButtonDown(int button) {
    return InputSystem::Get().ButtonDown(button);
}
bool Input::GetMouseButton(int button) {
    return InputSystem::Get().ButtonHeld(button);
}
bool Input::GetMouseButtonUp(int button) {
    return InputSystem::Get().ButtonUp(button);
}
Vec3 Input::mousePosition() {
    return Vec3(InputSystem::Get().position());
}
bool Input::mousePresent() {
    return InputSystem::Get().present();
}

bool Input::GetKeyDown(KeyCode key) {
    return InputSystem::Get().KeyDown(key);
}
bool Input::GetKey(KeyCode key) {
    return InputSystem::Get().KeyHeld(key);
}
bool Input::GetKeyUp(KeyCode key) {
    return InputSystem::Get().KeyUp(key);
}
// The reference points into the frame's state, whose text the next latch replaces; copy it to keep
// it longer.
const std::string& Input::inputString() {
    return InputSystem::Get().text();
}

// Calling this again with the same `down` only moves the pointer.
void Input::InjectPointer(Vec2 position, bool down) {
    InputSystem::Get().QueuePointer(position, down);
}
void Input::InjectPointerMove(Vec2 position) {
    InputSystem::Get().QueueMove(position);
}
void Input::InjectButton(int button, bool down) {
    InputSystem::Get().QueueButton(button, down);
}
void Input::InjectKey(KeyCode key, bool down) {
    InputSystem::Get().QueueKey(key, down);
}
void Input::InjectText(const std::string& utf8) {
    InputSystem::Get().QueueText(utf8);
}

}  // namespace engine
