#pragma once
// Scripted gestures for the widget tests: a press, a drag in equal steps (one per frame), a release.

#include "UiTestScene.h"

namespace uitest {

struct DragDef {
    engine::Vec2 from;   // screen pixels
    engine::Vec2 step;   // pointer movement per frame
    int frames = 10;     // frames of movement
    int holdFrames = 0;  // frames held still before the release
    bool release = true;
};

inline void Drag(UiTestScene& scene, const DragDef& d) {
    engine::Vec2 p = d.from;
    scene.PointerFrame(p, true);
    for (int i = 0; i < d.frames; ++i) {
        p += d.step;
        scene.PointerFrame(p, true);
    }
    for (int i = 0; i < d.holdFrames; ++i) scene.PointerFrame(p, true);
    if (d.release) scene.PointerFrame(p, false);
}

// Runs frames for `seconds` of the scene's 1/60 s steps.
inline void Wait(UiTestScene& scene, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.Frame();
}

}  // namespace uitest
