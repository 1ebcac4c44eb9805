/*
 * Takes the advert manager through creation, Init and calls made before Init, over simulated
 * services. Creation alone starts analytics and gives the manager the shared remote-config record.
 * Init is a separate, later step that records consent, releases the attribution events queued
 * until then and creates the advert network. Manager, analytics controller and service are reached
 * through static Instance() calls, so the tests also check that a second manager leaves the first
 * in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/AppsflyerObject.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "game/VeskoSDK/AnalyticsTestWorld.h"
#include "platform/attribution/AttributionClient.h"

using namespace VeskoSDK::Ads;
using platform::attribution::AttributionClient;
using Runtime::AdManager;
using Runtime::AnalyticController;
using Runtime::FirebaseServices::RemoteConfig;

namespace {

class AdManagerTest : public AdvertLayerTest {};

TEST_F(AdManagerTest, CreationStartsAnalyticsAndReadsTheRecord) {
    auto* ads = MakeAdvertLayer();
    EXPECT_EQ(AdManager::Instance(), ads);
    auto* service = Core::FirebaseService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(Count("dependency_check"), 1u) << "Init ran";
    // Compares identity, while the next check compares contents: the manager must refer to the
    // service's own record, or it would miss later updates.
    EXPECT_EQ(ads->remoteConfig(), service->GetRemoteConfig<RemoteConfig>());
    EXPECT_EQ(*ads->remoteConfig(), RemoteConfig{}) << "the built-in defaults until a fetch";
    EXPECT_EQ(service->onRemoteConfigUpdate.Count(), 2u) << "the controller's handler, then the manager's";
    EXPECT_FALSE(ads->IsInit());
    EXPECT_FALSE(ads->GdprSuccess());
}

TEST_F(AdManagerTest, ReadersSeeFetchedValuesOnceTheUpdateHasRun) {
    // Written before the layer exists, so the simulated fetch finds it. The value is text here and
    // reaches the record as the number 45.5.
    data.Write("remote_config.json", R"({"values": {"inter_ad_capping_time": "45.5"}})");
    auto* ads = MakeAdvertLayer();
    auto* service = Core::FirebaseService::Instance();
    float seenByLaterSubscriber = 0;
    // Starts as true so that the false expected below can only come from the handler having run.
    bool successSeenByLaterSubscriber = true;
    // Subscribed after the controller's and the manager's handlers, so it sees the values they
    // have applied. The success flag turns true only after the update, which makes it a sound
    // condition to wait on.
    service->onRemoteConfigUpdate.Subscribe([&] {
        seenByLaterSubscriber = ads->remoteConfig()->inter_ad_capping_time;
        successSeenByLaterSubscriber = service->IsFetchSuccess();
    });
    RunUntil([&] { return service->IsFetchSuccess(); });
    EXPECT_FLOAT_EQ(seenByLaterSubscriber, 45.5f);
    EXPECT_FALSE(successSeenByLaterSubscriber);
    EXPECT_EQ(ads->remoteConfig(), AnalyticController::Instance()->RemoteConfig())
        << "one record for everyone";
}

TEST_F(AdManagerTest, TheAdvertLayerSurvivesSceneLoads) {
    engine.RegisterScene("Other", [] {});
    auto* ads = MakeAdvertLayer();
    engine.LoadScene("Other");
    Frames(2);
    EXPECT_EQ(AdManager::Instance(), ads);
    EXPECT_EQ(ads->sceneObject()->scene(), &engine.persistentScene());
}

TEST_F(AdManagerTest, ASecondManagerRemovesItsOwnObject) {
    auto* first = MakeAdvertLayer();
    auto* second = MakeAdvertLayer();
    // Taken while the object still lives. It turns false once the object is destroyed, whereas
    // `second` must not be used after the next frame.
    engine::Ref<engine::SceneObject> secondObject = second->sceneObject();
    Frames(1);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(AdManager::Instance(), first);
    EXPECT_EQ(Count("dependency_check"), 1u) << "analytics started once";
}

TEST_F(AdManagerTest, InitRunsOnceAndLetsQueuedAttributionThrough) {
    engine::LogCapture capture;
    auto* ads = MakeAdvertLayer();
    ads->TrackMmpEvent("tutorial_completion", {{"af_success", "success"}});  // before consent
    EXPECT_TRUE(AttributionClient::Current().recorder().Records("event").empty());
    ads->Init();
    // The repeated call must neither send the queue again nor attach the service twice; one event
    // and no warnings show that.
    ads->Init();
    EXPECT_TRUE(ads->GdprSuccess());
    auto events = AttributionClient::Current().recorder().Records("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data["name"], "af_tutorial_completion");
    EXPECT_EQ(capture.CountAt(engine::LogLevel::Warning), 0) << "the attribution service was attached once";
}

TEST_F(AdManagerTest, QueuedAttributionWithBrokenTextCannotStopInit) {
    engine::LogCapture capture;
    auto* ads = MakeAdvertLayer();
    // \xC3 opens a two-byte UTF-8 sequence that never ends, and \xFF cannot occur in UTF-8 at all.
    // The JSON library throws by default when it writes such text, so each bad byte has to become
    // U+FFFD, the bytes EF BF BD, before that.
    ads->TrackMmpEvent("level\xC3", {{"name", "\xFFwater"}});
    // A sound event queued behind the broken one shows that the rest of the queue still goes out,
    // in order.
    ads->TrackMmpEvent("tutorial_completion", {{"af_success", "success"}});
    ads->Init();
    auto events = AttributionClient::Current().recorder().Records("event");
    ASSERT_EQ(events.size(), 2u) << "every queued call went out";
    EXPECT_EQ(events[0].data["name"], "af_level\xEF\xBF\xBD");
    EXPECT_EQ(events[0].data["values"], nlohmann::ordered_json::parse(R"([["name", "\ufffdwater"]])"));
    EXPECT_EQ(events[1].data["name"], "af_tutorial_completion");
    EXPECT_NE(ads->mainAdMediation(), nullptr) << "Init went on to create the advert network";
}

TEST_F(AdManagerTest, BeforeInitEveryAdvertAnswersNotReadyWithoutCrashing) {
    auto* ads = MakeAdvertLayer();
    Frames(10);
    int interFailed = 0, interShown = 0, rewardCalls = 0;
    ads->ShowInterstitial([&] { ++interShown; }, [&] { ++interFailed; }, "Tea Break", true);
    EXPECT_EQ(interFailed, 1) << "the fail continuation runs at once";
    // Both continuations raise the same counter because neither may run.
    ads->ShowReward([&] { ++rewardCalls; }, [&] { ++rewardCalls; }, "hint_popup", "hint_watch_ads");
    EXPECT_EQ(NoticeCount(), 1u) << "not ready: the notice";
    // Gives a late callback a full second to show itself before the counters are read again.
    Frames(60);
    EXPECT_EQ(interShown, 0);
    EXPECT_EQ(rewardCalls, 0) << "a rewarded advert that is not ready runs neither continuation";
    EXPECT_FALSE(ads->IsInit() || ads->GdprSuccess());
    EXPECT_EQ(ads->mainAdMediation(), nullptr);
    EXPECT_FALSE(ads->CanShowInterAds() || ads->IsInterstitialReady() || ads->IsRewardReady() ||
                 ads->BannerIsShow() || ads->IsMrecShowing() || ads->IsMrecReady() || ads->IsAoaReady() ||
                 ads->CanShowAoaResume());
}

}  // namespace
