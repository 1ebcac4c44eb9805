#include "engine/play/PointerGestures.h"

#include <algorithm>

#include "engine/input/Input.h"

namespace engine {
namespace {

// Host seconds compare with the same tolerance as routine waits, so 18 steps of 1/60 s make 0.3 s.
constexpr double kSecondsTolerance = 1e-6;

Vec2 Lerp(Vec2 a, Vec2 b, double t) {
    return a + (b - a) * static_cast<float>(t);
}

}  // namespace

bool PointerGestures::Frames(int64_t count) {
    for (int64_t i = 0; i < count; ++i) {
        if (!host_.stepFrame()) return false;
        ++frames_;
        lastFrameSeconds_ = host_.frameSeconds();
    }
    return true;
}

bool PointerGestures::Seconds(double seconds) {
    double passed = 0;
    while (passed + kSecondsTolerance < seconds) {
        if (!Frames(1)) return false;
        passed += lastFrameSeconds_;
    }
    return true;
}

bool PointerGestures::Move(Vec2 to) {
    position_ = to;
    Input::InjectPointerMove(to);
    return Frames(1);
}

bool PointerGestures::Press(Vec2 at) {
    position_ = at;
    pressed_ = true;
    Input::InjectPointer(at, true);
    return Frames(1);
}

bool PointerGestures::Release() {
    pressed_ = false;
    Input::InjectPointer(position_, false);
    return Frames(1);
}

bool PointerGestures::Tap(Vec2 at) {
    return Press(at) && Release();
}

bool PointerGestures::Drag(Vec2 from, Vec2 to, double seconds) {
    if (!Press(from)) return false;
    double passed = 0;
    double fraction = 0;
    // Each move goes where the line is at the end of its frame, judged by the last frame's length
    // (a window's frames vary); the first stops halfway at most, so a drag always has two moves.
    for (int moves = 0; fraction < 1; ++moves) {
        double due = passed + lastFrameSeconds_;
        fraction = due + kSecondsTolerance >= seconds ? 1.0 : due / seconds;
        if (moves == 0) fraction = std::min(fraction, 0.5);
        if (!Move(Lerp(from, to, fraction))) return false;
        passed += lastFrameSeconds_;
    }
    return Release();
}

bool PointerGestures::DragInSteps(Vec2 from, Vec2 to, int moves) {
    if (!Press(from)) return false;
    moves = std::max(1, moves);
    for (int i = 1; i <= moves; ++i)
        if (!Move(Lerp(from, to, static_cast<double>(i) / moves))) return false;
    return Release();
}

bool PointerGestures::Hold(Vec2 at, double seconds) {
    return Press(at) && Seconds(seconds) && Release();
}

}  // namespace engine
