/*
 * Changes the engine's time scale while keeping the earlier values on a stack, so each
 * UpdateTimeScale should be paired with one UndoTimeScale.
 */
#include "game/Scripts/Utils/Brasko/TimeController.h"

#include <stack>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace Brasko {
namespace {

struct Statics {
    std::stack<float> timeScaleStack;
};

std::stack<float>& Stack() {
    return engine::Engine::Current().slots().Get<Statics>().timeScaleStack;
}

}  // namespace

void TimeController::UpdateTimeScale(float timeScale) {
    // The old scale must be read before it is overwritten. From 1, setting 0.5 and then 0 stacks 1
    // and 0.5; two undos restore 0.5 and then 1.
    Stack().push(engine::Time::timeScale());
    engine::Time::SetTimeScale(timeScale);
}

void TimeController::UndoTimeScale() {
    auto& stack = Stack();
    if (stack.empty()) {
        engine::Time::SetTimeScale(1);
        return;
    }
    engine::Time::SetTimeScale(stack.top());
    stack.pop();
}

void TimeController::ResetToDefault(float timeScaleDefault) {
    engine::Time::SetTimeScale(timeScaleDefault);
    Stack() = {};
}

int TimeController::Depth() {
    return static_cast<int>(Stack().size());
}

}  // namespace Brasko
