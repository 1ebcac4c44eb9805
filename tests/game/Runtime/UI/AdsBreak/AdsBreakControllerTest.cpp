// The tea-break schedule on a stepped clock, with the advert manager on the simulated network: the
// first delay once enough elements are discovered, the later ones, ticks counted only while no
// marked popup is open, the 1 s floor of the remote delays, one tea break at a time, and the popup's
// two endings (a gift box of one hint after a shown interstitial, a fade without one).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/core/Resources.h"
#include "engine/store/SaveStore.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/AdsBreak/AdsBreakController.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Commands/ShowTeabreakCommand.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/TeaBreakUIHandler.h"
#include "game/VeskoSDK/AdvertLayerTestWorld.h"
#include "platform/mediation/MediationSdk.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::ChildPopup;
using Tolvarin::Runtime::UI::ChildPopupHandler;
using Tolvarin::Runtime::UI::CommandHandler;
using Tolvarin::Runtime::UI::ShowTeabreakCommand;
using Tolvarin::Runtime::UI::AdsBreak::AdsBreakController;
using Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::TeaBreakUIHandler;

constexpr int kFramesPerTick = 30;  // 0.5 s at 60 frames a second

class TeaBreakTest : public AdvertLayerTest {
  protected:
    void SetUp() override {
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kSmallCatalogue);
        data.Write("ads_simulation.json",
                   R"({"mode": "headless", "mediation": {"interstitial": {"duration_s": 1}}})");
        ads = MakeAdvertLayer();
        ads->_applovinConfig.bannerID.clear();
        ads->_applovinConfig.mrecID.clear();
        ads->Init();
        RunUntil([&] { return ads->IsInit() && ads->IsInterstitialReady(); });
        Remote().inter_ad_capping_time = 0;
        Frames(90);  // past the full-screen guard
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }
    static VeskoSDK::Ads::Runtime::FirebaseServices::RemoteConfig& Remote() {
        return *VeskoSDK::Ads::Runtime::AnalyticController::Instance()->RemoteConfig();
    }

    // The UI root as the main scene has it: the registry, a recording queue and the schedule.
    AdsBreakController* Build(float first, float other, float callAds) {
        Remote().inter_ad_first_delay = first;
        Remote().inter_ad_capping_time = other;
        Remote().element_call_ads = callAds;
        engine::ConstructionScope scope;
        root = engine::SceneObject::Create("Canvas");
        root->AddComponent<ChildPopupHandler>();
        queue = root->AddComponent<boardtest::RecordingQueue>();
        popup = engine::SceneObject::Create("Popup", root->transform());
        popup->AddComponent<ChildPopup>();
        popup->SetActive(false);
        controller = root->AddComponent<AdsBreakController>();
        return controller;
    }
    // Frames from now until the queue holds `count` commands; -1 past `maxTicks` ticks.
    int FramesUntilQueued(size_t count, int maxTicks) {
        for (int frame = 1; frame <= maxTicks * kFramesPerTick; ++frame) {
            Frames(1);
            if (queue->commands.size() >= count) return frame;
        }
        return -1;
    }
    // The same in whole ticks, counted from a tick's start.
    int TicksUntilQueued(size_t count, int maxTicks) {
        int frames = FramesUntilQueued(count, maxTicks);
        return frames < 0 ? -1 : (frames + kFramesPerTick - 1) / kFramesPerTick;
    }
    // The queued tea break has run (no popup to show, so it ends at once).
    void FinishLast() { controller->StartRoutine(queue->commands.back()->Execute()); }
    static int SavedCount() { return engine::SaveStore::Main().Load<int>("OpenTeabreakCount", -1); }

    AdManager* ads = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* popup = nullptr;
    boardtest::RecordingQueue* queue = nullptr;
    AdsBreakController* controller = nullptr;
};

TEST_F(TeaBreakTest, TheFirstBreakComesTheFirstDelayAfterTheCountIsReachedThenEveryOtherDelay) {
    Build(60, 120, 1);  // due at 6 discovered; a fresh catalogue has 5
    EXPECT_EQ(TicksUntilQueued(1, 200), -1) << "not before the count";
    ElementsSO::Instance().UnlockElementById(15);
    // The count is seen at the next frame, where the first delay's ticks begin.
    EXPECT_EQ(FramesUntilQueued(1, 300), 1 + 120 * kFramesPerTick);
    EXPECT_EQ(queue->commands.back()->Order(), 1300);
    EXPECT_EQ(SavedCount(), 1);
    FinishLast();
    EXPECT_EQ(TicksUntilQueued(2, 300), 240);
    EXPECT_EQ(SavedCount(), 2);
}

TEST_F(TeaBreakTest, AlreadyDueAtTheStartTheFirstBreakWaitsTheOtherDelay) {
    Build(60, 120, 0);
    EXPECT_EQ(TicksUntilQueued(1, 300), 240);
}

TEST_F(TeaBreakTest, ADelayBetweenHalfSecondsRunsOnToTheNextCountedTick) {
    Build(60, 60.2f, 0);
    EXPECT_EQ(TicksUntilQueued(1, 300), 121);
}

TEST_F(TeaBreakTest, TicksEndingWithAPopupOpenAreNotCounted) {
    Build(60, 10, 0);
    Frames(5 * kFramesPerTick);
    popup->SetActive(true);
    Frames(10 * kFramesPerTick);
    popup->SetActive(false);
    // A popup open and closed inside one tick goes unnoticed.
    Frames(kFramesPerTick / 3);
    popup->SetActive(true);
    Frames(kFramesPerTick / 3);
    popup->SetActive(false);
    // 20 ticks in all: 5 counted, 10 not, then 15 more, of which 20 frames have passed.
    EXPECT_EQ(FramesUntilQueued(1, 100), 15 * kFramesPerTick - 2 * kFramesPerTick / 3);
}

TEST_F(TeaBreakTest, NoBreakIsQueuedWhileOneIsWaitingAndOnlyQueuedOnesAreCounted) {
    engine::SaveStore::Main().Save("OpenTeabreakCount", 7);
    Build(60, 1, 0);
    EXPECT_EQ(TicksUntilQueued(1, 10), 2);
    EXPECT_EQ(SavedCount(), 8) << "the saved count went on from where it was";
    Frames(20 * kFramesPerTick);
    EXPECT_EQ(queue->commands.size(), 1u) << "the first is still waiting in the queue";
    EXPECT_EQ(SavedCount(), 8);
    FinishLast();
    EXPECT_EQ(TicksUntilQueued(2, 10), 2);
}

TEST_F(TeaBreakTest, WhenNoInterstitialMayBeShownNothingIsQueuedOrCountedAndAFullWaitBegins) {
    Build(60, 10, 0);
    Remote().inter_ad_on = false;
    EXPECT_EQ(TicksUntilQueued(1, 25), -1);
    EXPECT_EQ(SavedCount(), -1);
    Remote().inter_ad_on = true;
    // The refused break was at tick 20; the next wait ends at tick 40.
    EXPECT_EQ(TicksUntilQueued(1, 25), 15);
}

struct FloorCase {
    const char* name;
    float delay;
    // The same remote value caps interstitials: one that is not a finite number lets none through.
    bool interstitials;
};

class DelayFloor : public TeaBreakTest, public ::testing::WithParamInterface<FloorCase> {};

TEST_P(DelayFloor, RemoteDelaysAreAtLeastOneSecond) {
    const FloorCase& c = GetParam();
    Build(c.delay, c.delay, 0);
    EXPECT_EQ(controller->firstDelay, 1);
    EXPECT_EQ(controller->otherDelay, 1);
    EXPECT_EQ(TicksUntilQueued(1, 10), c.interstitials ? 2 : -1) << "one second, not every frame";
    EXPECT_EQ(SavedCount(), c.interstitials ? 1 : -1);
    EXPECT_LE(queue->commands.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DelayFloor,
    ::testing::Values(FloorCase{"Zero", 0, true}, FloorCase{"Negative", -30, true},
                      FloorCase{"BelowOne", 0.2f, true},
                      FloorCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), false},
                      FloorCase{"Endless", std::numeric_limits<float>::infinity(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// The popup on the real queue: the countdown, then the interstitial.
class TeaBreakPopupTest : public TeaBreakTest {
  protected:
    void SetUp() override {
        TeaBreakTest::SetUp();
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(
            std::make_shared<boardtest::Sound>());
        auto* processor =
            engine::SceneObject::Create("AsyncProcessor")->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
        hints = std::make_shared<Tolvarin::Manager::HintManager>(processor);
        ServiceContainer::Global().Register<Tolvarin::Manager::HintManager>(hints);
        engine::ConstructionScope scope;
        auto* canvas = engine::RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<ChildPopupHandler>();
        commands = canvas->sceneObject()->AddComponent<CommandHandler>();
        giftbox = hinttest::MakeGiftbox(canvas, nullptr);
        auto* rt = engine::RectTransform::Create("TeaBreakUIHandler", canvas, engine::RectDef::Stretch());
        rt->sceneObject()->AddComponent<engine::FadeGroup>();
        rt->sceneObject()->AddComponent<ChildPopup>();
        teaBreak = rt->sceneObject()->AddComponent<TeaBreakUIHandler>();
        teaBreak->cooldownFill =
            hinttest::Part("Fill", rt)
                ->AddComponent<engine::Image>(engine::ImageDef{.type = engine::ImageType::Filled});
        teaBreak->openGiftboxUIHandler = giftbox;
        rt->sceneObject()->SetActive(false);
    }
    std::shared_ptr<ShowTeabreakCommand> Queue() {
        auto command = std::make_shared<ShowTeabreakCommand>(teaBreak, 1300);
        commands->AddCommand(command);
        return command;
    }
    bool Shown() const { return teaBreak->sceneObject()->activeSelf(); }

    std::shared_ptr<Tolvarin::Manager::HintManager> hints;
    CommandHandler* commands = nullptr;
    OpenGiftboxUIHandler* giftbox = nullptr;
    TeaBreakUIHandler* teaBreak = nullptr;
};

TEST_F(TeaBreakPopupTest, AShownInterstitialEndsInAGiftBoxOfOneHintAndThenTheBreakEnds) {
    auto command = Queue();
    Frames(1);
    EXPECT_TRUE(Shown());
    Frames(60);
    EXPECT_NEAR(teaBreak->cooldownFill->fillAmount(), 1 - (1 - 0.3f) / 3, 0.02f) << "empties over 3 s";
    EXPECT_FALSE(platform::mediation::MediationSdk::Current().IsFullScreenAdShowing());
    RunUntil([&] { return giftbox->sceneObject()->activeSelf(); }, 600);
    EXPECT_TRUE(Shown()) << "held under the box, so its command still waits";
    EXPECT_EQ(teaBreak->FadeGroup()->alpha(), 0);
    EXPECT_FALSE(teaBreak->FadeGroup()->blocksRaycasts());
    EXPECT_EQ(giftbox->hintAmount, 1);
    EXPECT_FALSE(command->Done());
    giftbox->sceneObject()->SetActive(false);  // the box's ceremony, cut short
    Frames(2);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(command->Done());
}

TEST_F(TeaBreakPopupTest, WithoutAnInterstitialTheBreakFadesAndGivesNoBox) {
    Remote().inter_ad_on = false;
    auto command = Queue();
    Frames(4 * 60);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(giftbox->sceneObject()->activeSelf());
    EXPECT_TRUE(command->Done());
}

}  // namespace
