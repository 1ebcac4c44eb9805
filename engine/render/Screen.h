#pragma once
// The output surface as game code sees it: size in pixels and density. The backend sets it (the SDL
// window's drawable size, the headless backend's configured size); tests set it directly. Values
// belong to the current Engine, so every test starts from the defaults (540 x 1170 at 160 dpi).

namespace engine {

class Screen {
  public:
    static int width();
    static int height();
    // Dots per inch; 160 where the platform reports none.
    static float dpi();

    static void SetResolution(int width, int height);
    // A reported density of 0 or less (unknown) reads as 160.
    static void SetDpi(float dpi);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;
    static constexpr float kDefaultDpi = 160;
};

}  // namespace engine
