/*
 * Drives the static time-scale stack of TimeController and reads the result back from the engine's
 * Time. The steps of the first test build on one another, so their order matters; the second test
 * checks that the stack does not outlive an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "game/Scripts/Utils/Brasko/TimeController.h"

namespace {

using Brasko::TimeController;

TEST(TimeControllerTest, UndoRestoresTheScalesInReverseOrderThenOne) {
    engine::Engine world;
    engine::Time::SetTimeScale(0.8f);
    struct Step {
        const char* what;
        // The lambdas capture nothing, so they convert to plain function pointers.
        void (*act)();
        float scale;
    };
    const Step steps[] = {
        {"push 0.5", [] { TimeController::UpdateTimeScale(0.5f); }, 0.5f},
        {"push 0", [] { TimeController::UpdateTimeScale(0); }, 0},
        {"undo", [] { TimeController::UndoTimeScale(); }, 0.5f},
        {"undo", [] { TimeController::UndoTimeScale(); }, 0.8f},
        {"undo with nothing left", [] { TimeController::UndoTimeScale(); }, 1},
        {"push 2", [] { TimeController::UpdateTimeScale(2); }, 2},
        {"reset to 0.25", [] { TimeController::ResetToDefault(0.25f); }, 0.25f},
        {"undo after the reset", [] { TimeController::UndoTimeScale(); }, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), s.scale);
    }
    EXPECT_EQ(TimeController::Depth(), 0);
}

TEST(TimeControllerTest, EachEngineStartsWithAnEmptyStack) {
    {
        engine::Engine first;
        // Left without an undo, so the stack still holds an entry when the first engine is
        // destroyed.
        TimeController::UpdateTimeScale(0.5f);
    }
    engine::Engine second;
    EXPECT_EQ(TimeController::Depth(), 0);
}

}  // namespace
