/*
 * Replays timed TurnOn and TurnOff calls against a popup in a frame-stepped scene and compares
 * what it shows with values computed from the engine's own ease functions. Each table row gets a
 * fresh world. Within a frame the order is fixed: actions, then probes, then the scene step, so a
 * probe on an action's frame sees that action with no time passed yet. A separate test taps real
 * buttons to show who receives input while a popup is open and while it is fading out.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"
#include "game/Scripts/Utils/UIHandler.h"

using namespace engine;

namespace {

// A popup as the game's screens make one: its opening routine pops the panel in, its TurnOff shrinks
// the panel and then runs the base fade-out.
class TestPopup : public UIHandler {
  public:
    // Must be set before the first TurnOn or TurnOff, since both dereference it without a check.
    PopupScale* panel = nullptr;
    int opened = 0;  // OnTurnOn routines that ran their first step

    // The shrink and the fade run side by side, not one after the other: nine frames after a
    // close, both are at 9/18 of their course.
    void TurnOff() override {
        panel->ScaleIn();
        UIHandler::TurnOff();
    }
    Routine OnTurnOn() override {
        // Everything before the co_await runs inside the TurnOn call itself, which is why the
        // probe at frame 0 already expects opened == 1 and a scale of 0.5.
        ++opened;
        panel->ScaleOut();
        co_await NextFrame{};
    }
};

// A closed popup (inactive, opacity 1 as authored) filling the canvas, with a panel in the middle.
struct PopupWorld {
    PopupWorld() {
        auto* rt = RectTransform::Create("Popup", scene.canvasRect, RectDef::Stretch());
        group = rt->sceneObject()->AddComponent<FadeGroup>();
        popup = rt->sceneObject()->AddComponent<TestPopup>();
        auto* panelRect = RectTransform::Create("Panel", rt, RectDef{.sizeDelta = {600, 600}});
        popup->panel = panelRect->sceneObject()->AddComponent<PopupScale>();
        // Comes last, once the panel is wired up. The alpha stays 1 while inactive, and the row
        // that closes an already closed screen reads exactly that at frame 0.
        rt->sceneObject()->SetActive(false);
    }
    uitest::UiTestScene scene;
    FadeGroup* group = nullptr;
    TestPopup* popup = nullptr;
};

enum class Act { TurnOn, TurnOff };

// What the popup shows after `frame` frames of 1/60 s, once that frame's actions ran.
struct Probe {
    int frame;
    float alpha;
    // False from TurnOff until the fade ends, then true again even though the object is inactive
    // by then: a close at frame 30 gives false at 47 and true at 48.
    bool blocks;
    bool active;
    float scale;  // the panel's
    // Counts over the whole row, so a second TurnOn makes it 2 and closing never lowers it.
    int opened;
};

struct TimingCase {
    const char* name;
    // Keep these in ascending frame order. The replay waits at an entry until its frame comes up,
    // so one listed too late would hold back all that follow it.
    std::vector<std::pair<int, Act>> actions;  // (frame, action)
    // Must not be empty: the last probe's frame decides how long the row runs, and actions after
    // that frame are not played.
    std::vector<Probe> probes;
    float fadeInDur = 0.3f;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// TimingCase.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

const float kFadeInHalf = EaseValue(Ease::OutQuad, 0.5f);  // the default ease, half-way
// The panel grows from 0.5 to 1, hence the offset and the factor. With the usual back ease this is
// about 1.04, because the curve overshoots 1 before settling.
const float kScaleOutHalf = 0.5f + 0.5f * EaseValue(Ease::OutBack, 0.5f);
// `frames` of 18 into the fade-out and the panel's shrink.
float FadeOutAt(int frames) {
    // The float divisor matters: with integers, 9 / 18 would be 0 and the expected alpha would
    // stay at 1 until the last frame. Nine frames give 0.5.
    return 1 - EaseValue(Ease::InOutSine, frames / 18.0f);
}
// Holds only for a panel that starts its shrink at scale 1, so the rows that close a half-opened
// popup probe just the start and the end. The back ease dips below 0 first, so the panel swells
// slightly above 1 before it shrinks.
float ScaleInAt(int frames) {
    return 1 - EaseValue(Ease::InBack, frames / 18.0f);
}

class UIHandlerTiming : public ::testing::TestWithParam<TimingCase> {};

// Every row runs at time scale 0: screens move on unscaled time only.
TEST_P(UIHandlerTiming, FollowsTheUnscaledClock) {
    const TimingCase& c = GetParam();
    PopupWorld w;
    w.popup->fadeInDur = c.fadeInDur;
    // kFadeInHalf is computed from OutQuad, so another default ease would make the fade-in numbers
    // meaningless; the row stops here instead.
    ASSERT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
    Time::SetTimeScale(0);
    int last = c.probes.back().frame;
    size_t nextAction = 0, nextProbe = 0;
    for (int frame = 0; frame <= last; ++frame) {
        // A loop rather than an if, so several actions may share one frame and run in the order
        // listed.
        for (; nextAction < c.actions.size() && c.actions[nextAction].first == frame; ++nextAction)
            c.actions[nextAction].second == Act::TurnOn ? w.popup->TurnOn() : w.popup->TurnOff();
        for (; nextProbe < c.probes.size() && c.probes[nextProbe].frame == frame; ++nextProbe) {
            const Probe& p = c.probes[nextProbe];
            SCOPED_TRACE(::testing::Message() << "frame " << frame);
            EXPECT_NEAR(w.group->alpha(), p.alpha, 1e-4f);
            EXPECT_EQ(w.group->blocksRaycasts(), p.blocks);
            EXPECT_EQ(w.popup->sceneObject()->activeSelf(), p.active);
            EXPECT_NEAR(w.popup->panel->transform()->localScale().x, p.scale, 1e-4f);
            EXPECT_EQ(w.popup->opened, p.opened);
        }
        // Stepping last means exactly `frame` steps have passed at each probe, so an 18-frame fade
        // begun at frame 30 is complete at probe 48.
        w.scene.Frame();
    }
    // A probe listed behind its time is never reached and blocks the ones after it; without this
    // check the row would pass with those comparisons skipped.
    EXPECT_EQ(nextProbe, c.probes.size()) << "probes must be in frame order";
}

// 18 frames are 0.3 s; a TurnOff at frame 30 ends at frame 48.
INSTANTIATE_TEST_SUITE_P(
    Screens, UIHandlerTiming,
    ::testing::Values(TimingCase{"TurnOnFadesInWithItsRoutineStartedInsideTheCall",
                                 {{0, Act::TurnOn}},
                                 {{0, 0, true, true, 0.5f, 1},
                                  {9, kFadeInHalf, true, true, kScaleOutHalf, 1},
                                  {18, 1, true, true, 1, 1}}},
                      TimingCase{"TurnOffStopsInputAtOnceAndDeactivatesWhenFaded",
                                 {{0, Act::TurnOn}, {30, Act::TurnOff}},
                                 {{30, 1, false, true, 1, 1},
                                  {39, FadeOutAt(9), false, true, ScaleInAt(9), 1},
                                  {47, FadeOutAt(17), false, true, ScaleInAt(17), 1},
                                  {48, 0, true, false, 0, 1},
                                  {60, 0, true, false, 0, 1}}},
                      TimingCase{"TurnOnDuringTheFadeOutLeavesTheScreenOn",
                                 {{0, Act::TurnOn}, {30, Act::TurnOff}, {39, Act::TurnOn}},
                                 {{39, 0, true, true, 0.5f, 2},
                                  {48, kFadeInHalf, true, true, kScaleOutHalf, 2},
                                  {57, 1, true, true, 1, 2},
                                  {90, 1, true, true, 1, 2}}},
                      TimingCase{"TurnOffDuringTheFadeInEndsOff",
                                 {{0, Act::TurnOn}, {9, Act::TurnOff}},
                                 {{9, kFadeInHalf, false, true, kScaleOutHalf, 1},
                                  {27, 0, true, false, 0, 1},
                                  {40, 0, true, false, 0, 1}}},
                      TimingCase{"TurnOffDuringASlowFadeInIsNotUndoneByIt",
                                 {{0, Act::TurnOn}, {6, Act::TurnOff}},
                                 {{24, 0, true, false, 0, 1}, {70, 0, true, false, 0, 1}},
                                 1.0f},
                      TimingCase{"TurnOnTwiceRestartsTheFadeAndRunsTheRoutineAgain",
                                 {{0, Act::TurnOn}, {9, Act::TurnOn}},
                                 {{9, 0, true, true, 0.5f, 2}, {27, 1, true, true, 1, 2}}},
                      TimingCase{"TurnOffOnAClosedScreenEndsClosedAndBlocking",
                                 {{0, Act::TurnOff}},
                                 {{0, 1, false, false, 1, 0}, {18, 0, true, false, 0, 0}}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(UIHandlerInputTest, TouchesDuringTheFadeOutGoToWhatLiesBeneath) {
    uitest::UiTestScene scene;
    int backClicks = 0, popupClicks = 0;
    auto* back = scene.AddImage("Back", RectDef::Stretch());
    back->sceneObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++backClicks; });
    // Created after Back under the same canvas, so it lies on top and takes the tap while it is
    // open.
    auto* rt = RectTransform::Create("Popup", scene.canvasRect, RectDef::Stretch());
    rt->sceneObject()->AddComponent<FadeGroup>();
    auto* popup = rt->sceneObject()->AddComponent<TestPopup>();
    auto* panel = scene.AddImage("Panel", RectDef::Stretch(), rt);
    popup->panel = panel->sceneObject()->AddComponent<PopupScale>();
    panel->sceneObject()->AddComponent<Button>()->onClick.Subscribe([&] { ++popupClicks; });
    rt->sceneObject()->SetActive(false);

    const Vec2 centre{270, 585};
    // A click needs a press and a release, so one tap uses up two frames.
    auto tap = [&] {
        scene.PointerFrame(centre, true);
        scene.PointerFrame(centre, false);
    };
    popup->TurnOn();
    for (int i = 0; i < 18; ++i) scene.Frame();
    tap();
    EXPECT_EQ(popupClicks, 1);
    EXPECT_EQ(backClicks, 0);

    popup->TurnOff();
    // Comes right after TurnOff and lasts two frames, well inside the 18-frame fade.
    tap();
    EXPECT_EQ(popupClicks, 1) << "a closing screen takes no touch";
    EXPECT_EQ(backClicks, 1);
    // Rules out the easy explanation that Back was hit only because the popup had already been
    // deactivated.
    EXPECT_TRUE(popup->sceneObject()->activeSelf()) << "the tap came while the screen was still fading";
}

}  // namespace
