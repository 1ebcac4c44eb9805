// The gift box: its reward line, the ceremony from the open button to the hints (added only once the
// reward burst has finished, after the popup is gone), and the funnel's last step and the tutorial's
// attribution event, each sent once per install across runs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/SaveStore.h"
#include "game/Runtime/UI/UIHandlers/HintTestWorld.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticController.h"
#include "game/VeskoSDK/Ads/Runtime/AnalyticServices/QueuedMmpService.h"

namespace hinttest {
namespace {

using VeskoSDK::Ads::Runtime::AnalyticController;
using VeskoSDK::Ads::Runtime::AnalyticServices::MmpService;
using VeskoSDK::Ads::Runtime::AnalyticServices::QueuedMmpService;

// Keeps each custom event as one line of text, so tests can compare whole events. The other calls
// of the interface leave no trace.
class RecordingMmp : public MmpService {
  public:
    void Init() override {}
    std::string GetUserID() override { return ""; }
    void TrackAdEvent(VeskoSDK::Ads::Core::AdService::AdValue) override {}
    void TrackAdNonDetermineEvent(VeskoSDK::Ads::Core::AdService::AdValueNonDetermine) override {}
    // With prefix true, the key tutorial_completion and the value af_success=success, the line
    // becomes "af_tutorial_completion af_success=success". The prefix goes on the key only, and
    // absent values leave the key alone.
    void TrackCustomEvent(const std::string& key, std::optional<EventValues> values, bool prefix) override {
        std::string line = (prefix ? "af_" : "") + key;
        for (const auto& [name, value] : values.value_or(EventValues{})) line += " " + name + "=" + value;
        events.push_back(line);
    }
    std::vector<std::string> events;
};

// The attribution front of the analytics controller, with a recorder behind it.
std::shared_ptr<RecordingMmp> AttachAttribution() {
    auto* controller = engine::SceneObject::Create("VeskoAnalytics")->AddComponent<AnalyticController>();
    auto recorder = std::make_shared<RecordingMmp>();
    // The controller hands out the general interface, while Attach belongs to the queued front,
    // hence the cast. Events reach the recorder through that front.
    std::dynamic_pointer_cast<QueuedMmpService>(controller->GetMmpService())->Attach(recorder);
    return recorder;
}

class GiftboxTest : public HintTestWorld {
  protected:
    void SetUp() override {
        BuildFlyer();
        BuildGiftbox();
    }
    void Click(const engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }
    bool IsOpen() const { return giftbox->sceneObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::Button>& button) {
        return button->sceneObject()->activeSelf();
    }
    // 0 while the box idles, 1 once the unboxing has been asked for.
    int State() const { return giftbox->giftbox->GetInteger("State"); }
};

TEST_F(GiftboxTest, TheRewardLineCountsTheHints) {
    for (auto [amount, line] : {std::pair{1, "Wow, you get 1 hint"}, std::pair{2, "Wow, you get 2 hints"},
                                std::pair{3, "Wow, you get 3 hints"}}) {
        // Called again without a close in between, so each call has to rewrite the line. Only the
        // amount 1 takes the singular.
        giftbox->Show(amount);
        EXPECT_EQ(giftbox->rewardDes->text(), line);
    }
}

TEST_F(GiftboxTest, HintsComeOnlyAfterTheRewardBurstWithThePopupAlreadyGone) {
    auto attribution = AttachAttribution();
    std::vector<bool> openWhenCounted;
    // Notes at each change of the stock whether the popup is still open. The single false expected
    // below proves both the order and that the hints came in one step.
    auto sub = hints->OnHintCountChanged.Subscribe([&](int) { openWhenCounted.push_back(IsOpen()); });

    giftbox->Show(2);
    Frames(1);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(State(), 0);
    EXPECT_TRUE(Shown(giftbox->openGiftboxBtn));
    EXPECT_FALSE(Shown(giftbox->endBtn));
    EXPECT_EQ(giftbox->dimed->alpha(), 1);
    EXPECT_TRUE(Active(giftbox->hands[0])) << "the first-time hand";

    Click(giftbox->openGiftboxBtn);
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(Shown(giftbox->openGiftboxBtn));
    EXPECT_EQ(Played("sfx_confetti"), 1);
    // 0.3 s into a clip whose event comes at 0.5 s. The second wait of the same length reaches 0.6
    // s, past the event, and only then may the end button appear.
    Seconds(kUnboxSeconds * 0.6f);
    EXPECT_FALSE(Shown(giftbox->endBtn)) << "no control until the unbox has ended";
    Seconds(kUnboxSeconds * 0.6f);
    ASSERT_TRUE(Shown(giftbox->endBtn));

    Click(giftbox->endBtn);
    EXPECT_FALSE(Shown(giftbox->endBtn));
    EXPECT_FALSE(giftbox->giftbox->sceneObject()->activeSelf());
    EXPECT_EQ(giftbox->dimed->alpha(), 0);
    EXPECT_TRUE(giftbox->rewardFx->sceneObject()->activeSelf());
    // Checked straight after the click, so both events go out with the end button and do not wait
    // for the burst.
    EXPECT_EQ(analytics.events, std::vector<std::string>{"FTUE_get_hint_end_tut"});
    EXPECT_EQ(attribution->events, std::vector<std::string>{"af_tutorial_completion af_success=success"});
    EXPECT_TRUE(engine::SaveStore::Main().Load<bool>("FTUE_Success_AF_Event", false));
    EXPECT_EQ(hints->HintCount(), 0) << "not at the end button";

    // Covers the burst of about 0.3 s and the closing that follows it.
    Seconds(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(hints->HintCount(), 2);
    EXPECT_EQ(openWhenCounted, std::vector<bool>{false});
    EXPECT_EQ(flyer->content->text(), "You get 2");
    EXPECT_FALSE(Active(giftbox->hands[0])) << "hidden from the first close on";

    // A second box, as a tea break gives: nothing is sent again.
    giftbox->Show(1);
    Click(giftbox->openGiftboxBtn);
    Seconds(kUnboxSeconds * 1.2f);
    Click(giftbox->endBtn);
    Seconds(1);
    // Two from the first box plus one from this one. The reward repeats although the events do
    // not.
    EXPECT_EQ(hints->HintCount(), 3);
    EXPECT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(attribution->events.size(), 1u);
    EXPECT_FALSE(Active(giftbox->hands[0]));
}

// No recorder is attached here, so the attribution event has nowhere to go and must not be marked
// as sent. The hints are still given.
TEST_F(GiftboxTest, WithoutAnAttributionServiceTheFlagStaysUnset) {
    giftbox->Show(2);
    Click(giftbox->openGiftboxBtn);
    Seconds(kUnboxSeconds * 1.2f);
    Click(giftbox->endBtn);
    Seconds(1);
    EXPECT_FALSE(engine::SaveStore::Main().Load<bool>("FTUE_Success_AF_Event", false));
    EXPECT_EQ(hints->HintCount(), 2);
}

// Two launches on one data folder, each opening a box to its end.
TEST(GiftboxRuns, TheFunnelStepAndTheAttributionEventGoOutOncePerInstall) {
    // Declared outside the loop, so the second run finds what the first one saved. The engine, the
    // services and both recorders are new in each run, which leaves the data folder as the only
    // link between them.
    TempDataFolder data;
    std::vector<std::pair<size_t, size_t>> sent;
    for (int run = 0; run < 2; ++run) {
        engine::Engine world;
        RecordingAnalytics analytics;
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(
            std::make_shared<Sound>());
        auto* processor =
            engine::SceneObject::Create("AsyncProcessor")->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
        ServiceContainer::Global().Register<HintManager>(std::make_shared<HintManager>(processor));
        auto attribution = AttachAttribution();
        auto* canvas = engine::RectTransform::Create("Canvas", nullptr);
        // No flyer is needed, because the run ends right after the end button, before any hints
        // are handed out.
        OpenGiftboxUIHandler* box = MakeGiftbox(canvas, nullptr);
        box->Show(2);
        box->openGiftboxBtn->onClick.Invoke();
        // Sixty steps of 1/60 s make one second, past the unbox event at 0.5 s, so the box is
        // ready to be ended.
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60);
        box->endBtn->onClick.Invoke();
        sent.emplace_back(analytics.events.size(), attribution->events.size());
    }
    // Each pair holds the analytics events, then the attribution events. The first run sends one
    // of each; the second finds the saved state and sends none.
    EXPECT_EQ(sent, (std::vector<std::pair<size_t, size_t>>{{1, 1}, {0, 0}}));
}

}  // namespace
}  // namespace hinttest
