#pragma once
// The output surface as game code sees it: size in pixels and density. The backend sets it (the SDL
// window's drawable size, the headless backend's configured size); tests set it directly. Values
// belong to the current Engine, so every test starts from the defaults (540 x 1170 at 160 dpi).
//
// A game that draws for a range of shapes sets it with SetAspectRange: on an output outside the range
// the game sees a centred view of the nearest allowed shape (width() and height() are the view's), the
// renderer draws into it with black bars around it, and the backends map pointer positions into it.

#include "engine/core/Math.h"

namespace engine {

// A rectangle of output pixels, origin at the top left.
struct ScreenView {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenView&) const = default;
};

class Screen {
  public:
    // The view the game draws into (the whole output unless letterboxed).
    static int width();
    static int height();
    // Dots per inch; 160 where the platform reports none.
    static float dpi();

    // The whole output, and where the view sits in it.
    static int outputWidth();
    static int outputHeight();
    static ScreenView view();
    // An output point (pixels, origin at the bottom left) in the view's points; points on the bars
    // fall outside [0, width) x [0, height).
    static Vec2 OutputToView(Vec2 output);

    // The output size.
    static void SetResolution(int width, int height);
    // A reported density of 0 or less (unknown) reads as 160.
    static void SetDpi(float dpi);
    // The allowed shapes, as width / height; outside them the output letterboxes. 0 (the default)
    // leaves that side open.
    static void SetAspectRange(float narrowest, float widest);

    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;
    static constexpr float kDefaultDpi = 160;
};

}  // namespace engine
