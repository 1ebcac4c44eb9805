// The punch-shake on a stepped clock: still through its delay, moving while it punches, at rest
// afterwards, per loop; on unscaled time only when asked; stopped and reset when disabled.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/Utils/Brasko/ShakeIcon.h"

using namespace engine;
using Brasko::ShakeIcon;

namespace {

constexpr float kStep = 0.05f;

struct Window {
    float from, to;  // seconds after enabling
};

struct Case {
    const char* what;
    // 0 plays the shake once, and 2 plays it twice, each time with the delay before it.
    int loop;
    float delay;
    float timeScale;
    bool unscaled;
    std::vector<Window> moving;  // the icon moves inside these and rests outside them
};

// At rest the rotation is 0 and the scale 1. Either one being off counts as moving, and the small
// tolerances absorb float error.
bool Moving(const Transform* t) {
    return std::fabs(t->localRotation()) > 1e-3f || std::fabs(t->localScale().x - 1) > 1e-4f;
}

TEST(ShakeIconTest, RestsThroughItsDelayPunchesForItsDurationAndStopsAfterItsLoops) {
    const Case cases[] = {
        {"the defaults: after 2 s it shakes for 1 s, once", 0, 2, 1, false, {{2, 3}}},
        {"two loops repeat the delay too", 2, 1, 1, false, {{1, 2}, {3, 4}}},
        {"game time at scale 0 stands still", 0, 2, 0, false, {}},
        {"unscaled time runs at scale 0", 0, 2, 0, true, {{2, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine world;
        Time::SetTimeScale(c.timeScale);
        // Created inactive so that the settings are in place before activation starts the
        // automatic play.
        auto* object = SceneObject::Create("Icon", nullptr, false);
        auto* shake = object->AddComponent<ShakeIcon>();
        shake->autoPlay = true;
        shake->loop = c.loop;
        shake->delay = c.delay;
        shake->unscaleTime = c.unscaled;
        object->SetActive(true);
        int movingSamples = 0;
        // Seven seconds outlast the last window, which ends at 4 s, so a loop too many would be
        // caught.
        for (int i = 1; i * kStep <= 7; ++i) {
            world.Step(kStep);
            const float t = i * kStep;
            bool inside = false, nearEdge = false;
            for (const Window& w : c.moving) {
                inside |= t > w.from && t < w.to;
                // Samples within about two steps of an edge are skipped, since rounding may shift
                // the start or end by a frame.
                nearEdge |= std::fabs(t - w.from) < 0.11f || std::fabs(t - w.to) < 0.11f;
            }
            if (nearEdge) continue;
            if (!inside) {
                EXPECT_FALSE(Moving(object->transform())) << "at rest at " << t;
            }
            movingSamples += inside && Moving(object->transform());
        }
        if (c.moving.empty()) {
            EXPECT_EQ(movingSamples, 0);
            EXPECT_TRUE(shake->isShaking()) << "still waiting for game time";
        } else {
            // A one-second window keeps about 15 samples after the edges are dropped. More than 10
            // per window are asked for, not all, because a swinging icon passes through its rest
            // pose.
            EXPECT_GT(movingSamples, static_cast<int>(c.moving.size()) * 10) << "shakes through each window";
            EXPECT_FALSE(shake->isShaking()) << "nothing left running";
        }
    }
}

TEST(ShakeIconTest, DisablingStopsTheShakeAndPutsTheIconAtRest) {
    Engine world;
    auto* object = SceneObject::Create("Icon");
    auto* shake = object->AddComponent<ShakeIcon>();
    shake->delay = 0;
    shake->PunchIcon();
    // A quarter of a second, well inside the one-second punch.
    for (int i = 0; i < 5; ++i) world.Step(kStep);
    ASSERT_TRUE(Moving(object->transform()));
    object->SetActive(false);
    // Checked before any further step, so the reset must happen in the disabling itself. The steps
    // below then show that nothing moves the icon again.
    EXPECT_FALSE(Moving(object->transform()));
    EXPECT_FALSE(shake->isShaking());
    for (int i = 0; i < 5; ++i) world.Step(kStep);
    EXPECT_FALSE(Moving(object->transform()));
}

}  // namespace
