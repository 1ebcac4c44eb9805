// The HUD buttons' icon animations on a stepped clock: the hint button shakes only while its free
// hints wait, the book icon pulses, and neither moves while the tutorial's hand points at its button.

#include <gtest/gtest.h>

#include <cmath>

#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"
#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Utils/Brasko/ShakeIcon.h"
#include "game/Scripts/Utils/Icons/IconScale.h"

namespace hinttest {
namespace {

using Tolvarin::Runtime::UI::Buttons::CollectionButton;
using Tolvarin::Runtime::UI::Tutorial::TutorialWindow;

// Seconds counted since the last claim of free hints: at the period they wait; at 0 the timer has
// the whole period to go.
constexpr int kWaiting = HintManager::TimeToGiveHint;
constexpr int kJustClaimed = 0;

// What the tutorial's hand points at during a case. None leaves the hand where it was, so it
// relies on the previous case having moved the hand off the buttons.
enum class Pointer { None, HintButton, BookButton };

class HudIconTest : public HintTestWorld {
  protected:
    HudIconTest() {
        // Holds back the components' wake-up until the fixture has set their parts and settings;
        // it ends with the constructor.
        engine::ConstructionScope scope;
        engine::SceneObject* hintObject = ButtonOn("HintButton", scene.canvasRect)->sceneObject();
        hint = hintObject->AddComponent<HintButton>();
        hint->noti = Part("Free", hintObject->transform(), false);
        hint->defaultIcon = Part("Icon", hintObject->transform());
        shake = hintObject->AddComponent<Brasko::ShakeIcon>();
        shake->autoPlay = true;
        shake->loop = -1;
        // Starts disabled despite autoPlay, so a shake seen in a test comes from the button
        // turning it on, not from the fixture.
        shake->SetEnabled(false);
        hint->shakeIcon = shake;

        engine::SceneObject* bookObject = ButtonOn("CollectionButton", scene.canvasRect)->sceneObject();
        book = bookObject->AddComponent<CollectionButton>();
        bookIcon = Part("Icon", bookObject->transform())->transform();
        auto* pulse = bookIcon->sceneObject()->AddComponent<IconScale>();
        pulse->beginScale = engine::Vec3::One();
        pulse->endScale = engine::Vec3::One() * 1.2f;
        book->iconScale = pulse;

        tutorial = engine::SceneObject::Create("Tutorial")->AddComponent<TutorialWindow>();
        hint->tutorialWindow = tutorial;
        book->tutorialWindow = tutorial;
    }

    void PointAt(Pointer p) {
        if (p == Pointer::HintButton) tutorial->PointAt(hint->transform(), {140, 140});
        if (p == Pointer::BookButton) tutorial->PointAt(book->transform(), {140, 140});
    }
    // A shake shows as a turn or a size change, so rest means that rotation is back at 0 and scale
    // at 1, within float tolerance.
    bool HintMoved() const {
        const engine::Transform* t = hint->transform();
        return std::fabs(t->localRotation()) > 1e-3f || std::fabs(t->localScale().x - 1) > 1e-4f;
    }

    HintButton* hint = nullptr;
    Brasko::ShakeIcon* shake = nullptr;
    CollectionButton* book = nullptr;
    engine::Transform* bookIcon = nullptr;
    TutorialWindow* tutorial = nullptr;
};

struct ShakeCase {
    const char* what;
    int timePass;
    Pointer pointer;
    // The gaps around the expected start absorb frame rounding: with a 2 s delay, rest is required
    // before 1.9 s and motion is looked for from 2.1 to 2.9 s, inside the 1 s shake.
    float restsUntil;     // seconds; at rest before
    float movesFrom = 0;  // and moves somewhere between these (none when equal)
    float movesTo = 0;
};

TEST_F(HudIconTest, TheHintButtonShakesOnlyWhileFreeHintsWaitAndTheTutorialPointsElsewhere) {
    // In the third case the timer may take up to 2 s to run out and the 2 s delay follows, so the
    // shake can start as late as about 4 s; the window from 3.1 to 5 s allows for that.
    const ShakeCase cases[] = {
        {"free hints waiting: 2 s still, then a 1 s shake", kWaiting, Pointer::None, 1.9f, 2.1f, 2.9f},
        {"the timer with the whole period to go", kJustClaimed, Pointer::None, 6},
        {"the timer running out within 2 s", kWaiting - 2, Pointer::None, 2.9f, 3.1f, 5},
        {"free hints waiting, the tutorial points at the button", kWaiting, Pointer::HintButton, 6},
        {"free hints waiting, the tutorial points at the book", kWaiting, Pointer::BookButton, 1.9f, 2.1f,
         2.9f},
    };
    // The cases share one fixture, so the end of the loop must claim the hints and move the hand
    // away before the next case begins.
    for (const ShakeCase& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(c.pointer);
        hints->SetTimePass(c.timePass);
        bool movedEarly = false, movedInWindow = false;
        for (int frame = 1; frame <= 6 * 60; ++frame) {
            Frames(1);
            const float t = static_cast<float>(frame) / 60;
            if (t < c.restsUntil) movedEarly |= HintMoved();
            // With both bounds left at 0 no t passes this test; a restsUntil of 6 checks those
            // cases for stillness instead.
            if (t > c.movesFrom && t < c.movesTo) movedInWindow |= HintMoved();
        }
        const bool shakes = c.movesTo > c.movesFrom;
        EXPECT_FALSE(movedEarly);
        EXPECT_EQ(movedInWindow, shakes);
        EXPECT_EQ(shake->isShaking(), shakes) << "an endless shake keeps its next round queued";
        // The player claims the hints: whatever was running stops at rest.
        hints->OnGetFreeHint();
        Frames(1);
        EXPECT_FALSE(shake->isShaking());
        EXPECT_FALSE(HintMoved());
        tutorial->PointAt(scene.canvasRect, {0, 0});  // the hand moves off both buttons
    }
}

TEST_F(HudIconTest, ClaimingTheFreeHintsMidShakePutsTheButtonAtRestAndTheNextWaitStartsAfresh) {
    hints->SetTimePass(kWaiting);
    // 2.5 s falls inside the first shake, which runs from 2 to 3 s.
    Seconds(2.5f);
    ASSERT_TRUE(HintMoved());
    hints->OnGetFreeHint();
    Frames(1);
    EXPECT_FALSE(HintMoved());
    hints->SetTimePass(kWaiting);
    // 1.5 s of a 2 s delay: motion here would mean the delay had carried over from the earlier
    // wait.
    Seconds(1.5f);
    EXPECT_FALSE(HintMoved()) << "a new wait starts with the full delay";
    Seconds(1);
    EXPECT_TRUE(HintMoved());
}

struct PulseCase {
    const char* what;
    Pointer pointer;
    bool pulses;
};

TEST_F(HudIconTest, TheBookIconPulsesExceptWhileTheTutorialPointsAtTheBook) {
    const PulseCase cases[] = {
        {"no tutorial hand", Pointer::None, true},
        {"the hand on the hint button", Pointer::HintButton, true},
        {"the hand on the book", Pointer::BookButton, false},
    };
    for (const PulseCase& c : cases) {
        SCOPED_TRACE(c.what);
        PointAt(c.pointer);
        // Two frames let the button react to the hand before sampling, so the pulse's last change
        // isn't counted.
        Frames(2);
        // Both start outside the pulse's range of 1 to 1.2, so the first sample replaces them.
        float low = 10, high = 0;
        for (int frame = 0; frame < 2 * 60; ++frame) {
            Frames(1);
            low = std::min(low, bookIcon->localScale().x);
            high = std::max(high, bookIcon->localScale().x);
        }
        if (c.pulses) {
            EXPECT_LT(low, 1.05f);
            EXPECT_GT(high, 1.15f);
        } else {
            // Equal extremes over 2 s mean the scale did not change; its value depends on where
            // the pulse stopped.
            EXPECT_FLOAT_EQ(low, high) << "stopped where it stood";
        }
        tutorial->PointAt(scene.canvasRect, {0, 0});
        Frames(1);
    }
}

}  // namespace
}  // namespace hinttest
