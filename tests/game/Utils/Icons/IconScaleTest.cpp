/*
 * Drives the two icon animations with fixed steps and samples the transform at chosen times.
 * Objects are created inactive, configured, and then activated, since enabling is what starts an
 * animation from its beginning. Linear easing in the pulse tests makes the expected scales simple
 * fractions of a half-second leg.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/Icons/IconScale.h"
#include "game/Scripts/Utils/Icons/IconSwipe.h"

using namespace engine;

namespace {

constexpr float kStep = 0.05f;

// Adding a half rounds to the nearest whole step: 0.25 s gives 5 steps, and a quotient that lands
// just under 19 still gives 19 instead of being cut to 18.
void Seconds(Engine& world, float s) {
    for (int i = static_cast<int>(s / kStep + 0.5f); i > 0; --i) world.Step(kStep);
}

TEST(IconScaleTest, PulsesBackAndForthForItsLoopsAndRestartsFromTheBeginningWhenEnabledAgain) {
    struct Sample {
        float at;  // seconds since enabling
        float scale;
    };
    struct Case {
        const char* what;
        int loop;
        std::vector<Sample> samples;
    };
    // One leg lasts 0.5 s and loop counts legs, with -1 for no end. At 1.25 s the endless pulse is
    // two and a half legs in, halfway out again, hence 0.5.
    const Case cases[] = {
        {"endless", -1, {{0.25f, 0.5f}, {0.5f, 1}, {0.75f, 0.5f}, {1, 0}, {1.25f, 0.5f}, {5, 0}}},
        {"two legs: out and back, then still", 2, {{0.5f, 1}, {1, 0}, {1.5f, 0}, {3, 0}}},
        {"one leg ends at the end scale", 1, {{0.5f, 1}, {2, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine world;
        auto* object = SceneObject::Create("Icon", nullptr, false);
        auto* pulse = object->AddComponent<IconScale>();
        pulse->loop = c.loop;
        pulse->ease = Ease::Linear;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0) << "starts at beginScale";
        float now = 0;
        for (const Sample& s : c.samples) {
            // Sample times count from enabling, so only the gap since the previous sample is
            // stepped.
            Seconds(world, s.at - now);
            now = s.at;
            EXPECT_NEAR(object->transform()->localScale().x, s.scale, 1e-3f) << "at " << s.at;
        }
    }
}

TEST(IconScaleTest, DisablingStopsWhereItStands) {
    Engine world;
    auto* object = SceneObject::Create("Icon", nullptr, false);
    object->AddComponent<IconScale>()->ease = Ease::Linear;
    object->SetActive(true);
    Seconds(world, 0.25f);
    object->SetActive(false);
    Seconds(world, 0.5f);
    EXPECT_NEAR(object->transform()->localScale().x, 0.5f, 1e-3f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 0);
}

TEST(IconSwipeTest, SwipesToTheMirrorXInOneSecondAndStartsOver) {
    Engine world;
    auto* object = SceneObject::Create("Hand", nullptr, false);
    object->transform()->SetLocalPosition({40, 7, 0});
    object->AddComponent<IconSwipe>();
    object->SetActive(true);
    // From 40 towards -40: at 0.95 s it is nearly across, and at 1.05 s it is just into the second
    // swipe, near 40 again.
    Seconds(world, 0.95f);
    EXPECT_LT(object->transform()->localPosition().x, -30);
    Seconds(world, 0.1f);
    EXPECT_GT(object->transform()->localPosition().x, 30) << "started over";
    EXPECT_FLOAT_EQ(object->transform()->localPosition().y, 7);
    object->SetActive(false);
    Seconds(world, 0.3f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(object->transform()->localPosition().x, 40) << "back at its authored place";
}

}  // namespace
