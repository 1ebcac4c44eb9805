/*
 * Keeps the keyboard's visible flag and text in a system of the current Engine, so a new Engine
 * starts with it hidden.
 */
#include "engine/input/TouchScreenKeyboard.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct KeyboardState final : EngineSystem {
    bool visible = false;
    std::string text;
};

KeyboardState& State() {
    return Engine::Current().GetSystem<KeyboardState>();
}

}  // namespace

bool TouchScreenKeyboard::visible() {
    // With no engine the answer is false; text and Open need a current one.
    return Engine::CurrentOrNull() && State().visible;
}

const std::string& TouchScreenKeyboard::text() {
    return State().text;
}

void TouchScreenKeyboard::Open(const std::string& text) {
    State().visible = true;
    State().text = text;
}

void TouchScreenKeyboard::Hide() {
    if (Engine::CurrentOrNull()) State().visible = false;
}

}  // namespace engine
