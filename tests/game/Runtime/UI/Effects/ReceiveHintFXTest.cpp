/*
 * Plays the hint flyer in a small UI scene and checks its position, alpha, icon, burst and sound
 * at chosen moments. FlyerWorld registers a recording sound service and wires the flyer by hand; a
 * test then calls Show and steps frames at 60 per second. The expected course is a flight of about
 * 0.75 s, a hold until 1.10 s and a short fade, and a bonus swaps the icon for a burst as the fade
 * begins. Further tests cover explicit anchors and a second Show that interrupts the first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

using namespace engine;
using Tolvarin::Runtime::UI::ReceiveHintFX;

namespace {

// Stands in for the sound service and records only sounds played by name through the public
// source. The other calls do nothing, so a sound sent through them would be missing from played.
class RecordingSound : public Tolvarin::Core::Interfaces::ISoundHandler {
  public:
    std::vector<std::pair<std::string, float>> played;
    bool SoundOn() const override { return true; }
    void SetSoundOn(bool) override {}
    void PlaySFXByPublicSource(std::string_view name, float scale) override {
        // The pair stores a std::string, so the name is copied and stays valid after the caller's
        // view is gone.
        played.emplace_back(name, scale);
    }
    void PlaySFXByPublicSource(std::shared_ptr<const AudioClip>, float) override {}
    void PlayCustom(std::string_view, float) override {}
};

// The flyer as content builds it: a label and an icon in a fading group, default anchors at the
// bottom and top of the screen, a burst that waits to be played.
struct FlyerWorld {
    // Registers a fresh recorder in the global container for each world, so played starts empty.
    // Start, end and other lie at clearly different places, which lets a position check tell them
    // apart.
    FlyerWorld() {
        sound = std::make_shared<RecordingSound>();
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        ConstructionScope scope;
        start = RectTransform::Create("Start", scene.canvasRect, RectDef{.anchoredPosition = {0, -600}});
        end = RectTransform::Create("End", scene.canvasRect, RectDef{.anchoredPosition = {300, 800}});
        other = RectTransform::Create("Other", scene.canvasRect, RectDef{.anchoredPosition = {-400, 0}});
        auto* root =
            RectTransform::Create("ReceiveHintFX", scene.canvasRect, RectDef{.sizeDelta = {500, 140}});
        // Starts invisible, so an alpha of 1 right after Show can only come from Show.
        auto* group = root->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
        auto* label = RectTransform::Create("Label", root)->sceneObject()->AddComponent<Text>();
        auto* icon = RectTransform::Create("HintIcon", root, RectDef{.anchoredPosition = {180, 0}});
        // A child of the canvas and not of the flyer, so it neither moves nor fades with the
        // flyer's root. It has to be brought to the icon's place, which the bonus case checks.
        auto* burst = RectTransform::Create("Burst", scene.canvasRect)
                          ->sceneObject()
                          ->AddComponent<UIParticles>(UIParticlesDef{.playOnEnable = false});
        fx = root->sceneObject()->AddComponent<ReceiveHintFX>();
        fx->content = label;
        fx->hintIcon = icon->sceneObject();
        fx->canvasGroup = group;
        fx->startPos = start;
        fx->defaultEndPos = end;
        fx->iconParticel = burst;
    }
    float Alpha() const { return fx->canvasGroup->alpha(); }
    // The world position of the flyer's root, which carries the group, so it can be compared
    // directly with the anchors' positions.
    Vec3 Position() const { return fx->canvasGroup->transform()->position(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame();
    }

    uitest::UiTestScene scene;
    std::shared_ptr<RecordingSound> sound;
    RectTransform *start, *end, *other;
    ReceiveHintFX* fx;
};

struct TimelineProbe {
    float t;  // seconds after Show
    bool atTarget;
    float alpha;  // NaN: between 0 and 1 exclusive
    bool iconShown;
    bool burstPlayed;
};
struct TimelineCase {
    const char* name;
    bool bonus;
    // In ascending time, since the test only steps forward from one probe to the next.
    std::vector<TimelineProbe> probes;
};
void PrintTo(const TimelineCase& c, std::ostream* os) {
    *os << c.name;
}

class ReceiveHintFXTimeline : public ::testing::TestWithParam<TimelineCase> {};

TEST_P(ReceiveHintFXTimeline, FliesHoldsAndFades) {
    const TimelineCase& c = GetParam();
    FlyerWorld w;
    w.fx->Show(4, nullptr, nullptr, c.bonus);
    EXPECT_EQ(w.fx->content->text(), "You get 4");
    EXPECT_EQ(w.sound->played, (std::vector<std::pair<std::string, float>>{{"sfx_reward_hint", 1.0f}}));
    int frame = 0;
    for (const TimelineProbe& p : c.probes) {
        // Rounds the absolute time and then steps the difference, so rounding errors don't add up.
        // 0.74 s becomes frame 44 and 0.76 s frame 46, either side of the arrival; 1.09 s and 1.11
        // s become 65 and 67, either side of the start of the fade.
        int until = static_cast<int>(std::lround(p.t * 60));
        w.Frames(until - frame);
        frame = until;
        SCOPED_TRACE("t = " + std::to_string(p.t));
        EXPECT_EQ(Vec3::Distance(w.Position(), w.end->position()) < 1e-3f, p.atTarget);
        // NaN compares unequal even to itself, so the marker has to be recognised with isnan
        // before any comparison.
        if (std::isnan(p.alpha)) {
            EXPECT_GT(w.Alpha(), 0);
            EXPECT_LT(w.Alpha(), 1);
        } else {
            EXPECT_FLOAT_EQ(w.Alpha(), p.alpha);
        }
        EXPECT_EQ(w.fx->hintIcon->activeSelf(), p.iconShown);
        EXPECT_EQ(w.fx->iconParticel->isPlaying(), p.burstPlayed);
    }
    if (c.bonus) {
        // By now the icon is inactive, but its transform still gives the place where it vanished.
        EXPECT_NEAR(Vec3::Distance(w.fx->iconParticel->transform()->position(),
                                   w.fx->hintIcon->transform()->position()),
                    0, 1e-3f)
            << "the burst plays where the icon was";
    }
}

constexpr float kFading = NAN;

// Both cases agree up to 1.09 s. At 1.11 s the bonus hides the icon and plays the burst while the
// group fades, whereas without a bonus the icon stays active and just fades with the group. The
// probe at 3.00 s makes sure that nothing follows later.
INSTANTIATE_TEST_SUITE_P(Cases, ReceiveHintFXTimeline,
                         ::testing::Values(TimelineCase{"Bonus",
                                                        true,
                                                        {{0.0f, false, 1, true, false},
                                                         {0.74f, false, 1, true, false},
                                                         {0.76f, true, 1, true, false},
                                                         {1.09f, true, 1, true, false},
                                                         {1.11f, true, kFading, false, true},
                                                         {1.40f, true, 0, false, true}}},
                                           TimelineCase{"NoBonus",
                                                        false,
                                                        {{0.0f, false, 1, true, false},
                                                         {0.74f, false, 1, true, false},
                                                         {0.76f, true, 1, true, false},
                                                         {1.09f, true, 1, true, false},
                                                         {1.11f, true, kFading, true, false},
                                                         {1.40f, true, 0, true, false},
                                                         {3.00f, true, 0, true, false}}}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ReceiveHintFX, GivenAnchorsReplaceTheDefaultsAndNoBurstPlays) {
    FlyerWorld w;
    w.fx->Show(2, w.other, w.start, false);
    // No frame has run yet, so Show itself must place the flyer at its start.
    EXPECT_NEAR(Vec3::Distance(w.Position(), w.other->position()), 0, 1e-3f);
    EXPECT_EQ(w.fx->content->text(), "You get 2");
    // Two seconds, well past the fade: the flyer stays at its destination, and a late burst would
    // have shown by now.
    w.Frames(120);
    EXPECT_NEAR(Vec3::Distance(w.Position(), w.start->position()), 0, 1e-3f);
    EXPECT_FALSE(w.fx->iconParticel->isPlaying());
}

TEST(ReceiveHintFX, ANewShowRestartsTheFlightAndDropsThePendingFade) {
    FlyerWorld w;
    w.fx->Show(4, nullptr, nullptr, true);
    // 55 frames are about 0.92 s, after the arrival at 0.75 s and before the first flyer's fade at
    // 1.10 s, so that fade and its bonus burst are still pending.
    w.Frames(55);  // arrived, holding
    w.fx->Show(2, w.other, w.end, false);
    EXPECT_FLOAT_EQ(w.Alpha(), 1);
    EXPECT_NEAR(Vec3::Distance(w.Position(), w.other->position()), 0, 1e-3f);
    // This makes 75 frames, or 1.25 s, since the first Show. Had its sequence survived, alpha
    // would be below 1, the icon hidden and the burst playing.
    w.Frames(20);  // the first flyer's fade would have begun at 1.10 s
    EXPECT_FLOAT_EQ(w.Alpha(), 1);
    EXPECT_TRUE(w.fx->hintIcon->activeSelf());
    EXPECT_FALSE(w.fx->iconParticel->isPlaying());
    // 82 frames after the second Show the fade is in its last step, and the 83rd frame, number 138
    // overall, brings alpha to 0. The pair of checks pins the end of the fade to one frame.
    w.Frames(62);  // the new flyer fades from 1.10 s after its Show (frames 121 to 138)
    EXPECT_GT(w.Alpha(), 0);
    w.Frames(1);
    EXPECT_FLOAT_EQ(w.Alpha(), 0);
}

}  // namespace
