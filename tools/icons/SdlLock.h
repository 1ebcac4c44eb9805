#pragma once
// SDL, SDL_ttf and SDL_image keep shared state (the FreeType library, the pixel-format cache) that is
// not made for two threads at once. The icon workers draw and resample in parallel but make every SDL
// call while holding this lock.

#include <mutex>

namespace icons {

inline std::mutex& SdlMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace icons
