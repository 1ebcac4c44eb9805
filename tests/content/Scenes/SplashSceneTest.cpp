// The shipped launch: a fresh install through the splash (the consent form answered by the headless
// default) into the main scene with one advert layer and thirty reminders; and the splash and the
// no-internet notice at every portrait shape: parts apart, inside the screen, texts in their boxes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "content/Support/SceneShot.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "platform/notifications/LocalNotifications.h"

namespace {

using namespace engine;

// The member is built before the constructor body runs, so the temporary data folder is in place
// before the resource cache is emptied.
struct FreshFolder {
    FreshFolder() { Resources::ClearCache(); }
    TempDataFolder data;
};

// One window size in pixels; the name becomes the suffix of the test's name.
struct Shape {
    const char* name;
    int width, height;
};

// Corners 0 and 2 are used as a diagonal. Min and max put them in order, so the result has no
// negative size even if the projection flips an axis.
Rect OnScreen(const RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    Vec2 a = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[0]);
    Vec2 b = RectTransformUtility::WorldToScreenPoint(Camera::main(), corners[2]);
    return Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

// Rectangles that touch, or cross by no more than half a pixel, count as apart. With a ending at
// 100, b starting at 99.6 is not below 99.5 and passes, while b starting at 99 overlaps across.
bool Overlap(Rect a, Rect b) {
    return a.xMin() < b.xMax() - 0.5f && b.xMin() < a.xMax() - 0.5f && a.yMin() < b.yMax() - 0.5f &&
           b.yMin() < a.yMax() - 0.5f;
}

// The half pixel of slack forgives rounding in the projection: against a left edge of 0, an inner
// edge at -0.4 is inside and one at -0.6 is not.
bool Inside(Rect inner, Rect outer) {
    return inner.xMin() >= outer.xMin() - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMin() >= outer.yMin() - 0.5f && inner.yMax() <= outer.yMax() + 0.5f;
}

// Every visible glyph of the active texts under `root` lies in its text's rectangle.
void ExpectTextsInside(SceneObject* root) {
    for (Text* text : root->GetComponentsInChildren<Text>()) {
        if (text->text().empty()) continue;
        Rect r = text->rectTransform()->rect();
        // Glyph corners and the rectangle are both in the text's own units, so they compare
        // without projection; one unit of slack is allowed.
        for (const TextGlyph& g : text->glyphs()) {
            if (!g.isVisible) continue;
            EXPECT_TRUE(g.bottomLeft.x >= r.xMin() - 1 && g.topRight.x <= r.xMax() + 1 &&
                        g.bottomLeft.y >= r.yMin() - 1 && g.topRight.y <= r.yMax() + 1)
                << text->sceneObject()->name() << " \"" << text->text() << "\" leaves its box";
        }
        // The glyph loop cannot notice characters that the layout dropped, because what remains
        // may fit well. Truncation therefore has its own check.
        EXPECT_FALSE(text->layout().truncated) << text->text();
    }
}

// The order of the bases matters: FreshFolder is built first, so the scene is constructed on an
// empty folder and cache, and it is destroyed last, after the scene.
class SplashScene : private FreshFolder, public SceneShot {
  protected:
    SplashScene() : SceneShot("SplashScene") {}
    void TearDown() override {
        // Reachability is static state that outlives the fixture, so it is put back for whichever
        // test runs next in the process.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    // The canvas must exist, since the result of FindRoot is dereferenced. A path that leads to no
    // RectTransform gives null, which callers do not check.
    RectTransform* Splash(const std::string& path) {
        return dynamic_cast<RectTransform*>(world.FindRoot("SplashCanvas")->transform()->Find(path));
    }
    static int Count(Engine& e, const std::string& name) {
        int n = 0;
        for (SceneObject* o : e.AllObjects()) n += o->name() == name;
        return n;
    }
};

TEST_F(SplashScene, AFreshInstallReachesTheBoardWithOneAdvertLayerAndThirtyReminders) {
    EXPECT_EQ(content::FirstScene(), "SplashScene");
    HeadlessBackend backend(world, HeadlessDef{});
    // At most 1200 frames, left early once the main scene is active. A launch that stalls then
    // fails on the assertion below instead of hanging.
    for (int i = 0; i < 20 * 60 && world.activeScene().name() != "MainScene"; ++i) backend.StepFrame();
    ASSERT_EQ(world.activeScene().name(), "MainScene");
    // These frames give the splash time to fade. Its canvas is looked up again at the end of the
    // test, so it has to outlive the change of active scene.
    for (int i = 0; i < 30; ++i) backend.StepFrame();
    EXPECT_EQ(Count(world, "VeskoSDK"), 1) << "the main scene keeps the splash's advert layer";
    EXPECT_EQ(Count(world, "Canvas"), 1);
    auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->GdprSuccess());
    EXPECT_TRUE(ServiceContainer::Global().Get<Tolvarin::Manager::GameManager>()->EndWaitFirebaseRemote());
    EXPECT_EQ(platform::notifications::LocalNotifications::Current().scheduled().size(), 30u);
    EXPECT_FALSE(Splash("LoadingHolder")->sceneObject()->activeSelf()) << "faded out after the handover";
}

// WithParamInterface adds the parameter without a second testing::Test base, which the fixture
// already brings in.
class SplashAtShape : public SplashScene, public ::testing::WithParamInterface<Shape> {};

TEST_P(SplashAtShape, PartsKeepApartInsideTheScreen) {
    HeadlessBackend backend(world, HeadlessDef{.width = GetParam().width, .height = GetParam().height});
    for (int i = 0; i < 90; ++i) backend.StepFrame();
    // The type is qualified because inside a fixture plain Rect finds SceneShot's lookup by path.
    const engine::Rect screen{0, 0, static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::height())};
    std::vector<std::string> parts{"LoadingHolder/Logo", "LoadingHolder/Title", "LoadingHolder/Tagline",
                                   "LoadingHolder/Bar", "LoadingHolder/Percent"};
    // The inner loop starts after i, so five parts give ten pairs, each compared once.
    for (size_t i = 0; i < parts.size(); ++i) {
        engine::Rect r = OnScreen(Splash(parts[i]));
        EXPECT_TRUE(Inside(r, screen)) << parts[i];
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(r, OnScreen(Splash(parts[j])))) << parts[i] << " / " << parts[j];
    }
    ExpectTextsInside(world.FindRoot("SplashCanvas"));
}

class NoticeAtShape : private FreshFolder, public SceneShot, public ::testing::WithParamInterface<Shape> {
  protected:
    NoticeAtShape() : SceneShot("MainScene") {}
    void TearDown() override {
        // This also covers a fatal assertion in the middle of the test, which returns before the
        // test's own switch back to online.
        Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
};

TEST_P(NoticeAtShape, TheNoticeFitsTheScreenAndCountsAsAnOpenPopup) {
    HeadlessBackend backend(world, HeadlessDef{.width = GetParam().width, .height = GetParam().height});
    for (int i = 0; i < 3; ++i) backend.StepFrame();
    // The scene has run online for three frames, so what opens the notice is the change of state;
    // a single frame must be enough.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    backend.StepFrame();
    auto* notice = Rect("PanelNoInternet/NoInternetNotice");
    ASSERT_TRUE(notice->sceneObject()->activeInHierarchy());
    EXPECT_EQ(
        world.FindRoot("Canvas")->GetComponent<Tolvarin::Runtime::UI::ChildPopupHandler>()->GetChildCount(),
        1);
    const engine::Rect screen{0, 0, static_cast<float>(Screen::width()),
                              static_cast<float>(Screen::height())};
    EXPECT_TRUE(Inside(OnScreen(Rect("PanelNoInternet/NoInternetNotice/Card")), screen));
    auto* ok = Rect("PanelNoInternet/NoInternetNotice/Card/Ok");
    // Measured in the button's own units and not in screen pixels, so the same bound applies at
    // every shape.
    EXPECT_GE(ok->rect().height, 144);
    EXPECT_GE(ok->rect().width, 144);
    ExpectTextsInside(notice->sceneObject());
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    backend.StepFrame();
    EXPECT_FALSE(notice->sceneObject()->activeInHierarchy());
}

// Both suites share these sizes. The ratios can be checked by hand: 540 * 21 / 9 = 1260.
const auto kShapes = ::testing::Values(Shape{"Tall9x21", 540, 1260}, Shape{"Phone9x19_5", 540, 1170},
                                       Shape{"Classic9x16", 540, 960}, Shape{"Tablet3x4", 720, 960});
// GoogleTest accepts only letters, digits and underscores here, and names must be unique in a
// suite, hence "19_5" for 19.5.
const auto kShapeName = [](const ::testing::TestParamInfo<Shape>& p) { return std::string(p.param.name); };
INSTANTIATE_TEST_SUITE_P(Shapes, SplashAtShape, kShapes, kShapeName);
INSTANTIATE_TEST_SUITE_P(Shapes, NoticeAtShape, kShapes, kShapeName);

}  // namespace
