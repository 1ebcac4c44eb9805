#pragma once
// Screenshots of the rendered frame as PNG files (the renderer of the running backend draws them).

#include <string>

namespace engine {

class ScreenCapture {
  public:
    // Saves the current frame's picture, taken in its render phase (or the next frame's, when called
    // after rendering).
    static void CaptureScreenshot(const std::string& path);
};

}  // namespace engine
