// The second advert network's SDK stand-in on a stepped clock: initialisation and its adapters, the
// three answers of a load, a full-screen advert's events with the app's pause around them, a banner
// view's click that leaves the app for a moment, the thread events come on, and the shared record.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneObject.h"
#include "platform/StandInTestWorld.h"
#include "platform/admob/AdmobSdk.h"
#include "platform/mediation/MediationSdk.h"

using namespace platform::admob;
using Lines = std::vector<std::string>;

namespace {

// The application's pause messages, as a game sees them.
struct PauseProbe : engine::Component {
    using Component::Component;
    // Must be set before the first pause message, because the handler writes through it without a
    // check; ProbePauses does so right after adding the component.
    Lines* lines = nullptr;
    void OnApplicationPause(bool paused) override { lines->push_back(paused ? "pause" : "resume"); }
};

// The pause probe and the advert handlers append to the same list, so a test can compare the order
// of the app's pause messages with that of the advert's events, which two separate lists could not
// show.
class AdmobSdkTest : public StandInTest {
  protected:
    AdmobSdk& sdk() { return AdmobSdk::Current(); }
    // The thread choice is made before Initialize. The single frame is enough for the
    // initialisation to finish, and the ASSERT ends just this helper when it has not: the calling
    // test goes on.
    void Initialised(bool eventsOnMain = true) {
        sdk().SetRaiseAdEventsOnMainThread(eventsOnMain);
        sdk().Initialize([](const InitializationStatus&) {});
        Frames(1);
        ASSERT_TRUE(sdk().IsInitialized());
    }
    void ProbePauses() {
        auto* probe = engine::SceneObject::Create("PauseProbe");
        probe->AddComponent<PauseProbe>()->lines = &lines;
    }
    // Loads an app-open advert and returns what the callback answered.
    struct Answer {
        std::shared_ptr<FullScreenAd> ad;
        std::optional<AdError> error;
        bool answered = false;
    };
    // The answer is held by a shared pointer that the callback also owns, so a callback that comes
    // after this method has returned still writes to live memory. Exactly one frame is waited for,
    // so a slower load would come back with `answered` false.
    Answer LoadAppOpen() {
        auto answer = std::make_shared<Answer>();
        sdk().LoadAppOpenAd("aoa", AdRequest{},
                            [answer](std::shared_ptr<FullScreenAd> ad, std::optional<AdError> e) {
                                *answer = {std::move(ad), std::move(e), true};
                            });
        EXPECT_FALSE(answer->answered) << "never inside the call";
        Frames(1);
        return *answer;
    }
    // Call this before Show, or the first events are missed. The handlers write to the fixture's
    // `lines`, and their subscriptions are kept in `subs` until the fixture is destroyed.
    void Watch(FullScreenAd& ad) {
        subs.emplace_back(ad.OnAdFullScreenContentOpened.Subscribe([this] { lines.push_back("opened"); }));
        subs.emplace_back(ad.OnAdImpressionRecorded.Subscribe([this] { lines.push_back("impression"); }));
        subs.emplace_back(ad.OnAdPaid.Subscribe([this](const AdValue& v) {
            lines.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
        }));
        subs.emplace_back(ad.OnAdClicked.Subscribe([this] { lines.push_back("clicked"); }));
        subs.emplace_back(ad.OnAdFullScreenContentClosed.Subscribe([this] { lines.push_back("closed"); }));
        subs.emplace_back(ad.OnAdFullScreenContentFailed.Subscribe([this](const AdError& e) {
            lines.push_back("failed " + std::to_string(static_cast<int>(e.code)));
        }));
    }

    Lines lines;
    // Declared after `lines`, so it is destroyed before the list its handlers write to, and both
    // go before the base class's engine.
    std::vector<engine::ScopedSubscription> subs;
};

TEST_F(AdmobSdkTest, InitialisationCompletesOnTheWorkerWithTheScriptedAdapters) {
    // Written before the first sdk() call, since the settings are read when the client is first
    // used.
    data.Write("ads_simulation.json", R"({"admob": {"adapters": [{"name": "NetX", "ready": true},
        {"name": "NetY", "ready": false}], "native": {"anything": "the native view reads"}}})");
    std::optional<InitializationStatus> status;
    // Starts as true, so the check for false below passes just when the callback ran and saw
    // another thread.
    bool onMain = true;
    // A load before initialisation fails with the internal error.
    std::optional<AdError> early;
    sdk().LoadInterstitialAd("inter", {}, [&](auto, std::optional<AdError> e) { early = e; });
    sdk().Initialize([&](const InitializationStatus& s) {
        status = s;
        onMain = engine::MainThread::IsMainThread();
    });
    EXPECT_FALSE(status) << "never inside the call";
    Frames(1);
    ASSERT_TRUE(status);
    EXPECT_FALSE(onMain);
    EXPECT_EQ(status->size(), 2u);
    EXPECT_EQ(status->at("NetX").initializationState, AdapterState::Ready);
    EXPECT_EQ(status->at("NetY").initializationState, AdapterState::NotReady);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->code, ErrorCode::Internal);
}

TEST_F(AdmobSdkTest, ALoadAnswersWithAnAdvertAnErrorOrNeither) {
    // Each load uses up the next script entry, so entry i belongs to case i below. "neither" makes
    // the callback come with a null advert and no error.
    data.Write(
        "ads_simulation.json",
        R"({"admob": {"app_open": {"fill_script": ["fill", "no_fill", "neither", "network_error", "timeout"]}}})");
    Initialised();
    struct Case {
        bool ad;
        std::optional<ErrorCode> error;
    };
    const std::vector<Case> cases = {{true, std::nullopt},
                                     {false, ErrorCode::NoFill},
                                     {false, std::nullopt},
                                     {false, ErrorCode::NetworkError},
                                     {false, ErrorCode::Timeout}};
    for (size_t i = 0; i < cases.size(); ++i) {
        const Answer a = LoadAppOpen();
        // Tells a "neither" answer, where the callback came with nothing in it, from a callback
        // that did not come at all.
        ASSERT_TRUE(a.answered) << i;
        EXPECT_EQ(a.ad != nullptr, cases[i].ad) << i;
        EXPECT_EQ(a.error ? std::optional(a.error->code) : std::nullopt, cases[i].error) << i;
    }
    // The one "neither" entry is recorded as an empty load; the three errors are not counted under
    // that name.
    EXPECT_EQ(sdk().recorder().Records("ad_load_empty").size(), 1u);
}

TEST_F(AdmobSdkTest, AShownAdvertPausesTheAppPaysInMicrosAndResumesItBeforeItCloses) {
    // Paid events count in millionths: 0.012345 * 1,000,000 = 12345, the value in the expected
    // "paid" line. The duration of 1 s is 60 frames.
    data.Write("ads_simulation.json",
               R"({"mode": "headless", "admob": {"app_open": {"revenue": 0.012345, "duration_s": 1}}})");
    ProbePauses();
    Initialised();
    auto ad = LoadAppOpen().ad;
    ASSERT_TRUE(ad);
    EXPECT_TRUE(ad->CanShowAd());
    EXPECT_NE(ad->GetResponseInfo().ToString().find(ad->GetResponseInfo().responseId), std::string::npos);
    Watch(*ad);
    ad->Show();
    EXPECT_FALSE(ad->CanShowAd()) << "used up by the show";
    // Show has its effect in the next frame, so the advert counts as showing from here.
    Frames(1);
    EXPECT_TRUE(sdk().IsFullScreenAdShowing());
    Frames(60);
    EXPECT_FALSE(sdk().IsFullScreenAdShowing());
    // The pause comes before "opened" and the resume before "closed", so a game's close handler
    // already runs in a resumed app.
    EXPECT_EQ(lines, (Lines{"pause", "opened", "impression", "paid 12345 USD", "resume", "closed"}));
    // Shown once: a second show fails without pausing anything.
    lines.clear();
    // The advert was used up by the first show, so this one answers with the reuse error, and the
    // exact comparison also rules out a "pause" line.
    ad->Show();
    Frames(1);
    EXPECT_EQ(lines, (Lines{"failed " + std::to_string(static_cast<int>(ErrorCode::AdReused))}));
    // A destroyed advert raises nothing more.
    auto other = LoadAppOpen().ad;
    Watch(*other);
    lines.clear();
    // Destroying comes before showing here: not even a "failed" event may follow, unlike the
    // second show above.
    other->Destroy();
    other->Show();
    Frames(2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(AdmobSdkTest, EventsComeOnTheWorkerUntilAskedForTheMainThread) {
    for (bool onMain : {false, true}) {
        // Set on every round, because Initialised is skipped once the SDK is running; the second
        // round therefore shows that the choice can still be changed after initialisation.
        sdk().SetRaiseAdEventsOnMainThread(onMain);
        if (!sdk().IsInitialized()) Initialised(onMain);
        // Starts as the opposite of what is expected, so a callback that does not come fails the
        // check: with onMain false it starts true and has to be turned to false.
        bool sawMain = !onMain;
        sdk().LoadInterstitialAd("inter", {},
                                 [&](auto, auto) { sawMain = engine::MainThread::IsMainThread(); });
        Frames(1);
        EXPECT_EQ(sawMain, onMain);
    }
}

TEST_F(AdmobSdkTest, AClickOnABannerViewLeavesTheAppForTheScriptedMoment) {
    data.Write("ads_simulation.json",
               R"({"mode": "headless", "admob": {"banner": {"leave_app_on_click_s": 0.5}}})");
    ProbePauses();
    Initialised();
    auto view = sdk().CreateBannerView("banner", AdSize::Banner(), AdPosition::Bottom);
    subs.emplace_back(view->OnBannerAdLoaded.Subscribe([this] { lines.push_back("loaded"); }));
    subs.emplace_back(view->OnAdPaid.Subscribe(
        [this](const AdValue& v) { lines.push_back("paid " + std::to_string(v.valueMicros)); }));
    subs.emplace_back(view->OnAdClicked.Subscribe([this] { lines.push_back("clicked"); }));
    subs.emplace_back(view->OnAdFullScreenContentOpened.Subscribe([this] { lines.push_back("opened"); }));
    subs.emplace_back(view->OnAdFullScreenContentClosed.Subscribe([this] { lines.push_back("closed"); }));
    // The banner's revenue is not in the file, so the 500 micros below, 0.0005 of the currency
    // unit, are the built-in value. The payment comes in the same frame as the load, with no
    // separate show call.
    view->LoadAd({});
    Frames(1);
    EXPECT_TRUE(view->state().loaded);
    EXPECT_EQ(lines, (Lines{"loaded", "paid 500"}));
    lines.clear();
    sdk().ClickBannerView(*view);
    // Here "opened" comes before the pause, the reverse of a full-screen advert.
    Frames(2);
    EXPECT_EQ(lines, (Lines{"clicked", "opened", "pause"}));
    EXPECT_TRUE(engine.paused());
    // 30 frames are the scripted 0.5 s. They must pass although the engine is paused, otherwise
    // the app would not come back.
    Frames(30);
    EXPECT_FALSE(engine.paused());
    EXPECT_EQ(lines, (Lines{"clicked", "opened", "pause", "resume", "closed"}));
}

TEST_F(AdmobSdkTest, BothNetworksRecordIntoOneAdsFile) {
    data.Write("ads.jsonl", "{\"seq\": 0}\n");  // the previous run's
    // The mediation network goes first, so its record must still be at the front of the file after
    // the second network has joined; a second network that started the file afresh would put
    // "admob" there.
    platform::mediation::MediationSdk::Current().InitializeSdk();
    Initialised();
    Frames(1);
    std::vector<std::string> sdks;
    for (const auto& line : data.ReadLines(AdmobSdk::kLogFileName)) sdks.push_back(line["sdk"]);
    EXPECT_EQ(sdks.front(), "mediation");
    EXPECT_NE(std::find(sdks.begin(), sdks.end(), "admob"), sdks.end());
    // One line is the seeded one from the previous run. Moving the file aside again when the
    // second network starts would put this run's records in its place.
    EXPECT_EQ(data.ReadLines("ads.previous.jsonl").size(), 1u) << "the file was moved aside once";
}

}  // namespace
