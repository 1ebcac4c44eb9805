#pragma once
// SDL key symbols to the engine's keys. Private to the SDL backend.

#include <SDL.h>

#include <optional>

#include "engine/input/KeyCode.h"

namespace engine {

class SdlKeys {
  public:
    static std::optional<KeyCode> ToKeyCode(SDL_Keycode key);
};

}  // namespace engine
