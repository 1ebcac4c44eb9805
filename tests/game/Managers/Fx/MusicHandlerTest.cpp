/*
 * Checks that MusicHandler controls the background music through volume and mute while one looping
 * clip plays on underneath. The table-driven test runs a list of steps on a fresh handler and
 * compares volume, mute and the saved switch after each one, and it also watches the play position
 * to catch a restart. The tests after it cover what that table leaves out: a missing or different
 * clip, volume glides that need frames to pass, and a player destroyed while the handler still
 * exists.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/Managers/Fx/AudioServicesFixture.h"
#include "game/Scripts/Managers/Fx/MusicHandler.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"

namespace {

using fx_test::AudioServicesTest;
using Tolvarin::Manager::MusicHandler;
using Tolvarin::Runtime::SoundSystem::SoundDataSO;

// One action and the full state expected right after it. Steps build on each other, so inserting
// one can change the expected values of those that follow.
struct MusicStep {
    const char* what;
    std::function<void(MusicHandler&)> act;
    float volume;  // the player's volume afterwards
    bool muted;
    bool saved;  // "MusicState_SaveKey" in the file afterwards
};

struct MusicCase {
    const char* name;
    // nullopt means no save is written at all, which differs from a saved true: the handler then
    // has to use its default.
    std::optional<bool> savedBefore;  // the switch an earlier run left, if any
    float startVolume;
    std::vector<MusicStep> steps;
};

void PrintTo(const MusicCase& c, std::ostream* os) {
    *os << c.name;
}

class MusicStateTest : public AudioServicesTest, public ::testing::WithParamInterface<MusicCase> {};

// Whatever the switch, the override and the mute do, the background music plays on: one Play at
// construction, looping, its position only ever moving forward.
TEST_P(MusicStateTest, MovesOnlyTheVolume) {
    const MusicCase& c = GetParam();
    // The constructor reads the switch, so the save must be on disk before the handler is created.
    if (c.savedBefore) SaveBeforeLaunch(MusicHandler::MusicState_SaveKey, *c.savedBefore);
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    EXPECT_FLOAT_EQ(source->volume(), c.startVolume);

    float position = source->time();
    for (const MusicStep& step : c.steps) {
        SCOPED_TRACE(step.what);
        // Ten frames, about 0.17 s, let the position advance. Without them the strict comparison
        // below would fail even for healthy playback.
        StepFrames(10);
        ASSERT_GT(source->time(), position) << "the music stood still";
        position = source->time();
        step.act(music);
        EXPECT_FLOAT_EQ(source->volume(), step.volume);
        EXPECT_EQ(source->mute(), step.muted);
        EXPECT_EQ(Saved(MusicHandler::MusicState_SaveKey), step.saved);
        // No frame passes between reading the position and this check, so equality is the normal
        // result. A restart would put the position back to the beginning, below the stored value.
        EXPECT_GE(source->time(), position) << "the music restarted";
    }
    EXPECT_TRUE(audio().IsPlaying("BGM"));
    EXPECT_TRUE(audio().IsLooping("BGM"));
    // Counts the constructor's Play as well, so a single further Play during the steps fails, even
    // for the same clip.
    EXPECT_EQ(Events(source, "Play").size(), 1u);
}

auto On = [](MusicHandler& m) { m.SetMusicOn(true); };
auto Off = [](MusicHandler& m) { m.SetMusicOn(false); };
auto OverrideOn = [](MusicHandler& m) { m.SetIsOverrideVolume(true); };
auto OverrideOff = [](MusicHandler& m) { m.SetIsOverrideVolume(false); };
// Returns a step that carries its own copy of v, so one helper serves several override values.
auto OverrideAt = [](float v) { return [v](MusicHandler& m) { m.SetOverridedVolume(v); }; };

// SetOverridedVolume just stores a value; SetIsOverrideVolume(true) applies it. After 0.4 is
// applied, storing 0.1 leaves the volume at 0.4 until the override is switched on again. Under an
// override the switch still reaches the file, but the volume stays: off saves false at 0.4, and
// ending the override then drops it to 0. Mute is separate again: PlayBackGroundMusic clears the
// mute, yet the volume remains 0 while the switch is off.
INSTANTIATE_TEST_SUITE_P(
    Cases, MusicStateTest,
    ::testing::Values(
        MusicCase{"EmptySaveStartsAtFullVolume", std::nullopt, 1, {}},
        MusicCase{"SavedOffStartsSilentButPlaying", false, 0, {{"on", On, 1, false, true}}},
        MusicCase{
            "OffPlaysOnAtZeroAndOnResumesAtOne",
            std::nullopt,
            1,
            {{"off", Off, 0, false, false}, {"off again", Off, 0, false, false}, {"on", On, 1, false, true}}},
        MusicCase{"OverrideHidesTheSwitchUntilItEnds",
                  std::nullopt,
                  1,
                  {{"override value alone", OverrideAt(0.4f), 1, false, true},
                   {"override on", OverrideOn, 0.4f, false, true},
                   {"off under override", Off, 0.4f, false, false},
                   {"on under override", On, 0.4f, false, true},
                   {"off under override", Off, 0.4f, false, false},
                   {"override off", OverrideOff, 0, false, false}}},
        MusicCase{"OverrideOffRestoresFullVolume",
                  std::nullopt,
                  1,
                  {{"override at 0.4", OverrideAt(0.4f), 1, false, true},
                   {"override on", OverrideOn, 0.4f, false, true},
                   {"new value waits", OverrideAt(0.1f), 0.4f, false, true},
                   {"override on again", OverrideOn, 0.1f, false, true},
                   {"override off", OverrideOff, 1, false, true}}},
        MusicCase{
            "SameClipAgainDoesNotRestart",
            std::nullopt,
            1,
            {{"play BGM", [](MusicHandler& m) { m.PlayBGMSound(SoundDataSO::Instance().GetByName("BGM")); },
              1, false, true}}},
        MusicCase{"MuteIsApartFromTheSwitch",
                  std::nullopt,
                  1,
                  {{"stop", [](MusicHandler& m) { m.StopBackGroundMusic(); }, 1, true, true},
                   {"off while muted", Off, 0, true, false},
                   {"play", [](MusicHandler& m) { m.PlayBackGroundMusic(); }, 0, false, false},
                   {"mute", [](MusicHandler& m) { m.MuteBGMVolume(true); }, 0, true, false},
                   {"unmute", [](MusicHandler& m) { m.MuteBGMVolume(false); }, 0, false, false}}}),
    [](const auto& p) { return p.param.name; });

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MusicHandlerTest : public AudioServicesTest {};

TEST_F(MusicHandlerTest, ATableWithoutBGMStaysSilentWithoutComplaint) {
    // Replaces the fixture's table before the handler exists, since the constructor is what starts
    // the "BGM" entry.
    engine::Resources::SetText("SoundDataSO",
                               R"({"sounds": [{"key": "CLICK_BUTTON", "clip": "Sounds/CLICK_BUTTON"}]})");
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    EXPECT_FALSE(source->isPlaying());
    // Looping is set even with nothing to play, so it does not depend on the clip being found.
    EXPECT_TRUE(source->loop());
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning) + log.CountAt(engine::LogLevel::Error), 0);
}

TEST_F(MusicHandlerTest, ADifferentClipReplacesTheMusic) {
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    // Unlike the "BGM" step in the table, this clip differs from the current one, so the handler
    // has to switch to it, and the looping must carry over.
    music.PlayBGMSound(audio_test::Constant("Calm", 44100, 1, 1));
    EXPECT_TRUE(audio().IsPlaying("Calm"));
    EXPECT_TRUE(audio().IsLooping("Calm"));
    EXPECT_FALSE(audio().IsPlaying("BGM"));
}

TEST_F(MusicHandlerTest, TheVolumeGlidesOverOneAndAHalfSecondsOfGameTime) {
    // A linear curve makes the halfway value predictable. From 1 to 0.4 over 1.5 s, 45 frames are
    // half the time, so the volume should be near 0.7. One frame moves it by about 0.007, and the
    // tolerance of 0.02 therefore allows for a start a frame or two late.
    engine::Tweens::SetDefaultEase(engine::Ease::Linear);
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    music.SetBGMVolume(0.4f);
    StepFrames(45);  // 0.75 s
    EXPECT_NEAR(source->volume(), 0.7f, 0.02f);
    StepFrames(50);  // past the end, whichever frame the glide began on
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);
}

TEST_F(MusicHandlerTest, SwitchingOffEndsAGlide) {
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    music.SetMusicOn(false);
    // A glide started here would lift the volume towards 1 within the next 30 frames and show up
    // in the check.
    music.SetBGMVolume(1);  // the switch is off: nothing to glide
    StepFrames(30);
    EXPECT_FLOAT_EQ(source->volume(), 0);

    music.SetMusicOn(true);
    music.SetBGMVolume(0.2f);
    // A third of the 90-frame glide, so it is still running when the switch goes off.
    StepFrames(30);
    music.SetMusicOn(false);
    // Longer than the rest of the glide. If switching off set the volume to 0 without ending the
    // glide, the volume would have climbed to 0.2 by now.
    StepFrames(90);
    EXPECT_FLOAT_EQ(source->volume(), 0);
}

TEST_F(MusicHandlerTest, APlayerThatIsGoneLeavesEveryCallHarmless) {
    engine::AudioSource* source = NewSource("AudioSource");
    MusicHandler music(source);
    // Destroys the player while the handler lives on. From here source must not be used, so the
    // checks below go through the save file and the audio system.
    engine::SceneObject::DestroyImmediate(source->sceneObject());
    music.SetMusicOn(false);
    music.SetIsOverrideVolume(true);
    music.PlayBGMSound(audio_test::Constant("Calm", 100, 1, 1));
    music.StopBackGroundMusic();
    music.SetBGMVolume(0.5f);
    // Gives a glide that might have been started on the missing player the frames in which it
    // would run.
    StepFrames(2);
    // The switch is the player's choice and has to be stored even when there is no audio source to
    // apply it to.
    EXPECT_EQ(Saved(MusicHandler::MusicState_SaveKey), false);
    EXPECT_FALSE(audio().IsPlaying("Calm"));
}

}  // namespace
