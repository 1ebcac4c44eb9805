#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiTestScene.h"
#include "game/Scripts/Utils/Detecter/PressDetector.h"

using namespace engine;

namespace {

struct SquashCase {
    const char* name;
    PressDetector::ScaleType scaleType;
    Vec3 squash;  // the press target it must pick
};
void PrintTo(const SquashCase& c, std::ostream* os) {
    *os << c.name;
}

class PressDetectorGesture : public ::testing::TestWithParam<SquashCase> {
  protected:
    void ExpectScale(Vec3 expected, const char* when) {
        Vec3 s = element->localScale();
        EXPECT_NEAR(s.x, expected.x, 1e-4f) << when;
        EXPECT_NEAR(s.y, expected.y, 1e-4f) << when;
        EXPECT_NEAR(s.z, expected.z, 1e-4f) << when;
    }
    void Frames(int n, float delta = 1.0f / 60) {
        for (int i = 0; i < n; ++i) scene.world.Step(delta);
    }

    uitest::UiTestScene scene;
    RectTransform* element = nullptr;
    const Vec2 centre{270, 585};
};

// Presses and releases go through the input and the event system; every step is at time scale 0.
TEST_P(PressDetectorGesture, SquashesOnPressAndSnapsBeforeEachNewMotion) {
    const SquashCase& c = GetParam();
    auto* image = scene.AddImage("Element", RectDef{.sizeDelta = {200, 200}});
    element = image->rectTransform();
    auto* press = image->sceneObject()->AddComponent<PressDetector>();
    press->scaleType = c.scaleType;
    Time::SetTimeScale(0);
    Frames(1);  // its first frame picks the squash

    Input::InjectPointer(centre, true);
    Frames(3);
    ExpectScale(Lerp(Vec3::One(), c.squash, EaseValue(Ease::OutQuad, 0.5f)), "half-way down");
    Frames(3);
    ExpectScale(c.squash, "down after 0.1 s");

    Input::InjectPointer(centre, false);
    Frames(30);
    ExpectScale(Lerp(c.squash, Vec3::One(), EaseValue(Ease::OutElastic, 0.5f)), "half-way up");

    // A second press during the spring: a frame without time shows the snap to the end.
    Input::InjectPointer(centre, true);
    Frames(1, 0);
    ExpectScale(Vec3::One(), "snapped to the end of the spring");
    Frames(6);
    ExpectScale(c.squash, "squashed again");

    // A release during a squash snaps to the squash before springing back.
    Input::InjectPointer(centre, false);
    Frames(1);
    Input::InjectPointer(centre, true);
    Frames(1);
    ExpectScale(Lerp(Vec3::One(), c.squash, EaseValue(Ease::OutQuad, 1.0f / 6)), "one frame into a squash");
    Input::InjectPointer(centre, false);
    Frames(1, 0);
    ExpectScale(c.squash, "snapped to the end of the squash");
}

INSTANTIATE_TEST_SUITE_P(
    ScaleTypes, PressDetectorGesture,
    ::testing::Values(
        SquashCase{"Sweet", PressDetector::ScaleType::Sweet, {1.25f, 0.85f, 1}},
        SquashCase{"Normal", PressDetector::ScaleType::Normal, {1.1f, 1.1f, 1.1f}},
        SquashCase{"AnyOtherValueIsSweet", static_cast<PressDetector::ScaleType>(2), {1.25f, 0.85f, 1}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
