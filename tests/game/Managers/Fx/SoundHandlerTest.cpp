/*
 * Checks which of SoundHandler's two audio sources makes a sound, at what level, and that the
 * switch blocks both. Effects go to one source as overlapping one-shots, while PlayCustom uses the
 * other, where a new sound replaces the old. Each case creates both sources, sets the switch, runs
 * its action and then compares the recorded one-shot calls and the state of the custom source.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Managers/Fx/AudioServicesFixture.h"
#include "game/Scripts/Managers/Fx/SoundHandler.h"

namespace {

using fx_test::AudioServicesTest;
using Tolvarin::Manager::SoundHandler;

struct Shot {
    std::string clip;
    float scale;
    // Lets whole lists of shots be compared at once. The exact float comparison works because the
    // scales should arrive unchanged.
    bool operator==(const Shot&) const = default;
};

struct SoundCase {
    const char* name;
    bool soundOn;
    std::function<void(SoundHandler&)> act;
    std::vector<Shot> oneShots;  // played on the effects player, in order
    std::string customClip;      // what the custom player plays afterwards ("" for nothing)
    // 1 is the volume of a source that PlayCustom has not touched, so it is expected wherever
    // nothing custom was played.
    float customVolume;
};

void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundPlayTest : public AudioServicesTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundPlayTest, PlaysWhatTheSwitchAllows) {
    const SoundCase& c = GetParam();
    engine::AudioSource* sort = NewSource("AudioSource");
    engine::AudioSource* custom = NewSource("AudioSource");
    // Custom first, effects second. Swapped arguments would still compile, and the one-shots would
    // be recorded on the wrong source.
    SoundHandler sound(custom, sort);
    sound.SetSoundOn(c.soundOn);

    c.act(sound);

    std::vector<Shot> shots;
    // For a one-shot the event's value is the volume scale; it is compared unclamped, so 2 and 3
    // must come through as they are.
    for (const engine::AudioEvent& e : Events(sort, "PlayOneShot")) shots.push_back({e.clip, e.value});
    EXPECT_EQ(shots, c.oneShots);
    // Play on the effects source would replace its clip instead of layering sounds, and a one-shot
    // on the custom source could not be replaced by the next custom sound. Neither may happen,
    // whatever the case.
    EXPECT_TRUE(Events(sort, "Play").empty());
    EXPECT_TRUE(Events(custom, "PlayOneShot").empty());
    // clip() is read just when something plays, so an idle source gives "" and its clip pointer is
    // never dereferenced.
    std::string playing = custom->isPlaying() ? custom->clip()->name() : "";
    EXPECT_EQ(playing, c.customClip);
    EXPECT_FLOAT_EQ(custom->volume(), c.customVolume);
    // Unknown keys, entries without a clip and a switch that is off are ordinary situations here
    // and must not be logged as problems.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning) + log.CountAt(engine::LogLevel::Error), 0);
}

// Captures the key as a bare pointer, which works because the callers pass string literals; a
// temporary string's characters would be gone before the step runs.
auto ByKey = [](const char* key, float scale) {
    return [key, scale](SoundHandler& s) { s.PlaySFXByPublicSource(key, scale); };
};
// Uses the overload that takes a clip, so no table entry is needed for "15-gen".
auto Spoken = [](SoundHandler& s) { s.PlaySFXByPublicSource(audio_test::Constant("15-gen", 4410, 1, 1), 3); };

// In the custom cases the lookup has to succeed before anything changes: after NewElementSFX at
// 0.5, an unknown key at 0.8 leaves both the clip and the 0.5 in place. A handler that set the
// volume first would end at 0.8.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundPlayTest,
    ::testing::Values(
        SoundCase{"KeyPlaysItsClipOnce", true, ByKey("CLICK_BUTTON", 1), {{"CLICK_BUTTON", 1}}, "", 1},
        SoundCase{"ScaleAboveOneIsKept", true, ByKey("sfx_add_sticker", 2), {{"sfx_add_sticker", 2}}, "", 1},
        SoundCase{"OneShotsOverlap",
                  true,
                  [](SoundHandler& s) {
                      s.PlaySFXByPublicSource("CLICK_BUTTON", 1);
                      s.PlaySFXByPublicSource("NewElementSFX", 1);
                      s.PlaySFXByPublicSource("CLICK_BUTTON", 0.5f);
                  },
                  {{"CLICK_BUTTON", 1}, {"NewElementSFX", 1}, {"CLICK_BUTTON", 0.5f}},
                  "",
                  1},
        SoundCase{"UnknownKeyPlaysNothing", true, ByKey("sfx_unknown", 1), {}, "", 1},
        SoundCase{"KeyWithoutClipPlaysNothing", true, ByKey("sfx_confetti", 1), {}, "", 1},
        SoundCase{"ClipPlaysDirectly", true, Spoken, {{"15-gen", 3}}, "", 1},
        SoundCase{"OffBlocksAKey", false, ByKey("CLICK_BUTTON", 1), {}, "", 1},
        SoundCase{"OffBlocksAClip", false, Spoken, {}, "", 1},
        SoundCase{"CustomPlaysAtItsScale",
                  true,
                  [](SoundHandler& s) { s.PlayCustom("NewElementSFX", 0.5f); },
                  {},
                  "NewElementSFX",
                  0.5f},
        SoundCase{"CustomReplacesTheCustomSound",
                  true,
                  [](SoundHandler& s) {
                      s.PlayCustom("NewElementSFX", 0.5f);
                      s.PlayCustom("CLICK_BUTTON", 0.8f);
                  },
                  {},
                  "CLICK_BUTTON",
                  0.8f},
        SoundCase{"CustomOfAnUnknownKeyKeepsTheOldOne",
                  true,
                  [](SoundHandler& s) {
                      s.PlayCustom("NewElementSFX", 0.5f);
                      s.PlayCustom("sfx_unknown", 0.8f);
                  },
                  {},
                  "NewElementSFX",
                  0.5f},
        SoundCase{"OffBlocksCustom",
                  false,
                  [](SoundHandler& s) { s.PlayCustom("NewElementSFX", 0.5f); },
                  {},
                  "",
                  1}),
    [](const auto& p) { return p.param.name; });

TEST_F(AudioServicesTest, TheStaticCopyFollowsTheSwitch) {
    SoundHandler sound(NewSource("AudioSource"), NewSource("AudioSource"));
    // The switch starts on with an empty save, so each of these three values is a change, and a
    // static copy that was set just once would be caught.
    for (bool value : {false, true, false}) {
        sound.SetSoundOn(value);
        EXPECT_EQ(SoundHandler::IsSoundOn(), value);
    }
}

}  // namespace
