/*
 * Translates SDL key symbols into the engine's own keys with a single switch; a key without a case
 * gives an empty result, which the window's event handler drops.
 */
#include "engine/sdl/SdlKeys.h"

namespace engine {

std::optional<KeyCode> SdlKeys::ToKeyCode(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back button
        // The keypad's Enter and the main Return key give the same result, so callers cannot tell
        // them apart.
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_F12:
            return KeyCode::F12;
        case SDLK_F3:
            return KeyCode::F3;
        default:
            return std::nullopt;
    }
}

}  // namespace engine
