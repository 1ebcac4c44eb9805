/*
 * Tests the reload scheduling that AdService gives its controllers, using a fake that counts
 * loads. A failure schedules one reload, whose wait doubles with each attempt up to a limit; when
 * the wait ends, the load is made only if no advert is ready and the controller still exists.
 * Interstitial and rewarded adverts keep separate schedules. Waits run on scaled game time, at 60
 * frames to the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/core/Time.h"
#include "game/VeskoSDK/Ads/Core/AdService.h"
#include "platform/StandInTestWorld.h"

using VeskoSDK::Ads::Core::AdService;

namespace {

// A controller whose loads are counted; the test decides when an advert is ready.
class FakeAdService : public AdService {
  public:
    int interLoads = 0, rewardLoads = 0;
    // Read when the wait ends and not when it is scheduled, so a test may set it in between.
    bool interReady = false;

    bool interScheduled() const { return _isScheduleReloadInter; }
    int interAttempt() const { return _interRetryAttempt; }
    void InterLoadSucceeded() { _interRetryAttempt = 0; }  // what a controller does on a good load

    void Init() override {}
    void LoadInterstitial() override { ++interLoads; }
    bool IsInterstitialReady() override { return interReady; }
    void ShowInterstitial() override {}
    void LoadReward() override { ++rewardLoads; }
    bool IsRewardReady() override { return false; }
    void ShowReward() override {}
    void LoadBanner() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void LoadMrec() override {}
    void ShowMrec() override {}
    void HideMrec() override {}
    bool IsMrecReady() override { return false; }
    void SetMrecPosition(engine::Vec2) override {}
};

class AdServiceTest : public StandInTest {
  protected:
    FakeAdService ads;

    // Game seconds from a failure to its reload, stepping frames (capped so a fault cannot hang).
    double SecondsUntilReload() {
        // Compared with the count on entry, so the helper can be called repeatedly on the same
        // controller.
        const int before = ads.interLoads;
        const double start = engine::Time::timeAsDouble();
        ads.ScheduleReloadInterstitial();
        // 3600 frames are 60 s, comfortably more than the longest wait of 32 s.
        for (int i = 0; i < 60 * 60 && ads.interLoads == before; ++i) Frames(1);
        EXPECT_EQ(ads.interLoads, before + 1);
        return engine::Time::timeAsDouble() - start;
    }
};

TEST_F(AdServiceTest, ConsecutiveFailuresWaitTwoToThePowerOfTheAttemptUpToThirtyTwoSeconds) {
    std::vector<long> waits;
    // Nothing reports a successful load, so the attempt count keeps rising. The sixth wait would
    // be 64 s but is held at 32; rounding absorbs the frame step.
    for (int i = 0; i < 6; ++i) waits.push_back(std::lround(SecondsUntilReload()));
    EXPECT_EQ(waits, (std::vector<long>{2, 4, 8, 16, 32, 32}));
}

TEST_F(AdServiceTest, AFailureWhileAReloadWaitsChangesNothing) {
    ads.ScheduleReloadInterstitial();
    Frames(30);
    ads.ScheduleReloadInterstitial();
    // Joined at once, so the state read below is not being changed by the other thread.
    std::thread([&] { ads.ScheduleReloadInterstitial(); }).join();  // from a network callback thread
    EXPECT_TRUE(ads.interScheduled());
    EXPECT_EQ(ads.interAttempt(), 1);
    // The wait of 2 s began 30 frames earlier, so its single reload falls well inside this
    // stretch.
    Frames(200);
    EXPECT_EQ(ads.interLoads, 1);
    EXPECT_FALSE(ads.interScheduled());
}

TEST_F(AdServiceTest, NoLoadWhenAnAdvertBecameReadyDuringTheWait) {
    ads.ScheduleReloadInterstitial();
    ads.interReady = true;
    Frames(200);
    EXPECT_EQ(ads.interLoads, 0);
    EXPECT_FALSE(ads.interScheduled());
}

TEST_F(AdServiceTest, ASuccessfulLoadRestartsTheSequence) {
    SecondsUntilReload();
    SecondsUntilReload();
    // Two failures have waited 2 s and 4 s; without the reset the next wait would be 8 s.
    ads.InterLoadSucceeded();
    EXPECT_EQ(std::lround(SecondsUntilReload()), 2);
}

TEST_F(AdServiceTest, TheWaitCountsScaledGameTime) {
    engine::Time::SetTimeScale(0);
    ads.ScheduleReloadInterstitial();
    Frames(600);
    EXPECT_EQ(ads.interLoads, 0);
    engine::Time::SetTimeScale(1);
    // The first wait is 2 s, or 120 frames, so 119 must not be enough. The 600 frames spent at
    // scale 0 count for nothing.
    Frames(119);
    EXPECT_EQ(ads.interLoads, 0);
    Frames(1);
    EXPECT_EQ(ads.interLoads, 1);
}

TEST_F(AdServiceTest, RewardedAndInterstitialReloadsAreIndependent) {
    ads.ScheduleReloadInterstitial();
    ads.ScheduleReloadReward();
    // Both are first attempts of 2 s. A shared attempt count would make the second one wait 4 s,
    // and a shared flag would drop it.
    Frames(120);
    EXPECT_EQ(ads.interLoads, 1);
    EXPECT_EQ(ads.rewardLoads, 1);
}

TEST_F(AdServiceTest, AReloadWaitingForAControllerThatIsGoneDoesNothing) {
    auto doomed = std::make_unique<FakeAdService>();
    doomed->ScheduleReloadInterstitial();
    // Destroyed while its reload is still waiting; the frames that follow run past the 2 s at
    // which it would have fired.
    doomed.reset();
    Frames(200);  // under the sanitizers a touch of the dead controller would fail here
}

}  // namespace
