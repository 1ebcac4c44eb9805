// Avoid areas register their world rectangle at the end of the frame they are enabled in and take
// it back when disabled; the MREC gap lifts a rectangle's lower edge by the advert's height.

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidArea.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"
#include "game/Scripts/Runtime/UI/AvoidElement/IgnorBottomMrecArea.h"

namespace {

using Tolvarin::Runtime::UI::AvoidElement::AvoidArea;
using Tolvarin::Runtime::UI::AvoidElement::AvoidAreaHandler;

// Puts the registry on the scene's canvas, where areas created below it find it, and counts its
// increase event. `raised` is declared last and so destroyed first, while the counter its callback
// writes to and the scene still exist.
class AvoidAreaTest : public ::testing::Test {
  protected:
    AvoidAreaTest() {
        handler = scene.canvasRect->sceneObject()->AddComponent<AvoidAreaHandler>();
        raised = handler->OnIncreaseAvoidArea.Subscribe([this] { ++increases; });
    }
    AvoidArea* MakeArea(engine::Transform* parent, bool autoRegister) {
        // Covers the whole setup, so that the area is enabled with autoResigter already at the
        // value asked for.
        engine::ConstructionScope scope;
        auto* rt = engine::RectTransform::Create(
            "Area", parent, engine::RectDef{.anchoredPosition = {100, 0}, .sizeDelta = {50, 20}});
        auto* area = rt->sceneObject()->AddComponent<AvoidArea>();
        area->autoResigter = autoRegister;
        return area;
    }

    uitest::UiTestScene scene;
    AvoidAreaHandler* handler = nullptr;
    int increases = 0;
    engine::ScopedSubscription raised;
};

TEST_F(AvoidAreaTest, RegistersAtTheEndOfTheFrameItIsEnabledInAndRaisesTheEventOnce) {
    scene.Frame();
    AvoidArea* area = MakeArea(scene.canvasRect, true);
    EXPECT_TRUE(handler->AvoidAreas().empty()) << "not at the enable";
    scene.Frame();
    ASSERT_EQ(handler->AvoidAreas().size(), 1u);
    EXPECT_EQ(increases, 1);
    EXPECT_EQ(handler->AvoidAreas()[0], area->WorldRect());
    // Guards the comparison above, which two rectangles of zero size would also pass.
    EXPECT_GT(area->WorldRect().width, 0);
    EXPECT_EQ(area->Handler(), handler);
}

// The list is not a set. Enabling and one call by hand give two equal entries and two events;
// disabling takes one entry back and leaves the other. Enabling again makes two entries and the
// third event.
TEST_F(AvoidAreaTest, EachRegistrationListsTheRectangleAndOneDisableTakesOneBack) {
    AvoidArea* area = MakeArea(scene.canvasRect, true);
    scene.Frame();
    area->ResigterAvoidArea();
    scene.Frame();
    EXPECT_EQ(handler->AvoidAreas().size(), 2u);
    EXPECT_EQ(increases, 2);
    area->SetEnabled(false);
    EXPECT_EQ(handler->AvoidAreas().size(), 1u);
    EXPECT_EQ(increases, 2) << "a removal raises nothing";
    area->SetEnabled(true);
    scene.Frame();
    EXPECT_EQ(handler->AvoidAreas().size(), 2u);
    EXPECT_EQ(increases, 3) << "every registration raises it";
}

// The flag governs only the registration on enable; a call by hand works without it.
TEST_F(AvoidAreaTest, WithoutAutoRegistrationNothingHappensUntilAsked) {
    AvoidArea* area = MakeArea(scene.canvasRect, false);
    scene.Frame();
    EXPECT_TRUE(handler->AvoidAreas().empty());
    area->ResigterAvoidArea();
    scene.Frame();
    EXPECT_EQ(handler->AvoidAreas().size(), 1u);
}

// "Loose" has no parent, so the search upwards ends without a registry. Switching the area off
// must then cope with a null handler and leave the scene's registry alone.
TEST_F(AvoidAreaTest, AnAreaWithoutARegistryAboveItRegistersNowhere) {
    auto* loose = engine::RectTransform::Create("Loose", nullptr);
    AvoidArea* area = MakeArea(loose, true);
    scene.Frame();
    EXPECT_EQ(area->Handler(), nullptr);
    area->sceneObject()->SetActive(false);
    EXPECT_TRUE(handler->AvoidAreas().empty());
}

// Tries both ways of switching off before the frame ends: disabling the component, then
// deactivating its object. Either must cancel the registration that is waiting.
TEST_F(AvoidAreaTest, AnAreaSwitchedOffInTheFrameItWasSwitchedOnNeverRegisters) {
    AvoidArea* area = MakeArea(scene.canvasRect, true);
    area->SetEnabled(false);
    scene.Frame();
    EXPECT_TRUE(handler->AvoidAreas().empty());
    area->SetEnabled(true);
    area->sceneObject()->SetActive(false);
    scene.Frame();
    EXPECT_TRUE(handler->AvoidAreas().empty());
    // An empty list could also come from adding and taking back; no event shows that nothing was
    // ever added.
    EXPECT_EQ(increases, 0);
}

// 4.0001 is a different float from 4, so that call removes nothing: there is no tolerance. Of the
// two equal rectangles the first goes, leaving the one ending in 5 in front; removing the last
// would leave it behind.
TEST_F(AvoidAreaTest, RemoveTakesTheFirstExactlyEqualRectangle) {
    handler->Add({1, 2, 3, 4});
    handler->Add({1, 2, 3, 5});
    handler->Add({1, 2, 3, 4});
    handler->Remove({1, 2, 3, 4.0001f});
    EXPECT_EQ(handler->AvoidAreas().size(), 3u);
    handler->Remove({1, 2, 3, 4});
    EXPECT_EQ(handler->AvoidAreas(), (std::vector<engine::Rect>{{1, 2, 3, 5}, {1, 2, 3, 4}}));
}

// A dp is one pixel at 160 dpi, so 250 dp at 320 dpi is 250 * 320 / 160 = 500 pixels. Dividing by
// the canvas scale turns pixels into canvas units: a scale of 2 would give 250.
TEST_F(AvoidAreaTest, TheMrecGapLiftsTheLowerEdgeByTheAdvertsHeightInPixels) {
    engine::Screen::SetDpi(320);
    // Brings the canvas up to date before its scale is read, since the expected offset is worked
    // out from that scale.
    engine::Canvas::ForceUpdateCanvases();
    const float scale = scene.canvas->scaleFactor();
    ASSERT_GT(scale, 0);
    auto* rt = engine::RectTransform::Create("Gap", scene.canvasRect, engine::RectDef::Stretch(12, 30, 0, 0));
    rt->sceneObject()->AddComponent<IgnorBottomMrecArea>();
    EXPECT_EQ(rt->offsetMin(), engine::Vec2(12, 500 / scale))
        << "250 dp at 320 dpi is 500 pixels, in canvas units; the left offset kept";
}

}  // namespace
