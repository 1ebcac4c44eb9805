// The hint popup's rewarded advert on the simulated network: a watched advert adds two hints with
// the flyer and its event; one closed before its reward adds nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/mediation/MediationSdk.h"

namespace {

using hinttest::HintManager;
using hinttest::HintUIHandler;

// Puts the hint popup on top of a working advert layer, so a reward travels the full way from the
// request through the network's close to the hint stock. SetUp brings the layer to the point where
// a rewarded advert is loaded before it builds any UI.
class HintRewardTest : public AdvertLayerTest {
  protected:
    void SetUp() override {
        // Written before the advert layer is made, so the settings are there when it starts. Both
        // tests depend on the two-second length when they choose how long to wait.
        data.Write("ads_simulation.json",
                   R"({"mode": "window", "mediation": {"rewarded": {"duration_s": 2}}})");
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(
            std::make_shared<boardtest::Sound>());
        auto* processor =
            engine::SceneObject::Create("AsyncProcessor")->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
        hints = std::make_shared<HintManager>(processor);
        ServiceContainer::Global().Register<HintManager>(hints);
        ads = MakeAdvertLayer();
        // Cleared before Init, so the layer starts without ids for these two formats. The tests
        // need only the rewarded one.
        ads->_applovinConfig.bannerID.clear();
        ads->_applovinConfig.mrecID.clear();
        ads->Init();
        // Being initialised is not enough: GetByReward also needs a loaded advert, so both are
        // awaited.
        RunUntil([&] { return ads->IsInit() && ads->IsRewardReady(); });
        Frames(90);  // past the full-screen guard

        engine::ConstructionScope scope;
        auto* canvas = engine::RectTransform::Create("Canvas", nullptr);
        flyer = canvas->sceneObject()->AddComponent<hinttest::ReceiveHintFX>();
        flyer->canvasGroup = hinttest::Part("Flyer", canvas)->AddComponent<engine::FadeGroup>();
        flyer->content = hinttest::Label("Content", flyer->canvasGroup->transform());
        auto* root = engine::RectTransform::Create("HintUIHandler", canvas, engine::RectDef::Stretch());
        root->sceneObject()->AddComponent<engine::FadeGroup>();
        popup = root->sceneObject()->AddComponent<HintUIHandler>();
        popup->receiveHintFX = flyer;
        root->sceneObject()->SetActive(false);
    }
    static platform::mediation::MediationSdk& sdk() { return platform::mediation::MediationSdk::Current(); }
    // Counts exact name matches, so an event that was not sent gives 0.
    static int Sent(const char* name) {
        auto names = EventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    AdManager* ads = nullptr;
    std::shared_ptr<HintManager> hints;
    hinttest::ReceiveHintFX* flyer = nullptr;
    HintUIHandler* popup = nullptr;
};

TEST_F(HintRewardTest, AWatchedAdvertAddsTwoHints) {
    hints->SetHintCount(1);
    popup->TurnOn();
    popup->GetByReward();
    // The advert does not have to be up when GetByReward returns, so the test steps until it is.
    RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
    EXPECT_EQ(hints->HintCount(), 1) << "not before the advert ends";
    Frames(150);  // its two seconds on screen (host time runs while the app is paused)
    ASSERT_TRUE(sdk().CloseFullScreenAd());
    // One owned plus two rewarded makes three. The hints may arrive some frames after the close,
    // so the test waits for the total.
    RunUntil([&] { return hints->HintCount() == 3; });
    EXPECT_EQ(Sent("hint_watch_ads"), 1);
    EXPECT_EQ(flyer->content->text(), "You get 2");
    EXPECT_TRUE(popup->sceneObject()->activeSelf()) << "the popup stays open";
}

TEST_F(HintRewardTest, AnAdvertClosedBeforeItsRewardAddsNothing) {
    hints->SetHintCount(1);
    popup->TurnOn();
    popup->GetByReward();
    RunUntil([&] { return sdk().IsFullScreenAdShowing(); });
    // At sixty frames a second this is half a second, well short of the two the reward needs.
    Frames(30);
    ASSERT_TRUE(sdk().CloseFullScreenAd());
    RunUntil([&] { return !sdk().IsFullScreenAdShowing(); });
    // Gives a late reward time to arrive, so that the unchanged count means none was given.
    Frames(60);
    EXPECT_EQ(hints->HintCount(), 1);
    EXPECT_EQ(Sent("hint_watch_ads"), 0);
}

}  // namespace
