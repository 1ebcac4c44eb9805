// The mission popups, bar and bridge on the real popup queue and mission service, stepped in
// frames of 1/60 s: which body each opening shows and whether it asks for the MREC, every closing
// path (the MREC always given back, the service calls, the hints, the analytics), and the order of
// events while another popup is open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Scripts/Managers/HintManager.h"
#include "game/Scripts/Managers/MissionManager.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Effects/UIElementToggler.h"
#include "game/Scripts/Runtime/UI/Mission/MissionBar.h"
#include "game/Scripts/Runtime/UI/Mission/MissionVisual.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/UI/Popups/PopupAdverts.h"
#include "game/Scripts/Runtime/UI/UIHandlers/MissionUIHandler.h"
#include "game/Scripts/Utils/Brasko/TimeSpanText.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/RecordingAnalytics.h"
#include "game/Support/TempDataFolder.h"

namespace {

using namespace engine;
using Tolvarin::Manager::GameManager;
using Tolvarin::Manager::HintManager;
using Tolvarin::Manager::MissionManager;
using Tolvarin::Runtime::UI::ChildPopup;
using Tolvarin::Runtime::UI::ChildPopupHandler;
using Tolvarin::Runtime::UI::CommandHandler;
using Tolvarin::Runtime::UI::PopupAdverts;
using Tolvarin::Runtime::UI::ReceiveHintFX;
using Tolvarin::Runtime::UI::UIElementToggler;
using Tolvarin::Runtime::UI::Mission::MissionBar;
using Tolvarin::Runtime::UI::Mission::MissionVisual;
using Tolvarin::Runtime::UI::UIHandlers::MissionUIHandler;
using PopupType = MissionUIHandler::PopupType;
using State = MissionManager::Mission::State;

// Counts the MREC calls and keeps the reward callback instead of running it. The test decides the
// outcome: calling `pendingReward` grants the reward, leaving it alone means none was earned.
class RecordingAdverts : public PopupAdverts {
  public:
    int mrecShown = 0, mrecUndone = 0;
    std::vector<std::string> rewards;
    std::function<void()> pendingReward;
    void ShowBottomMrec() override { ++mrecShown; }
    void UndoMrecState() override { ++mrecUndone; }
    void ShowReward(std::function<void()> success, const std::string& placement,
                    const std::string& reward) override {
        rewards.push_back(placement + "/" + reward);
        pendingReward = std::move(success);
    }
};

// Registers the real services first and builds the UI on them afterwards. A test normally goes on
// with UntilOffer, presses the popup's buttons through its public methods, and lets frames pass
// with Seconds.
class MissionPopupTest : public ::testing::Test {
  protected:
    MissionPopupTest()
        : scene(uitest::SceneDef{
              .width = 512, .height = 1024, .canvas = {.referenceResolution = {512, 1024}}}) {
        Resources::ClearCache();
        Resources::SetText("ElementsSO", progression_test::kCatalogue);
        // A fixed seed makes the mission's target repeatable; the Claim path relies on it being
        // element 5.
        Random::InitState(7);
        // The wall clock stands still while frames run the countdown. That is why the expected
        // events read playtime=00:00:00 even after two minutes of play.
        Clock::Freeze(progression_test::kNow);
        // Goes with the 1.5 s that UntilOffer waits; a later first offer would need a longer wait
        // there.
        analytics.config.fisrt_show_mission = 1;
        analytics.config.capping_show_mission = 1000;
        // This local name hides the member `registry`: in the constructor it is the service
        // container, while in Build it is the ChildPopupHandler.
        ServiceContainer& registry = ServiceContainer::Global();
        registry.Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        manager = SceneObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetIsSuccessTutorial(true);
        manager->SetEndWaitFirebaseRemote(true);
        registry.Register<GameManager>(manager);
        auto* processor =
            SceneObject::Create("AsyncProcessor")->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
        hints = std::make_shared<HintManager>(processor);
        registry.Register<HintManager>(hints);
        missions = std::make_shared<MissionManager>(processor);
        registry.Register<MissionManager>(missions);
        // Comes last, so that components looking up a service while they are built or enabled find
        // it registered.
        Build();
    }
    ~MissionPopupTest() override {
        // Overrides, cache and clock are global state, so they are reset here to keep them from
        // leaking into the next test.
        Resources::ClearOverrides();
        Resources::ClearCache();
        Clock::Reset();
    }

    void Build() {
        ConstructionScope scope;
        SceneObject* root = scene.canvasRect->sceneObject();
        // Sits on the canvas root because a ChildPopup looks for its registry on its own object or
        // above it, and the popups are created below this root.
        registry = root->AddComponent<ChildPopupHandler>();
        queue = root->AddComponent<CommandHandler>();
        auto* barRect =
            RectTransform::Create("MissionBar", scene.canvasRect, RectDef{.anchoredPosition = {0, 400}});
        bar = barRect->sceneObject()->AddComponent<MissionBar>();
        barRect->sceneObject()->AddComponent<UIElementToggler>();
        bar->elementName = Label(barRect, "Name");
        bar->timer = Label(barRect, "Timer");
        barRect->sceneObject()->SetActive(false);

        auto* popupRect = RectTransform::Create("MissionUIHandler", scene.canvasRect, RectDef::Stretch());
        popupRect->sceneObject()->AddComponent<FadeGroup>();
        popupRect->sceneObject()->AddComponent<ChildPopup>();
        popup = popupRect->sceneObject()->AddComponent<MissionUIHandler>();
        popup->SetAdverts(adverts);
        auto* dim = RectTransform::Create("Dim", popupRect, RectDef::Stretch());
        popup->dimedFadeGroup = dim->sceneObject()->AddComponent<FadeGroup>();
        // The order fixes the indices used from here on, in `popupRefs` and in BodyShown: 0 is the
        // offer, 1 the completed mission, 2 the failed one. Only the last two bodies get a
        // PopupScale.
        for (PopupType type : {PopupType::NewMission, PopupType::MissionComplete, PopupType::MissionFaild}) {
            auto* body = RectTransform::Create("Body", popupRect);
            if (type != PopupType::NewMission) body->sceneObject()->AddComponent<PopupScale>();
            popup->popupRefs.push_back({type, body->sceneObject()});
        }
        popup->closeBtnNewMission =
            SceneObject::Create("Close", popup->popupRefs[0].popup.Get()->transform());
        popup->handNewMission = SceneObject::Create("Hand", popup->popupRefs[0].popup.Get()->transform());
        popup->nameTargetNewMission = Label(popup->popupRefs[0].popup.Get()->transform(), "Name");
        popup->claimBtnComplete =
            RectTransform::Create("Claim", popup->popupRefs[1].popup.Get()->transform());
        popup->missionBar = bar;
        // Closed from the start, so an active popup later on means that the queue has opened it.
        popupRect->sceneObject()->SetActive(false);

        // The flyer beside the popup, as the scene has it.
        auto* flyerRect = RectTransform::Create("ReceiveHintFX", scene.canvasRect);
        flyer = flyerRect->sceneObject()->AddComponent<ReceiveHintFX>();
        // Starts transparent, so an alpha of 1 after the claim can only come from the flyer having
        // been started.
        flyer->canvasGroup = flyerRect->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
        flyer->content = Label(flyerRect, "Text");
        flyer->startPos = RectTransform::Create("Start", scene.canvasRect);
        flyer->defaultEndPos =
            RectTransform::Create("End", scene.canvasRect, RectDef{.anchoredPosition = {0, 300}});
        popup->receiveHintFX = flyer;

        visual = root->AddComponent<MissionVisual>();
        visual->missionUIHandler = popup;
        visual->missionBar = bar;
    }
    static Text* Label(Transform* parent, const char* name) {
        return RectTransform::Create(name, parent)
            ->sceneObject()
            ->AddComponent<Text>(TextDef{.raycastTarget = false});
    }

    // Converts to whole frames by rounding: 1.5 s gives 90 and 0.5 s gives 30. The added 0.5 keeps
    // a product that lands just under a whole number from losing a frame.
    void Seconds(float s) {
        for (int i = static_cast<int>(s * 60 + 0.5f); i > 0; --i) scene.Frame();
    }
    // Waits for the first offer and lets its popup open.
    void UntilOffer() {
        Seconds(1.5f);
        // A failed ASSERT returns from this helper only, so the calling test would still run on.
        ASSERT_TRUE(popup->sceneObject()->activeSelf());
    }
    bool Open() const { return popup->sceneObject()->activeSelf(); }
    bool BodyShown(int i) const { return popup->popupRefs[static_cast<size_t>(i)].popup.Get()->activeSelf(); }
    std::vector<std::string> Events() const { return analytics.Described(); }

    // The first member, so the scene exists before the constructor creates objects and is
    // destroyed after the members below it.
    uitest::UiTestScene scene;
    TempDataFolder data;
    engine::LogCapture log;
    RecordingAnalytics analytics;
    std::shared_ptr<boardtest::Sound> sound = std::make_shared<boardtest::Sound>();
    std::shared_ptr<RecordingAdverts> adverts = std::make_shared<RecordingAdverts>();
    GameManager* manager = nullptr;
    std::shared_ptr<HintManager> hints;
    std::shared_ptr<MissionManager> missions;
    ChildPopupHandler* registry = nullptr;
    CommandHandler* queue = nullptr;
    MissionBar* bar = nullptr;
    MissionUIHandler* popup = nullptr;
    MissionVisual* visual = nullptr;
    ReceiveHintFX* flyer = nullptr;
};

// What the offer shows for a given count of missions: neither control at 0, the hand alone at 1,
// and the close button alone in the rows for 2 and 7.
struct SetUpCase {
    const char* name;
    int missionCount;
    bool close, hand;
};

class OfferSetUpTest : public MissionPopupTest, public ::testing::WithParamInterface<SetUpCase> {};

TEST_P(OfferSetUpTest, ShowsTheCloseButtonOrTheHandByTheMissionCount) {
    const SetUpCase& c = GetParam();
    // Has to precede UntilOffer, since the controls are judged on the popup as it opened.
    missions->ChangeMissionCount(c.missionCount);
    UntilOffer();
    EXPECT_TRUE(BodyShown(0));
    EXPECT_FALSE(BodyShown(1));
    EXPECT_FALSE(BodyShown(2));
    EXPECT_EQ(popup->closeBtnNewMission.Get()->activeSelf(), c.close);
    EXPECT_EQ(popup->handNewMission.Get()->activeSelf(), c.hand);
    const int target = missions->CurrentMission()->missionTarget;
    // The expected name comes from the catalogue by the mission's own target, so the test does not
    // depend on which element was drawn. An id without a name compares as "?" instead of reading
    // an empty optional.
    EXPECT_EQ(popup->nameTargetNewMission.Get()->text(),
              Tolvarin::Runtime::DataAssets::ElementsSO::Instance().GetNameById(target).value_or("?"));
    EXPECT_EQ(adverts->mrecShown, 1);
}

INSTANTIATE_TEST_SUITE_P(Counts, OfferSetUpTest,
                         ::testing::Values(SetUpCase{"First", 0, false, false},
                                           SetUpCase{"Second", 1, false, true},
                                           SetUpCase{"Third", 2, true, false},
                                           SetUpCase{"Later", 7, true, false}),
                         [](const auto& p) { return std::string(p.param.name); });

enum class Path { Accept, CloseNew, Claim, FormulaRewarded, FormulaUnrewardedThenClose };

// One way out of the popup and the state it must leave behind. `hintDelta` is measured from the
// moment the offer is open, so hints held before then do not matter.
struct ClosingCase {
    const char* name;
    Path path;
    int hintDelta;
    State stateAfter;
    std::vector<std::string> events;  // after the set-up's own
    bool barShown;
};

class ClosingPathTest : public MissionPopupTest, public ::testing::WithParamInterface<ClosingCase> {};

// Every path begins at the open offer. The switch presses the buttons of its path up to the
// closing one, then a further second lets the closing finish, and the checks after it are common
// to all rows.
TEST_P(ClosingPathTest, EndsTheCommandAndGivesTheMrecBack) {
    const ClosingCase& c = GetParam();
    UntilOffer();
    const int hintsBefore = hints->HintCount();
    switch (c.path) {
        case Path::Accept:
            popup->AcceptBtnClick();
            break;
        case Path::CloseNew:
            popup->CloseBtnNewMissionClick();
            break;
        case Path::Claim:
            popup->AcceptBtnClick();
            Seconds(1);
            Tolvarin::Runtime::DataAssets::ElementsSO::Instance().UnlockElementById(5);  // the target, Steam
            Seconds(1);
            ASSERT_TRUE(BodyShown(1));
            popup->ClaimBtnClick();
            // Read straight after the click with no frame between, so the flyer must set its text
            // and alpha at once. The 4 is the same amount as the Claim row's `hintDelta`.
            EXPECT_EQ(flyer->content.Get()->text(), "You get 4");
            EXPECT_FLOAT_EQ(flyer->canvasGroup.Get()->alpha(), 1);
            break;
        case Path::FormulaRewarded:
        case Path::FormulaUnrewardedThenClose:
            popup->AcceptBtnClick();
            // The mission lasts 120 s from accepting; the extra second leaves time for the failure
            // body to open.
            Seconds(121);
            ASSERT_TRUE(BodyShown(2)) << "the failure shows";
            popup->FormulaBtnClick();
            EXPECT_EQ(adverts->rewards, std::vector<std::string>{"Formula in mission faild/formula"});
            if (c.path == Path::FormulaRewarded) {
                // Plays the part of an advert watched to its end. The timer is read before another
                // frame runs, so it still shows the full added minute.
                adverts->pendingReward();
                EXPECT_EQ(bar->timer.Get()->text(), "01 : 00") << "60 more seconds";
            } else {
                // The callback is left uncalled for a second: the click on its own must not close
                // the popup, and the player leaves by the close button.
                Seconds(1);
                EXPECT_TRUE(Open()) << "no reward: it stays open";
                popup->CloseBtnFailedClick();
            }
            break;
    }
    Seconds(1);
    EXPECT_FALSE(Open());
    // A command that never ended would stay current and hold up whatever is queued behind it.
    EXPECT_EQ(queue->CurrentCommand(), nullptr);
    // The two counts are compared with each other and not with a number, because some paths open
    // one popup and others two; whatever was asked for has to be given back as often.
    EXPECT_EQ(adverts->mrecShown, adverts->mrecUndone);
    EXPECT_EQ(hints->HintCount() - hintsBefore, c.hintDelta);
    EXPECT_EQ(missions->CurrentMission()->currentState, c.stateAfter);
    EXPECT_EQ(bar->IsShown(), c.barShown);
    std::vector<std::string> events = Events();
    EXPECT_EQ(events, c.events);
}

// The event texts must match exactly, including order and capitals. btn_formula_ads stands only in
// the rewarded row, so it belongs to the granted reward and not to the click. Closing the offer
// logs nothing, and the bar stays up only in the rows that end in Countdown.
INSTANTIATE_TEST_SUITE_P(
    Paths, ClosingPathTest,
    ::testing::Values(
        ClosingCase{"Accept", Path::Accept, 0, State::Countdown, {"mission_start mission=1"}, true},
        ClosingCase{"CloseNew", Path::CloseNew, 0, State::Ended, {}, false},
        ClosingCase{"Claim",
                    Path::Claim,
                    4,
                    State::Ended,
                    {"mission_start mission=1", "mission_win mission=1 playtime=00:00:00"},
                    false},
        ClosingCase{
            "FormulaRewarded",
            Path::FormulaRewarded,
            0,
            State::Countdown,
            {"mission_start mission=1", "Mission_fail mission=1 playtime=00:00:00", "btn_formula_ads"},
            true},
        ClosingCase{"FormulaUnrewardedThenClose",
                    Path::FormulaUnrewardedThenClose,
                    0,
                    State::Ended,
                    {"mission_start mission=1", "Mission_fail mission=1 playtime=00:00:00"},
                    false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(MissionPopupTest, AFailureIsLoggedAtOnceButQueuedOnlyOnceNoPopupIsOpen) {
    UntilOffer();
    popup->AcceptBtnClick();
    Seconds(1);
    // One second after accepting, 119 of the 120 seconds are left.
    EXPECT_EQ(bar->timer.Get()->text(), "01 : 59");
    // Created active under the canvas root, so its marker counts as an open popup in the registry
    // there and holds the queue back.
    SceneObject* other = SceneObject::Create("OtherPopup", scene.canvasRect);
    other->AddComponent<ChildPopup>();
    // 121 s after accepting, the countdown has run out: the event is already logged while the
    // failure popup still waits its turn.
    Seconds(120);
    EXPECT_EQ(Events().back(), "Mission_fail mission=1 playtime=00:00:00");
    EXPECT_FALSE(Open()) << "waits for the other popup";
    // Brings the count of open popups to zero, after which the waiting failure must open within 30
    // frames.
    other->SetActive(false);
    Seconds(0.5f);
    EXPECT_TRUE(BodyShown(2));
}

struct SpanCase {
    std::chrono::nanoseconds span;
    const char* text;
};

TEST(TimeSpanTextTest, WritesTheInvariantForm) {
    using namespace std::chrono;
    // 65250 ms is 1 min 5.25 s: a fraction is written with seven digits and left out when it is
    // zero. 26 h 3 min 4 s becomes one day, written as "1.", plus 02:03:04, and a negative span
    // gets a leading minus.
    for (const SpanCase& c : {SpanCase{0s, "00:00:00"}, SpanCase{65250ms, "00:01:05.2500000"},
                              SpanCase{24h + 2h + 3min + 4s, "1.02:03:04"}, SpanCase{-5s, "-00:00:05"}})
        EXPECT_EQ(TimeSpanText::Invariant(c.span), c.text);
}

}  // namespace
