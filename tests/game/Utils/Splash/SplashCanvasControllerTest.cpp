// The launch on a stepped clock of 1/64 s (so the 0.25 s waits land on frames): fakes say when the
// advert layer, remote config and the app-open advert become ready, and each case checks when the
// cap rises, when the remote-config wait ends, how often the app-open advert is asked for and when
// the main scene may activate. Times are seconds since the controller's first frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceGlobalSettingSO.h"
#include "game/Scripts/Utils/Splash/SplashCanvasController.h"
#include "game/Support/TempDataFolder.h"
#include "game/Support/TestGameManagerTemplate.h"

namespace {

using namespace engine;
using Tolvarin::Manager::GameManager;

// A power of two, so adding up frames stays exact: 0.25 s is 16 steps, and the expected times can
// be compared within 1e-6.
constexpr float kDt = 1.0f / 64;
// Far beyond the 25 s that a run may last. As a ready time it keeps a fake at false throughout; as
// an expected time it tells ExpectAt that the event must not happen.
constexpr double kNever = 1e9;

// The first group drives the fakes and the stored launch count, the second holds the expected
// results. When showAoaCalls is 0, showAoaAt is not looked at; a null aoaLog means that no "AOA
// ready:" line may appear.
struct LaunchCase {
    const char* name;
    double adsAt = 0, fetchAt = 0, aoaAt = 0;
    bool firstOpenAdOn = true;
    int openGameCount = 1;
    // Expected (kNever: it never happens).
    double cap06At = kNever, endWaitAt = kNever, cap08At = kNever, showAoaAt = kNever;
    int showAoaCalls = 0;
    double allowAt = kNever;  // about: within three frames
    const char* aoaLog = nullptr;
};

void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.name;
}

// An empty optional means the event was not seen during the run.
struct Seen {
    std::optional<double> cap06, cap08, cap1, endWait, allow;
    std::vector<double> showAoa;
    bool passedCap = false;
    bool textAtCap40 = false;
};

class SplashLaunchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Resources::ClearOverrides();
        Resources::ClearCache();
        Resources::Put<AudioClip>("Sounds/BGM",
                                  std::make_shared<AudioClip>("BGM", std::vector<int16_t>(4410 * 2, 100)));
        Resources::SetText("SoundDataSO", R"({"sounds": [{"key": "BGM", "clip": "Sounds/BGM"}]})");
        Resources::SetText("ElementsSO", R"({"elementData": [{"id": 1, "name": "Water"}]})");
        auto setting = std::make_shared<ServiceGlobalSettingSO>();
        setting->gameManagerPref = TestGameManagerTemplate();
        Resources::Put<ServiceSettingSO>("ServiceGlobalSettingSO", setting);
        // The engine is created once the assets are in place, and TearDown destroys it before they
        // are cleared. Holding it in an optional allows both, and lets a test start over with a
        // new world halfway through.
        world.emplace();
        world->RegisterScene("MainScene", [] { SceneObject::Create("MainSceneMarker"); });
    }
    void TearDown() override {
        world.reset();
        Resources::ClearOverrides();
        Resources::ClearCache();
    }

    double Now() const { return Time::timeAsDouble() - t0; }

    // The splash canvas as the content builds it, with or without the icon.
    SplashCanvasController* Build(const LaunchCase& c, bool withIcon = true) {
        // Lasts until the return, so the controller does not wake before its fields, the advert
        // layer and the remote config are filled in.
        ConstructionScope scope;
        auto* canvas = RectTransform::Create("SplashCanvas", nullptr);
        // The canvas has to outlive the change to MainScene, since the fade-out and the tests
        // still use it afterwards.
        SceneObject::DontDestroyOnLoad(canvas->sceneObject());
        canvas->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
        auto* controller = canvas->sceneObject()->AddComponent<SplashCanvasController>();
        auto* holder = RectTransform::Create("LoadingHolder", canvas, RectDef::Stretch());
        holder->sceneObject()->SetActive(false);
        controller->loadingHolder = holder->sceneObject();
        auto* fill = RectTransform::Create("Fill", holder, RectDef{.sizeDelta = {800, 40}});
        controller->imgLoadingFill =
            fill->sceneObject()->AddComponent<Image>(ImageDef{.type = ImageType::Filled});
        if (withIcon)
            controller->_iconRect = RectTransform::Create(
                "Icon", fill,
                RectDef{.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .anchoredPosition = {0, 30}});
        controller->percent =
            RectTransform::Create("Percent", holder, RectDef{})->sceneObject()->AddComponent<Text>();
        // The fakes copy the case but reach the clock and the recorder through the fixture. The
        // 1e-6 lets a fake turn ready on the very frame whose time equals its limit, despite
        // rounding.
        controller->adLayer = {.isInit = [this, c] { return Now() + 1e-6 >= c.adsAt; },
                               .isAoaReady = [this, c] { return Now() + 1e-6 >= c.aoaAt; },
                               .showAoa = [this] { seen.showAoa.push_back(Now()); }};
        controller->remoteConfig = {.isInitAndFetched = [this, c] { return Now() + 1e-6 >= c.fetchAt; },
                                    .firstOpenAdOn = [c] { return c.firstOpenAdOn; }};
        return controller;
    }

    // Runs the launch until the main scene has activated (or 25 s), noting when things happen.
    void Run(SplashCanvasController* controller) {
        world->Step(kDt);  // the controller's Start: the launch begins
        t0 = Time::timeAsDouble();
        GameManager* manager = ServiceContainer::Global().Get<GameManager>();
        float cap = controller->MaxProgress();
        // At most 1600 frames, or 25 s, well past the latest activation expected, about 16.55 s.
        // The marker is created by the MainScene builder, so finding it in the active scene means
        // the scene has activated.
        for (int frame = 0; frame < 25 * 64 && !world->activeScene().Find("MainSceneMarker"); ++frame) {
            world->Step(kDt);
            const double now = Now();
            if (controller->MaxProgress() != cap) {
                cap = controller->MaxProgress();
                // Exact float comparison works because the cap jumps between fixed values; a cap
                // computed or eased towards its value would slip past these tests. Caps are read
                // once per step, so a value replaced within the same step goes unseen.
                if (cap == 0.6f) seen.cap06 = now;
                if (cap == 0.8f) seen.cap08 = now;
                if (cap == 1.0f) seen.cap1 = now;
            }
            if (!seen.endWait && manager->EndWaitFirebaseRemote()) seen.endWait = now;
            // The load operation may still be null in early frames, so it is tested before its
            // flag is read.
            if (!seen.allow && controller->LoadOperation() &&
                controller->LoadOperation()->allowSceneActivation)
                seen.allow = now;
            if (controller->CurrentProgress() > controller->MaxProgress()) seen.passedCap = true;
            // Set again on each frame that the bar rests at 0.4, so it keeps the result of the
            // last such frame and stays false if the bar never rests there.
            if (controller->MaxProgress() == 0.4f && controller->CurrentProgress() == 0.4f)
                seen.textAtCap40 = controller->percent->text() == "Loading 40%";
        }
    }

    TempDataFolder data;
    std::optional<Engine> world;
    LogCapture log;
    double t0 = 0;
    Seen seen;
};

// The ASSERT leaves this helper only. The calling test carries on, so one failed time does not
// hide the others.
void ExpectAt(const std::optional<double>& seen, double expected, const char* what) {
    if (expected >= kNever) {
        EXPECT_FALSE(seen) << what << " happened at " << seen.value_or(-1);
        return;
    }
    ASSERT_TRUE(seen) << what << " never happened";
    EXPECT_NEAR(*seen, expected, 1e-6) << what;
}

class SplashLaunchTable : public SplashLaunchTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(SplashLaunchTable, CapsWaitsAndActivationFollowTheSharedBudget) {
    const LaunchCase& c = GetParam();
    // The launch adds one to the stored count, so one less is saved: for case value 2, 1 is stored
    // and the manager then reports 2. It must be written before the manager is created.
    if (c.openGameCount > 1) SaveStore::Main().Save<int>(GameManager::OpenGameCountKey, c.openGameCount - 1);
    Run(Build(c));
    ASSERT_EQ(ServiceContainer::Global().Get<GameManager>()->OpenGameCount(), c.openGameCount);
    ExpectAt(seen.cap06, c.cap06At, "cap 0.6");
    ExpectAt(seen.endWait, c.endWaitAt, "EndWaitFirebaseRemote");
    ExpectAt(seen.cap08, c.cap08At, "cap 0.8");
    // Has to stop the test on a mismatch, since the element at index 0 is read next.
    ASSERT_EQ(seen.showAoa.size(), static_cast<size_t>(c.showAoaCalls));
    if (c.showAoaCalls == 1) {
        EXPECT_NEAR(seen.showAoa[0], c.showAoaAt, 1e-6);
    }
    ASSERT_TRUE(seen.allow);
    EXPECT_NEAR(*seen.allow, c.allowAt, 3 * kDt);
    EXPECT_FALSE(seen.passedCap) << "the bar never passes its cap";
    EXPECT_NE(world->activeScene().Find("MainSceneMarker"), nullptr) << "the main scene activated";
    if (c.aoaLog)
        EXPECT_TRUE(log.Contains(c.aoaLog));
    else
        EXPECT_FALSE(log.Contains("AOA ready:"));
}

// Offline and SharedBudget both end the advert wait at 15.5 s, although their remote-config waits
// end at 15.5 s and 6 s: the waits draw on one budget instead of adding up. The remote switch
// matters on the first launch only. With it off, launch 1 skips cap 0.8 and the advert, while
// launch 2 runs just like AllReadyFromTheStart.
INSTANTIATE_TEST_SUITE_P(Launches, SplashLaunchTable,
                         ::testing::Values(LaunchCase{"AllReadyFromTheStart", 0, 0, 0, true, 1, 0.25, 0.5,
                                                      0.5, 0.75, 1, 2.5, "AOA ready: True"},
                                           LaunchCase{"Offline", kNever, kNever, kNever, true, 1, 5.25, 15.5,
                                                      15.5, 15.75, 1, 16.55, "AOA ready: False"},
                                           LaunchCase{"FirstLaunchWithoutFirstOpenAd", 0, 0, 0, false, 1,
                                                      0.25, 0.5, kNever, 0, 0, 2.5, nullptr},
                                           LaunchCase{"SecondLaunchWithoutFirstOpenAd", 0, 0, 0, false, 2,
                                                      0.25, 0.5, 0.5, 0.75, 1, 2.5, "AOA ready: True"},
                                           LaunchCase{"SharedBudget", 2.0, 6.0, kNever, true, 1, 2.0, 6.0,
                                                      15.5, 15.75, 1, 16.55, "AOA ready: False"}),
                         [](const ::testing::TestParamInfo<LaunchCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(SplashLaunchTest, TheBarRestsAtFortyPercentUntilTheAdvertLayerIsUp) {
    // With nothing ever ready, the cap stays at 0.4 until 5.25 s, which gives the bar time to
    // reach it and rest.
    LaunchCase offline{"Offline", kNever, kNever, kNever, true, 1};
    Run(Build(offline));
    EXPECT_TRUE(seen.textAtCap40);
}

// Both halves go to the even neighbour: 12.5 becomes 12 and 13.5 becomes 14. Rounding halves up
// would give 13 for the first.
TEST_F(SplashLaunchTest, TheTextRoundsHalfToEven) {
    for (auto [progress, text] :
         {std::pair{0.125f, "Loading 12%"}, std::pair{0.135f, "Loading 14%"}, std::pair{0.4f, "Loading 40%"},
          std::pair{1.0f, "Loading 100%"}, std::pair{0.0f, "Loading 0%"}})
        EXPECT_EQ(SplashCanvasController::LoadingText(progress), text) << progress;
}

TEST_F(SplashLaunchTest, TheIconRidesTheFillAndAMissingIconChangesNothing) {
    LaunchCase ready{"AllReadyFromTheStart", 0, 0, 0, true, 1};
    SplashCanvasController* controller = Build(ready);
    world->Step(kDt);
    // One second in, the bar is still moving, as activation comes at about 2.5 s. The icon's x is
    // the fill's width of 800 times the progress, so a progress of 0.5 would put it at 400.
    for (int i = 0; i < 64; ++i) world->Step(kDt);
    const float progress = controller->CurrentProgress();
    EXPECT_GT(progress, 0.3f);
    EXPECT_FLOAT_EQ(controller->imgLoadingFill->fillAmount(), progress);
    EXPECT_FLOAT_EQ(controller->_iconRect->anchoredPosition().x, 800 * progress);
    EXPECT_FLOAT_EQ(controller->_iconRect->anchoredPosition().y, 30) << "the icon keeps its height";

    // Replaces the world within the same test, so the controller from above must not be used
    // again. The recorder is cleared by hand, while Run sets t0 anew. The framework's own TearDown
    // then matches this second SetUp.
    TearDown();
    SetUp();
    seen = {};
    Run(Build(ready, /*withIcon=*/false));
    ExpectAt(seen.cap08, 0.5, "cap 0.8 without an icon");
    ASSERT_TRUE(seen.allow);
    EXPECT_NEAR(*seen.allow, 2.5, 3 * kDt);
}

TEST_F(SplashLaunchTest, AfterTheHandOverTheCanvasFadesOutAndHidesItsHolder) {
    LaunchCase ready{"AllReadyFromTheStart", 0, 0, 0, true, 1};
    SplashCanvasController* controller = Build(ready);
    Run(controller);
    FadeGroup* group = controller->GetComponent<FadeGroup>();
    // Run stops on the frame where the main scene is found, so the fade has barely begun. The 32
    // steps below are half a second, by which time it must be complete and the holder inactive.
    EXPECT_GT(group->alpha(), 0.5f) << "the fade-out starts with the activation";
    EXPECT_TRUE(controller->loadingHolder->activeSelf());
    for (int i = 0; i < 32; ++i) world->Step(kDt);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(controller->loadingHolder->activeSelf());
}

}  // namespace
