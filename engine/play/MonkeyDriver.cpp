/*
 * Plays random gestures against a running game and stops at the first sign of trouble. The
 * constructor notes the error count and starts listening to the log and to scene loads; Run then
 * alternates idle frames with PlayOne, which picks a gesture by weight and performs it through
 * PointerGestures. After each gesture the error count, the quit state and the frame counter are
 * checked. All random choices come from rng_ in call order, so adding or moving a draw changes
 * what a given seed plays.
 */
#include "engine/play/MonkeyDriver.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/play/PlayHooks.h"
#include "engine/play/PointerGestures.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

enum class Gesture { Tap, DoubleTap, Drag, LongPress, DragOffScreen, Background, BackgroundMidDrag };

// Relative weights: mostly taps and drags, as a player's session is.
struct Weighted {
    Gesture gesture;
    int weight;
};
// The weights add up to 100 at present, so they read as percentages, but PlayOne sums them itself
// and any total works.
constexpr Weighted kGestures[] = {
    {Gesture::Tap, 34},
    {Gesture::DoubleTap, 12},
    {Gesture::Drag, 22},
    {Gesture::LongPress, 8},
    {Gesture::DragOffScreen, 12},
    {Gesture::Background, 8},
    {Gesture::BackgroundMidDrag, 4},
};

std::string At(Vec2 p) {
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

}  // namespace

MonkeyDriver::MonkeyDriver(Engine& engine, MonkeyDef def)
    : engine_(engine), def_(def), rng_(def.seed), errorsAtStart_(Log::ErrorCount()) {
    sceneLoads_ = engine_.sceneLoaded.Subscribe([this](const std::string& name) { SawScene(name); });
    // Keeps the text of the first error only. The lock is there because a line may be logged from
    // another thread than the one that runs the driver.
    logListener_ = Log::AddListener([this](const LogLine& line) {
        if (line.level != LogLevel::Error) return;
        std::lock_guard lock(errorMutex_);
        if (firstError_.empty()) firstError_ = line.text;
    });
}

MonkeyDriver::~MonkeyDriver() {
    // The listener captures `this`, so it must not outlive the driver.
    Log::RemoveListener(logListener_);
}

void MonkeyDriver::SawScene(const std::string& name) {
    // Each name is kept once, in the order first seen.
    if (std::find(scenes_.begin(), scenes_.end(), name) == scenes_.end()) scenes_.push_back(name);
}

std::string MonkeyDriver::FirstError() const {
    std::lock_guard lock(errorMutex_);
    return firstError_;
}

Vec2 MonkeyDriver::PointOnScreen() {
    return {rng_.Range(0.0f, static_cast<float>(Screen::width() - 1)),
            rng_.Range(0.0f, static_cast<float>(Screen::height() - 1))};
}

Vec2 MonkeyDriver::PointOffScreen() {
    Vec2 p = PointOnScreen();
    // Starts from a point on the screen and pushes one coordinate past an edge, leaving the other
    // within range. With a width of 540 and `beyond` 50, x becomes -50 on the left or 590 on the
    // right.
    float beyond = rng_.Range(20.0f, 200.0f);
    switch (rng_.Range(0, 4)) {
        case 0:
            p.x = -beyond;
            break;
        case 1:
            p.x = static_cast<float>(Screen::width()) + beyond;
            break;
        case 2:
            p.y = -beyond;
            break;
        default:
            p.y = static_cast<float>(Screen::height()) + beyond;
            break;
    }
    return p;
}

bool MonkeyDriver::PlayOne(PointerGestures& pointer, std::string& description) {
    int total = 0;
    for (const Weighted& w : kGestures) total += w.weight;
    int pick = rng_.Range(0, total);
    Gesture gesture = kGestures[0].gesture;
    for (const Weighted& w : kGestures) {
        // Walks the table, taking off each weight that the pick passes. A pick of 50 becomes 16
        // after Tap (34) and 4 after DoubleTap (12), which is below 22, so it means Drag.
        if (pick < w.weight) {
            gesture = w.gesture;
            break;
        }
        pick -= w.weight;
    }
    Vec2 from = PointOnScreen();
    switch (gesture) {
        case Gesture::Tap:
            description = "tap at " + At(from);
            return pointer.Tap(from);
        case Gesture::DoubleTap: {
            description = "double tap at " + At(from);
            // Within the multi-click interval: the second press follows after at most two frames.
            return pointer.Tap(from) && pointer.Frames(rng_.Range(0, 3)) && pointer.Tap(from);
        }
        case Gesture::Drag: {
            Vec2 to = PointOnScreen();
            description = "drag from " + At(from) + " to " + At(to);
            return pointer.DragInSteps(from, to, rng_.Range(2, 9));
        }
        case Gesture::LongPress: {
            double seconds = rng_.Range(0.5f, 0.9f);
            description = fmt::format("long press at {} for {:.2f} s", At(from), seconds);
            return pointer.Hold(from, seconds);
        }
        case Gesture::DragOffScreen: {
            Vec2 to = PointOffScreen();
            description = "drag from " + At(from) + " off the screen to " + At(to);
            return pointer.DragInSteps(from, to, rng_.Range(2, 9));
        }
        case Gesture::Background: {
            int frames = rng_.Range(1, 4);
            description = fmt::format("to the background for {} frame(s) and back", frames);
            // The pause is lifted before `running` is looked at, so the engine is not left paused
            // when the application quits meanwhile. The extra frame at the end lets the game run
            // once after its return.
            engine_.SetPaused(true);
            bool running = pointer.Frames(frames);
            engine_.SetPaused(false);
            return running && pointer.Frames(1);
        }
        case Gesture::BackgroundMidDrag: {
            Vec2 to = PointOnScreen();
            description = "drag from " + At(from) + " to " + At(to) + " with a trip to the background";
            Vec2 middle = from + (to - from) * 0.5f;
            // The pointer stays down throughout the pause; the move to the end point and the
            // release come only after the return.
            if (!pointer.Press(from) || !pointer.Move(middle)) return false;
            engine_.SetPaused(true);
            bool running = pointer.Frames(rng_.Range(1, 4));
            engine_.SetPaused(false);
            return running && pointer.Move(to) && pointer.Release();
        }
    }
    return true;
}

PlayOutcome MonkeyDriver::Run(PlayHost& host) {
    // Counts the scene that is already active, which may have loaded before the subscription was
    // made.
    SawScene(engine_.activeScene().name());
    PointerGestures pointer(host);
    // actionsDone_ grows only after an action has passed its checks, so the one that failed is the
    // next: with 4 done, the message names action 5.
    auto failed = [&](const std::string& what, const std::string& why) {
        frames_ = pointer.frames();
        return PlayOutcome::Failed(
            fmt::format("monkey: action {} of {} ({}): {}", actionsDone_ + 1, def_.actions, what, why));
    };
    // Catches errors logged between the driver's construction and this call, such as those of the
    // game's start.
    if (Log::ErrorCount() != errorsAtStart_)
        return failed("before the first action", "an error was logged: " + FirstError());
    for (actionsDone_ = 0; actionsDone_ < def_.actions;) {
        const int64_t frameBefore = Time::frameCount();
        std::string what;
        bool running = pointer.Frames(rng_.Range(0, 3)) && PlayOne(pointer, what);
        SawScene(engine_.activeScene().name());
        // Errors are tested before the quit, so when an action causes both, the report gives the
        // logged error as the reason.
        if (Log::ErrorCount() != errorsAtStart_) return failed(what, "an error was logged: " + FirstError());
        if (!running) return failed(what, "the application quit");
        if (Time::frameCount() <= frameBefore) return failed(what, "no frame ran");
        ++actionsDone_;
    }
    frames_ = pointer.frames();
    return {};
}

std::string MonkeyDriver::Summary() const {
    std::string scenes;
    for (const auto& s : scenes_) scenes += (scenes.empty() ? "" : ", ") + s;
    return fmt::format("monkey: seed {}, {} actions, {} frames, scenes seen: {}, open popups: {}", def_.seed,
                       actionsDone_, frames_, scenes.empty() ? "none" : scenes,
                       PlayHooks::Get().OpenPopups());
}

}  // namespace engine
