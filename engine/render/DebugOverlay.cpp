/*
 * Queues box and label commands in the current engine's State and hands them out through Collect.
 * Collect empties the queue before raising onGUI, so commands queued outside that event are
 * discarded, and then moves the result out.
 */
#include "engine/render/DebugOverlay.h"

#include <utility>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct State {
    bool shown = false;
    Event<> onGUI;
    std::vector<DebugOverlay::Command> commands;
};

State& S() {
    return Engine::Current().slots().Get<State>();
}

}  // namespace

bool DebugOverlay::shown() {
    return S().shown;
}

void DebugOverlay::SetShown(bool shown) {
    S().shown = shown;
}

void DebugOverlay::Toggle() {
    S().shown = !S().shown;
}

Event<>& DebugOverlay::onGUI() {
    return S().onGUI;
}

void DebugOverlay::Box(Rect pixels, Color color) {
    S().commands.push_back({pixels, color, {}, 0});
}

void DebugOverlay::Label(Rect pixels, std::string text, Color color, int pixelSize) {
    // A command with empty text means a filled box, so an empty label must not get into the queue.
    if (text.empty() || pixelSize <= 0) return;
    S().commands.push_back({pixels, color, std::move(text), pixelSize});
}

std::vector<DebugOverlay::Command> DebugOverlay::Collect() {
    State& s = S();
    s.commands.clear();
    if (s.shown) s.onGUI.Invoke();
    return std::exchange(s.commands, {});
}

}  // namespace engine
