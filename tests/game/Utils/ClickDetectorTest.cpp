#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/events/Collider2D.h"
#include "game/Scripts/Utils/ClickDetector.h"

using namespace engine;

namespace {

// A world object at the origin (the screen centre) with a collider and a tap detector.
class ClickDetectorTest : public ::testing::Test {
  protected:
    ClickDetectorTest() {
        auto* obj = SceneObject::Create("Piece");
        obj->AddComponent<BoxCollider2D>(Vec2{1, 1});
        detector = obj->AddComponent<ClickDetector>();
        detector->clickEvent.Subscribe([this] { ++clicks; });
    }

    uitest::UiTestScene scene;
    ClickDetector* detector = nullptr;
    int clicks = 0;
    const Vec2 centre{270, 585};
};

struct TapCase {
    const char* name;
    float offsetPixels;  // where the release is, right of the press
    float seconds;       // from the press to the release
    int frames;          // the release comes at the last of this many equal frames
    float timeScale;
    bool click;
};
void PrintTo(const TapCase& c, std::ostream* os) {
    *os << c.name;
}

class ClickDetectorTap : public ClickDetectorTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ClickDetectorTap, ClicksOnlyOnAShortStillTap) {
    const TapCase& c = GetParam();
    Time::SetTimeScale(c.timeScale);
    scene.Frame();
    Input::InjectPointer(centre, true);
    scene.world.Step(1.0f / 60);
    float step = c.seconds / static_cast<float>(c.frames);
    for (int i = 1; i < c.frames; ++i) scene.world.Step(step);
    Input::InjectPointer(centre + Vec2{c.offsetPixels, 0}, false);
    scene.world.Step(step);
    EXPECT_EQ(clicks, c.click ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Taps, ClickDetectorTap,
                         ::testing::Values(TapCase{"StillAndAtOnce", 0, 0, 1, 1, true},
                                           TapCase{"StillForExactlyTheLimit", 0, 0.1f, 1, 1, true},
                                           TapCase{"StillForSixFramesOfASixtieth", 0, 0.1f, 6, 1, true},
                                           TapCase{"HeldTooLong", 0, 0.11f, 1, 1, false},
                                           TapCase{"MovedOnePixel", 1, 0, 1, 1, false},
                                           TapCase{"MovedWithinTheLimit", 0.04f, 0, 1, 1, true},
                                           TapCase{"HeldLongWhileGameTimeStandsStill", 0, 0.3f, 1, 0, true}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(ClickDetectorTest, APressOverTheUiIsNoClick) {
    scene.AddImage("Cover", RectDef::Stretch());
    scene.PointerFrame(centre, true);
    scene.PointerFrame(centre, false);
    EXPECT_EQ(clicks, 0);
}

// The event system already keeps collider presses back while the UI is under the pointer; the
// detector's own test must hold as well, so a press it is handed there leaves its last press alone.
TEST_F(ClickDetectorTest, APressHandedOverTheUiKeepsThePreviousPress) {
    scene.AddImage("Cover", RectDef::Stretch());
    scene.PointerFrame(centre, false);
    for (int i = 0; i < 30; ++i) scene.Frame();
    detector->OnMouseDown();
    EXPECT_EQ(detector->clickTime, 0);
    EXPECT_EQ(detector->clickPos, (Vec3{}));
    detector->OnMouseUp();
    EXPECT_EQ(clicks, 0);
}

}  // namespace
