// The banner and the MREC through the advert manager, on the main network's simulated SDK: the
// state stack as popups open and close (with MRECs on and off), what the SDK was asked and what is
// visible, the state kept before the network exists, the dp conversions and the notifications.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "game/VeskoSDK/Ads/Runtime/AdServices/AdmobService/AdmobControllerVesko.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/admob/AdmobSdk.h"
#include "platform/mediation/MediationSdk.h"

using VeskoSDK::Ads::Runtime::AnalyticController;

namespace {

using platform::mediation::ViewPosition;

// Fixture for the banner and MREC tests. Making the layer and starting the network are separate
// steps, so that a test can ask for views before the network exists.
class BannerAndMrecTest : public AdvertLayerTest {
  protected:
    // A 1080 x 1920 screen at 480 dpi: 3 pixels a dp.
    void SetUp() override {
        AdvertLayerTest::SetUp();
        // At 480 dpi, three times the base of 160, this screen is 360 x 640 dp. The 300 x 250 dp
        // MREC at the bottom centre then has its corner at (360 - 300) / 2 = 30 and 640 - 250 =
        // 390, the numbers used throughout.
        engine::Screen::SetResolution(1080, 1920);
        engine::Screen::SetDpi(480);
        data.Write("ads_simulation.json", R"({"mode": "headless"})");
    }
    AdManager* Layer() {
        auto* ads = MakeAdvertLayer();
        // Positions in dp are worked out from the size taken here, so a test must not ask for an
        // MREC before this frame.
        Frames(1);  // Start: the screen size is taken
        return ads;
    }
    void StartNetwork(AdManager* ads) {
        ads->Init();
        RunUntil([&] { return ads->IsInit(); });
        // Initialised does not yet mean loaded. Waiting for both views keeps their creation and
        // loading out of the calls a test records afterwards.
        RunUntil([&] { return sdk().BannerState("banner").loaded && sdk().MRecState("mrec").loaded; });
    }
    static platform::mediation::MediationSdk& sdk() { return platform::mediation::MediationSdk::Current(); }
    // The current end of the record list, to be passed to ViewCalls later as the place to start
    // from.
    static size_t RecordCount() { return sdk().recorder().Records().size(); }
    // The banner and MREC calls the SDK received from record `from` on, as "<format> <op>[ <where>]".
    static std::vector<std::string> ViewCalls(size_t from) {
        // Reads the records by index from the given one on and keeps only the two view formats, so
        // full-screen adverts loading in between do not disturb the expected lists.
        std::vector<std::string> calls;
        auto records = sdk().recorder().Records();
        for (size_t i = from; i < records.size(); ++i) {
            const auto& d = records[i].data;
            // Records without a format give an empty text here and are skipped by the next line,
            // where a plain lookup would not do.
            const std::string format = d.value("format", "");
            if (format != "banner" && format != "mrec") continue;
            std::string call = format + " " + records[i].op;
            if (d.contains("position")) call += " " + d["position"].get<std::string>();
            // Only a move to a custom place carries coordinates, and x and y come as a pair, so
            // testing for x is enough.
            if (d.contains("x"))
                call += " " + std::to_string(d["x"].get<int>()) + "," + std::to_string(d["y"].get<int>());
            calls.push_back(call);
        }
        return calls;
    }
    // Changes the live remote setting, so it applies to the next call on the manager and not to an
    // MREC already shown.
    static void SetMrecs(bool on) { AnalyticController::Instance()->RemoteConfig()->mrecs_ad_on = on; }
};

// One sequence of steps with the exact list of SDK calls it should cause, and the visibility and
// stack depth it should end with.
struct StackCase {
    const char* name;
    bool mrecsOn;
    std::vector<std::function<void(VeskoSDK::Ads::Runtime::AdManager&)>> steps;
    std::vector<std::string> calls;
    bool bannerVisible, mrecVisible;
    size_t stackSize;
};

using M = VeskoSDK::Ads::Runtime::AdManager;
// The three things popups do to the manager, named for the moment in the game, so that the step
// lists below read as a story.
const auto kPopupOpens = [](M& m) { m.ShowBottomMrec(); };
const auto kPanelHides = [](M& m) { m.HideMrec(); };
const auto kCloses = [](M& m) { m.UndoMrecState(); };

// Each open or hide adds a record to the stack and each close takes one off; the MREC returns if
// the record below shows it, and the banner returns when none is left.
TEST_F(BannerAndMrecTest, PopupsSwapTheBannerForTheMrecAndGiveItBackInNestedOrder) {
    // In the nested case opening makes the depth 1 and hiding makes it 2. The first close goes
    // back to 1 and shows the MREC again by its dp coordinates, the second reaches 0 and brings
    // back the banner. With MRECs off the stack moves in the same way, but nothing is sent to show
    // or move the MREC.
    const std::vector<StackCase> cases = {
        {"settings opens and closes over the board",
         true,
         {kPopupOpens, kCloses},
         {"mrec move bottom_center", "mrec show", "banner hide", "mrec hide", "banner show"},
         true,
         false,
         0},
        {"the same with MRECs off",
         false,
         {kPopupOpens, kCloses},
         {"banner hide", "mrec hide", "banner show"},
         true,
         false,
         0},
        {"two popup cycles with MRECs off keep bringing the banner back",
         false,
         {kPopupOpens, kCloses, kPopupOpens, kCloses},
         {"banner hide", "mrec hide", "banner show", "banner hide", "mrec hide", "banner show"},
         true,
         false,
         0},
        {"the no-internet panel hides the MREC inside settings, then both close",
         true,
         {kPopupOpens, kPanelHides, kCloses, kCloses},
         {"mrec move bottom_center", "mrec show", "banner hide", "mrec hide", "mrec show",
          "mrec move custom 30,390", "mrec hide", "banner show"},
         true,
         false,
         0},
        {"the panel closed, settings still open: the MREC is back at its place",
         true,
         {kPopupOpens, kPanelHides, kCloses},
         {"mrec move bottom_center", "mrec show", "banner hide", "mrec hide", "mrec show",
          "mrec move custom 30,390"},
         false,
         true,
         1},
        {"an undo on an empty stack hides the MREC and leaves one hidden record",
         true,
         {kCloses},
         {"mrec hide"},
         true,
         false,
         1},
        {"a second undo pops it and shows the banner",
         true,
         {kCloses, kCloses},
         {"mrec hide", "mrec hide", "banner show"},
         true,
         false,
         0},
    };
    auto* ads = Layer();
    StartNetwork(ads);
    // All cases run on one layer and one network, so each has to be brought back to the same start
    // before its steps.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the board: MREC hidden, empty stack, banner shown.
        SetMrecs(true);
        ads->ResetMrec();
        // The case's own switch is set only after the reset, which runs with MRECs on whatever the
        // case before left behind.
        SetMrecs(c.mrecsOn);
        ads->ShowNormalBanner();
        // Stops here if the start is wrong, since the expected calls assume a visible banner.
        ASSERT_TRUE(sdk().BannerState("banner").visible);
        // Taken after the reset, so the hide and show calls made to get back to the board are not
        // part of the comparison.
        const size_t from = RecordCount();
        for (const auto& step : c.steps) step(*ads);
        Frames(2);
        EXPECT_EQ(ViewCalls(from), c.calls);
        EXPECT_EQ(sdk().BannerState("banner").visible, c.bannerVisible);
        EXPECT_EQ(sdk().MRecState("mrec").visible, c.mrecVisible);
        // The manager's own idea of the state is checked beside the SDK's, because the two could
        // drift apart without either looking wrong alone.
        EXPECT_EQ(ads->BannerIsShow(), c.bannerVisible);
        EXPECT_EQ(ads->IsMrecShowing(), c.mrecVisible);
        EXPECT_EQ(ads->mrecDataStack().size(), c.stackSize);
    }
}

TEST_F(BannerAndMrecTest, TheBottomCentrePositionIsInDpFromTheTopLeft) {
    auto* ads = Layer();
    StartNetwork(ads);
    ads->ShowBottomMrec();
    EXPECT_TRUE(ads->IsMrecShowing());
    EXPECT_EQ(ads->currentMrecData().dpiPos, std::make_pair(30, 390));
    // The first show uses the SDK's named position; the coordinates are only kept in the record,
    // for a later return.
    EXPECT_EQ(sdk().MRecState("mrec").position, ViewPosition::BottomCenter);
    ads->HideMrec();
    EXPECT_FALSE(ads->IsMrecShowing());
    // Takes off the hidden record and shows the one below it, this time by coordinates, so the SDK
    // reports a custom position at the same spot.
    ads->UndoMrecState();
    EXPECT_TRUE(ads->IsMrecShowing());
    const auto view = sdk().MRecState("mrec");
    EXPECT_EQ(view.position, ViewPosition::Custom);
    EXPECT_EQ(view.x, 30);
    EXPECT_EQ(view.y, 390);
    // A point in pixels, y from the bottom: the MREC is centred on it.
    ads->ShowMrec(engine::Vec2{540, 960});
    // 540 and 960 pixels are 180 and 320 dp. Measured from the top, y is 640 - 320 = 320, and
    // taking off half the MREC's size gives the corner (30, 195).
    EXPECT_EQ(ads->currentMrecData().dpiPos, std::make_pair(180 - 150, 320 - 125));
}

TEST_F(BannerAndMrecTest, TheSecondNetworksPositionsGiveTheSameDpPositions) {
    using platform::admob::AdPosition;
    struct Case {
        AdPosition position;
        bool shown;
        std::pair<int, int> dpiPos;
        const char* moved;  // the second network's MREC view
    };
    // Only Bottom and Top are accepted; the other two must be refused with one error in the log
    // and no change to the state.
    const std::vector<Case> cases = {{AdPosition::Bottom, true, {30, 390}, "bottom"},
                                     {AdPosition::Top, true, {30, 250}, "top"},
                                     {AdPosition::Center, false, {0, 0}, nullptr},
                                     {AdPosition::TopLeft, false, {0, 0}, nullptr}};
    auto* ads = Layer();
    StartNetwork(ads);
    // This form of ShowMrec moves the second network's own view, so that view has to exist before
    // the loop.
    ads->backfillMediation()->LoadMrec();
    for (const Case& c : cases) {
        engine::LogCapture capture;
        // Compared as a difference, so the check does not depend on what is already on the stack.
        const size_t depth = ads->mrecDataStack().size();
        ads->ShowMrec(c.position);
        EXPECT_EQ(ads->IsMrecShowing(), c.shown);
        EXPECT_EQ(ads->mrecDataStack().size(), depth + (c.shown ? 1 : 0)) << "nothing pushed when refused";
        if (c.shown) {
            EXPECT_EQ(ads->currentMrecData().dpiPos, c.dpiPos);
            const auto state = ads->backfillMediation()->mrecView()->state();
            EXPECT_TRUE(state.visible);
            auto moves = platform::admob::AdmobSdk::Current().recorder().Records("move");
            // Must be an assert: calling back() on an empty list is undefined.
            ASSERT_FALSE(moves.empty());
            EXPECT_EQ(moves.back().data["position"], c.moved);
            // Takes off the record this case pushed. Otherwise the MREC would still be showing
            // when the refused positions expect it not to be.
            ads->UndoMrecState();
        } else {
            EXPECT_EQ(capture.CountAt(engine::LogLevel::Error), 1);
        }
    }
}

// The factor is dpi / 160, so 420 dpi gives 2.625 and 100 dp become 262.5 pixels. Zero, negative,
// NaN and infinite densities fall back to 160, a factor of 1, so nothing is divided by zero.
TEST_F(BannerAndMrecTest, DensityConversionsTakeAnUnusableDpiAs160AndClampHugeValues) {
    struct Case {
        float dpi, dp, px;
    };
    for (const Case& c : {Case{480, 250, 750}, Case{160, 250, 250}, Case{0, 250, 250}, Case{-320, 250, 250},
                          Case{std::numeric_limits<float>::quiet_NaN(), 250, 250},
                          Case{std::numeric_limits<float>::infinity(), 250, 250}, Case{420, 100, 262.5f}}) {
        SCOPED_TRACE(c.dpi);
        engine::Screen::SetDpi(c.dpi);
        EXPECT_FLOAT_EQ(AdManager::ConvertDpToPixel(c.dp), c.px);
        EXPECT_FLOAT_EQ(AdManager::ConvertPixelsToDp(c.px), c.dp);
    }
    // Back to 3 pixels a dp after the odd densities, since the results below are worked out with
    // it.
    engine::Screen::SetDpi(480);
    // The y axis is turned over: 0 pixels from the bottom is 1920 from the top, which is 640 dp.
    EXPECT_EQ(AdManager::ScreenToDPI(540, 0), std::make_pair(180, 640));
    // Turned over, the huge negative y becomes a huge positive one, so both ends clamp to the same
    // limit. The clamp matters because converting a float beyond the range of int is undefined.
    EXPECT_EQ(AdManager::ScreenToDPI(1e30f, -1e30f), std::make_pair(1000000000, 1000000000));
    // NaN becomes 0 by rule, while y is truly 0, as 1920 pixels from the bottom is the top edge.
    EXPECT_EQ(AdManager::ScreenToDPI(std::numeric_limits<float>::quiet_NaN(), 1920), std::make_pair(0, 0));
}

// What the game asks for before the network exists, and the state that must hold both then and
// after start-up.
struct BeforeNetworkCase {
    const char* name;
    std::function<void(M&)> before;
    bool bannerVisible, mrecVisible;
    size_t stackSize;
};

class StateBeforeTheNetworkTest : public BannerAndMrecTest,
                                  public ::testing::WithParamInterface<BeforeNetworkCase> {};

TEST_P(StateBeforeTheNetworkTest, IsKeptAndAppliedOnceTheNetworkHasInitialised) {
    const auto& c = GetParam();
    auto* ads = Layer();
    c.before(*ads);
    // First the manager alone: it has to answer from its kept state while there is no view to ask.
    EXPECT_EQ(ads->BannerIsShow(), c.bannerVisible);
    EXPECT_EQ(ads->IsMrecShowing(), c.mrecVisible);
    EXPECT_EQ(ads->mrecDataStack().size(), c.stackSize);
    StartNetwork(ads);
    Frames(2);
    // The same expectations again, now against the SDK, which received nothing from the test
    // itself after the network started.
    EXPECT_EQ(sdk().BannerState("banner").visible, c.bannerVisible);
    const auto mrec = sdk().MRecState("mrec");
    EXPECT_EQ(mrec.visible, c.mrecVisible);
    if (c.mrecVisible) {
        // The kept MREC is placed by its stored coordinates, as when a popup closes over another
        // one.
        EXPECT_EQ(mrec.x, 30);
        EXPECT_EQ(mrec.y, 390);
    }
    // Applying the kept state must not push it a second time, or one close would no longer bring
    // the banner back.
    EXPECT_EQ(ads->mrecDataStack().size(), c.stackSize);
}

// The last row guards the other direction: loading the views must not make either of them visible
// by itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateBeforeTheNetworkTest,
    ::testing::Values(BeforeNetworkCase{"BoardBanner", [](M& m) { m.ShowNormalBanner(); }, true, false, 0},
                      BeforeNetworkCase{"PopupOpenOverTheBoard",
                                        [](M& m) {
                                            m.ShowNormalBanner();
                                            m.ShowBottomMrec();
                                        },
                                        false, true, 1},
                      BeforeNetworkCase{"PopupOpenedAndClosed",
                                        [](M& m) {
                                            m.ShowNormalBanner();
                                            m.ShowBottomMrec();
                                            m.UndoMrecState();
                                        },
                                        true, false, 0},
                      BeforeNetworkCase{"NothingAsked", [](M&) {}, false, false, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(BannerAndMrecTest, SwitchesAndNotifications) {
    auto* ads = Layer();
    StartNetwork(ads);
    // Creation as the game asks for it.
    const auto banner = sdk().BannerState("banner");
    EXPECT_EQ(banner.position, ViewPosition::TopCenter)
        << "the config's default; the game sets bottom centre";
    // The width is in pixels and equals the full screen width set in SetUp.
    EXPECT_FLOAT_EQ(banner.width, 1080);
    EXPECT_EQ(sdk().MRecState("mrec").position, ViewPosition::BottomCenter);
    EXPECT_TRUE(ads->IsMrecReady());

    // These notifications are already there although this test has not yet asked for a banner or
    // an MREC, so they come from starting and loading alone.
    const auto names = EventNames();
    for (const char* name : {"mrecs_request", "mrecs_request_success", "bannerads_show"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    for (const auto& e : Events()) {
        if (e.name == "mrecs_request") {
            // Must be an assert, because the next line reads the first parameter. Only its name is
            // checked, not its value.
            ASSERT_EQ(e.parameters.size(), 1u);
            EXPECT_EQ(e.parameters[0].name, "connection");
        }
        if (e.name == "bannerads_show") {
            EXPECT_EQ(e.parameters, Texts({{"empty", "empty"}}));
        }
    }
    const auto attribution = AttributionNames();
    for (const char* name : {"af_banner_displayed", "af_mrec_displayed"})
        EXPECT_NE(std::find(attribution.begin(), attribution.end(), name), attribution.end()) << name;

    // banner_ad_on off: nothing is shown and the state stays as it was.
    AnalyticController::Instance()->RemoteConfig()->banner_ad_on = false;
    // The banner was hidden until now, so with the switch off both the manager and the SDK must
    // still report it hidden.
    ads->ShowNormalBanner();
    Frames(1);
    EXPECT_FALSE(ads->BannerIsShow());
    EXPECT_FALSE(sdk().BannerState("banner").visible);
}

TEST_F(BannerAndMrecTest, InTheWindowTheViewsArePlaceholderBoxesAndATapIsAnAdvertClick) {
    // Zero latency and a fill rate of 1 make both views load at once and without chance, so no
    // wait or retry gets into the checks.
    data.Write("ads_simulation.json", R"({"mode": "window", "mediation": {"init_latency_s": 0,
        "banner": {"fill_rate": 1, "load_latency_s": 0}, "mrec": {"fill_rate": 1, "load_latency_s": 0}}})");
    auto* ads = Layer();
    // Set before the network starts, because the banner is created with this position during
    // start-up.
    ads->_applovinConfig.bannerPosition = ViewPosition::BottomCenter;  // as the game sets it
    StartNetwork(ads);
    // Finds a placeholder's box under the root of that name and gives null when the root or the
    // box is missing, so it serves to check for absence as well. It is called again after each
    // change instead of keeping a pointer to a box that may be gone.
    auto box = [&](const char* root) -> engine::RectTransform* {
        auto* object = engine.FindRoot(root);
        auto* t = object ? object->transform()->Find("Panel/Box") : nullptr;
        return t ? dynamic_cast<engine::RectTransform*>(t) : nullptr;
    };
    Frames(1);
    EXPECT_EQ(box("BannerPlaceholder"), nullptr) << "not shown yet";
    ads->ShowNormalBanner();
    Frames(1);
    auto* banner = box("BannerPlaceholder");
    ASSERT_NE(banner, nullptr);
    // 50 dp at 3 pixels a dp, along the bottom edge, as wide as the screen.
    const engine::Vec2 centre = engine::RectTransformUtility::ScreenCenter(banner, nullptr);
    EXPECT_NEAR(centre.x, 540, 1);
    // 50 dp are 150 pixels, so the middle of a banner lying on the bottom edge is 75 pixels up.
    EXPECT_NEAR(centre.y, 75, 1) << "from the bottom";

    Frames(30);
    // Press and release are put in separate frames, so that the input system sees a full click;
    // the frames after it let the click reach the manager.
    engine::Input::InjectPointer(centre, true);
    Frames(1);
    engine::Input::InjectPointer(centre, false);
    Frames(3);
    const auto names = EventNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "bannerads_click"), names.end());
    // The tolerance covers the few frames between the click and this check: 0.1 s is six frames.
    EXPECT_NEAR(ads->lastTimeShowFullScreenAd(), ads->timerInGame(), 0.1f) << "a banner click stamps";
    // The click counts as a full-screen advert just shown, so the next one is held back by its
    // capping.
    EXPECT_FALSE(ads->CanShowFullScreenAd());

    // A popup: the MREC's 300 x 250 dp box at the bottom centre replaces the banner.
    ads->ShowBottomMrec();
    Frames(1);
    EXPECT_EQ(box("BannerPlaceholder"), nullptr);
    auto* mrec = box("MrecPlaceholder");
    ASSERT_NE(mrec, nullptr);
    const engine::Vec2 mrecCentre = engine::RectTransformUtility::ScreenCenter(mrec, nullptr);
    EXPECT_NEAR(mrecCentre.x, 540, 1);
    // 250 dp are 750 pixels, so the middle of the box is 375 pixels from the bottom.
    EXPECT_NEAR(mrecCentre.y, 375, 1);
    // The only popup closes, the stack is empty again, and the two boxes change places within a
    // frame.
    ads->UndoMrecState();
    Frames(1);
    EXPECT_EQ(box("MrecPlaceholder"), nullptr);
    EXPECT_NE(box("BannerPlaceholder"), nullptr);
}

}  // namespace
