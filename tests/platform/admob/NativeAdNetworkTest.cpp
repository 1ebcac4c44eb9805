/*
 * Drives the native advert network through loaders on a stepped clock, from a load to its answer,
 * then to the impression, the payment and the click. A loader reports loads, clicks and
 * impressions, while the payment is raised by the advert itself. An advert earns its impression
 * and its clicks through scene objects registered with it, so registration has to come between
 * loading and either of them. Simulation settings must be written before the network is first
 * used, and each answer needs at least one frame to arrive.
 */
#include "platform/admob/NativeAdNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/events/Collider2D.h"
#include "platform/StandInTestWorld.h"
#include "platform/admob/NativeAdLoader.h"

using namespace platform::admob;
using Lines = std::vector<std::string>;

namespace {

// A loader whose answers are kept as lines ("loaded <headline>", "failed <code>", "clicked",
// "impression") with the adverts it received.
struct LoaderTrace {
    // The handlers capture `this`, so a trace must stay where it was built: a copy or a moved one
    // would leave them writing to the old object.
    explicit LoaderTrace(const std::string& unit) : loader(NativeAdLoader::ForNativeAd(unit)) {
        subs.emplace_back(loader->onNativeAdLoaded.Subscribe([this](std::shared_ptr<NativeAd> ad) {
            // The headline is read before the pointer is moved into `ads` on the next line; the
            // other way round would dereference an empty pointer.
            lines.push_back("loaded " + ad->GetHeadlineText());
            ads.push_back(std::move(ad));
        }));
        subs.emplace_back(loader->onAdFailedToLoad.Subscribe(
            [this](const NativeAdError& e) { lines.push_back("failed " + std::to_string(e.code)); }));
        subs.emplace_back(loader->onNativeAdClicked.Subscribe([this] { lines.push_back("clicked"); }));
        subs.emplace_back(loader->onNativeAdImpression.Subscribe([this] { lines.push_back("impression"); }));
    }
    std::shared_ptr<NativeAdLoader> loader;
    std::vector<engine::ScopedSubscription> subs;
    Lines lines;
    std::vector<std::shared_ptr<NativeAd>> ads;
};

class NativeAdNetworkTest : public StandInTest {
  protected:
    NativeAdNetwork& network() { return NativeAdNetwork::Current(); }
    // Loads one advert of `trace`'s unit and lets the answer come.
    std::shared_ptr<NativeAd> LoadOne(LoaderTrace& trace) {
        // Returns the newest advert the trace holds, which after a failed load would be one from
        // an earlier load. The tests give it a fresh trace, so null there means that this load
        // brought no advert.
        trace.loader->LoadAd();
        Frames(1);
        return trace.ads.empty() ? nullptr : trace.ads.back();
    }
    // An object with a 2 x 2 box collider at world (x, y).
    engine::SceneObject* Target(const char* name, engine::Vec2 at) {
        // The box reaches one unit to each side of its centre. Targets at (0, 0) and (0, 3) cover
        // y from -1 to 1 and from 2 to 4, so a tap on one cannot hit the other.
        auto* object = engine::SceneObject::Create(name);
        object->transform()->SetPosition({at.x, at.y, 0});
        object->AddComponent<engine::BoxCollider2D>(engine::Vec2{2, 2});
        return object;
    }
    // The press and the release get a frame each, so that both states are seen; the release may be
    // at another point, which makes a drag off the object.
    void Tap(engine::Vec2 press, engine::Vec2 release) {
        engine::Input::InjectPointer(press, true);
        Frames(1);
        engine::Input::InjectPointer(release, false);
        Frames(1);
    }
};

TEST_F(NativeAdNetworkTest, EveryLoadAnswersInALaterFrameWithAnAdvertOrItsError) {
    // The script is used up one entry per load: the second to fourth loads give codes 3 (no fill),
    // 2 (network error) and 0 (timeout), and the fifth fills again, so an error does not stop
    // later loads.
    data.Write("ads_simulation.json", R"({"admob": {"native": {
        "fill_script": ["fill", "no_fill", "network_error", "timeout", "fill"], "networks": ["NetN"]}}})");
    LoaderTrace trace("native-1");
    Lines seen;
    for (int i = 0; i < 5; ++i) {
        trace.loader->LoadAd();
        EXPECT_TRUE(trace.lines.empty()) << "answered inside the call";
        Frames(1);
        for (auto& l : trace.lines) seen.push_back(l);
        // Cleared on every round, or the check for an answer inside the call would trip over the
        // previous round's line.
        trace.lines.clear();
    }
    const std::string headline = NativeCreative{}.headline;
    EXPECT_EQ(seen, (Lines{"loaded " + headline, "failed 3", "failed 2", "failed 0", "loaded " + headline}));
    EXPECT_EQ(trace.ads.front()->network(), "NetN");
    EXPECT_EQ(trace.ads.front()->unit(), "native-1");
}

TEST_F(NativeAdNetworkTest, AnEmptyUnitOrNoNetworkFailsTheLoad) {
    struct Case {
        std::string unit;
        bool online;
        std::string expected;
    };
    // The first row is online, so code 1 can come from the empty unit alone, and the second has a
    // valid unit, so code 2 comes from the missing network. An empty `expected` stands for a load
    // that succeeds.
    const Case cases[] = {{"", true, "failed 1"}, {"native-1", false, "failed 2"}, {"native-1", true, ""}};
    for (const Case& c : cases) {
        engine::Application::SetInternetReachability(
            c.online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                     : engine::NetworkReachability::NotReachable);
        LoaderTrace trace(c.unit);
        LoadOne(trace);
        ASSERT_EQ(trace.lines.size(), 1u) << c.unit;
        if (!c.expected.empty())
            EXPECT_EQ(trace.lines[0], c.expected) << c.unit;
        else
            EXPECT_EQ(trace.lines[0].rfind("loaded ", 0), 0u);
    }
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(NativeAdNetworkTest, TheCreativeComesFromTheFileAndMayLackItsOptionalAssets) {
    // An asset named in "missing" is withheld: its text comes back empty and its texture null. The
    // logo and the main image are not named and must still be there.
    data.Write("ads_simulation.json", R"({"admob": {"native": {"creative": {
        "headline": "<b>Bold</b> claim", "advertiser": "Acme", "missing": ["icon", "call_to_action"]}}}})");
    LoaderTrace trace("native-1");
    auto ad = LoadOne(trace);
    ASSERT_TRUE(ad);
    EXPECT_EQ(ad->GetHeadlineText(), "<b>Bold</b> claim");  // handed over as written
    EXPECT_EQ(ad->GetAdvertiserText(), "Acme");
    EXPECT_EQ(ad->GetCallToActionText(), "");
    EXPECT_FALSE(ad->GetIconTexture());
    ASSERT_TRUE(ad->GetAdChoicesLogoTexture());
    ASSERT_TRUE(ad->GetImageTexture());
    EXPECT_EQ(ad->GetAdChoicesLogoTexture()->width(), 64);
}

// Not built on the fixture, because each case needs its own folder and engine: the settings are
// read once per client, so a second file under the same engine would not be seen.
TEST(NativeCreativeTest, ABadCreativeEntryIsLoggedAndItsDefaultKept) {
    struct Case {
        const char* file;
        const char* warning;
    };
    // The three ways to be wrong are a headline declared missing, which is not allowed, a value of
    // the wrong type and a key that is not known.
    const Case cases[] = {
        {R"({"admob": {"native": {"creative": {"missing": ["headline"]}}}})",
         "admob.native.creative.missing"},
        {R"({"admob": {"native": {"creative": {"body": 7}}}})", "admob.native.creative.body"},
        {R"({"admob": {"native": {"creative": {"headlines": "x"}}}})", "admob.native.creative.headlines"},
    };
    for (const Case& c : cases) {
        StandInDataFolder folder;
        folder.Write("ads_simulation.json", c.file);
        engine::Engine world;
        // The capture has to start before Current() is asked for the creative, since the warning
        // is logged while the file is read.
        engine::LogCapture log;
        const NativeCreative& creative = NativeAdNetwork::Current().creative();
        EXPECT_EQ(log.Count(c.warning), 1) << c.file;
        EXPECT_EQ(creative.headline, NativeCreative{}.headline);
        EXPECT_EQ(creative.body, NativeCreative{}.body);
        EXPECT_TRUE(creative.hasIcon);
    }
}

TEST_F(NativeAdNetworkTest, TheImpressionIsCountedOnceWhenARegisteredObjectIsOnScreenThenPaid) {
    // 0.0025 * 1,000,000 gives the 2500 micros expected below.
    data.Write("ads_simulation.json", R"({"admob": {"native": {"revenue": 0.0025}}})");
    LoaderTrace trace("native-1");
    auto ad = LoadOne(trace);
    ASSERT_TRUE(ad);
    std::vector<int64_t> paid;
    auto sub = ad->onPaidEvent.Subscribe([&](const NativeAdValue& v) { paid.push_back(v.valueMicros); });
    Frames(3);
    EXPECT_EQ(trace.lines, Lines{"loaded " + ad->GetHeadlineText()}) << "no impression before registration";

    auto* hidden = engine::SceneObject::Create("Hidden");
    hidden->SetActive(false);
    // An inactive object is accepted, so registering and being on screen are separate conditions;
    // a null object is refused with false.
    EXPECT_TRUE(ad->RegisterHeadlineTextGameObject(hidden));
    EXPECT_FALSE(ad->RegisterIconImageGameObject(nullptr));
    Frames(2);
    EXPECT_TRUE(paid.empty()) << "an object off screen makes no impression";

    hidden->SetActive(true);
    // Five frames leave time for a repeated impression, yet `paid` must hold a single value.
    Frames(5);
    EXPECT_EQ(trace.lines.back(), "impression");
    EXPECT_EQ(paid, std::vector<int64_t>{2500});
    const auto records = network().recorder().Records("ad_paid");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].data["value_micros"], 2500);
    EXPECT_EQ(records[0].thread, "worker");
}

TEST_F(NativeAdNetworkTest, APressAndReleaseOnARegisteredEnabledColliderIsAClick) {
    engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    LoaderTrace trace("native-1");
    auto ad = LoadOne(trace);
    ASSERT_TRUE(ad);
    engine::SceneObject* target = Target("CallToAction", {0, 0});
    ad->RegisterCallToActionGameObject(target);
    Target("NotRegistered", {0, 3});
    // Lets the impression that follows the registration arrive before the lines are cleared, so
    // that just clicks are left to compare.
    Frames(1);
    trace.lines.clear();

    const engine::Vec2 on = engine::Camera::main()->WorldToScreenPoint({0, 0, 0}).xy();
    const engine::Vec2 other = engine::Camera::main()->WorldToScreenPoint({0, 3, 0}).xy();
    struct Case {
        const char* what;
        engine::Vec2 press, release;
        bool colliderEnabled;
        bool clicked;
    };
    const Case cases[] = {
        {"tap on the object", on, on, true, true},
        {"tap on an object not registered", other, other, true, false},
        {"press on it, release elsewhere", on, other, true, false},
        {"tap on its disabled collider", on, on, false, false},
    };
    for (const Case& c : cases) {
        // Set for each case, as the target is shared and the last case switches its collider off.
        target->GetComponent<engine::Collider2D>()->SetEnabled(c.colliderEnabled);
        Tap(c.press, c.release);
        EXPECT_EQ(trace.lines, c.clicked ? Lines{"clicked"} : Lines{}) << c.what;
        trace.lines.clear();
    }
    ad->Destroy();
    // Switched on again after that last case; otherwise the disabled collider, not the destroyed
    // advert, could explain the silence.
    target->GetComponent<engine::Collider2D>()->SetEnabled(true);
    Tap(on, on);
    EXPECT_TRUE(trace.lines.empty()) << "a destroyed advert is not clicked";
    // The asset name follows from the method the object was registered with, not from the object's
    // own name.
    EXPECT_EQ(network().recorder().Records("ad_clicked").front().data["asset"], "call_to_action");
}

}  // namespace
