/*
 * A routine samples the frame rate while a separate overlay callback draws it, and the two share
 * only `count`. Sampling starts once in Start, whereas the drawing subscription follows enable and
 * disable.
 */
#include "game/Scripts/Utils/FpsCounter.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/DebugOverlay.h"

namespace {

constexpr engine::Rect kBox{5, 5, 200, 50};
constexpr engine::Color kBoxColor = engine::Color::Hex(0xbdbdbd, 0.85f);

}  // namespace

std::string FpsCounter::Text(float count) {
    return fmt::format("FPS: {}", std::lround(count));
}

void FpsCounter::Start() {
    StartRoutine(Count());
}

void FpsCounter::OnEnable() {
    gui_ = engine::DebugOverlay::onGUI().Subscribe([this] { OnGUI(); });
}

void FpsCounter::OnDisable() {
    gui_.Reset();
}

void FpsCounter::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F3)) engine::DebugOverlay::Toggle();
}

engine::Routine FpsCounter::Count() {
    const engine::WaitForSecondsRealtime wait{kInterval};
    for (;;) {
        const float delta = engine::Time::unscaledDeltaTime();
        // A frame of 0.02 s gives 50; a zero frame would divide by zero, so the last value stays.
        if (delta > 0) count = 1 / delta;
        co_await wait;
    }
}

void FpsCounter::OnGUI() {
    // The box goes first so that the text lands on top of it.
    engine::DebugOverlay::Box(kBox, kBoxColor);
    engine::DebugOverlay::Label({kBox.x + 12, kBox.y, kBox.width - 12, kBox.height}, Text(count),
                                engine::Color::Black(), 28);
}
