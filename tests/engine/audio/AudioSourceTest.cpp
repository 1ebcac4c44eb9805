/*
 * Drives an audio source through its public controls and listens to the result by mixing the audio
 * system's voices. A source has one voice for its clip and a further one for each one-shot, and
 * the tests check which of them a control silences, holds, ends or leaves alone. Most tests pull
 * exact frame counts through Hear; those about time and lifetime step the engine instead. Both
 * ways move the voices on, so a source's time reflects all the frames mixed so far.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "TestClips.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

using namespace engine;
using audio_test::Constant;

namespace {

constexpr float kQuarter = 8192.0f / 32768;  // a 16-bit sample of 8192, mixed at unity

class AudioSourceTest : public ::testing::Test {
  protected:
    // The members are built in this order: the engine first, then the audio system, and then the
    // object and the source that live in it.
    Engine engine;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();
    SceneObject* object = SceneObject::Create("Player");
    AudioSource* source = object->AddComponent<AudioSource>();
    // Two seconds long, so the clip does not reach its end in the tests that play it.
    std::shared_ptr<AudioClip> music = Constant("Music", AudioClip::kSampleRate * 2, 8192, 8192);

    // The next `frames` frames as heard, left channel (the clips here are the same on both sides).
    std::vector<float> Hear(size_t frames) {
        // Listening has a side effect: the mix advances the voices by this many frames, so two
        // calls hear consecutive stretches.
        std::vector<float> out(frames * 2);
        audio.Mix(out);
        std::vector<float> left;
        for (size_t i = 0; i < frames; ++i) left.push_back(out[2 * i]);
        return left;
    }
    // Lists of floats are compared for exact equality. That works because the expected levels are
    // sums of powers of two, which binary floats hold without rounding.
    static std::vector<float> Flat(size_t frames, float value) { return std::vector<float>(frames, value); }
    static float Seconds(size_t frames) { return static_cast<float>(frames) / AudioClip::kSampleRate; }
};

// A way to silence the source, and the way back to a volume of 0.5.
struct SilenceCase {
    const char* what;
    std::function<void(AudioSource&)> silence, restore;
};

TEST_F(AudioSourceTest, MuteAndVolumeZeroSilenceEverythingButKeepPlayingInPlace) {
    const SilenceCase cases[] = {
        {"mute", [](AudioSource& s) { s.SetMute(true); }, [](AudioSource& s) { s.SetMute(false); }},
        {"volume 0", [](AudioSource& s) { s.SetVolume(0); }, [](AudioSource& s) { s.SetVolume(0.5f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetVolume(0.5f);
        source->SetClip(music);
        source->Play();
        EXPECT_EQ(Hear(100), Flat(100, kQuarter * 0.5f));
        c.silence(*source);
        source->PlayOneShot(music, 3);  // one-shots fall silent with the source
        EXPECT_EQ(Hear(100), Flat(100, 0));
        EXPECT_TRUE(source->isPlaying());
        // The 100 silent frames count as well: 100 heard and 100 silent make 200.
        EXPECT_FLOAT_EQ(source->time(), Seconds(200));
        // Muting leaves the stored volume as it was; the volume case has set it to 0, so the check
        // is skipped there.
        if (source->mute()) {
            EXPECT_FLOAT_EQ(source->volume(), 0.5f);
        }
        c.restore(*source);
        // At volume 0.5 the music gives 0.125 and the one-shot, at scale 3, gives 0.375. The
        // one-shot began during the silence and is still running, so both are heard.
        EXPECT_EQ(Hear(100), Flat(100, kQuarter * 0.5f + kQuarter * 1.5f));
        EXPECT_FLOAT_EQ(source->time(), Seconds(300));
        // Ends the clip and the one-shot, which would otherwise sound on into the next case.
        source->Stop();
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndNeverInterruptTheClip) {
    auto pop = Constant("Pop", 10, 4096, 4096);  // an eighth of full scale: the sums stay under the limiter
    source->SetClip(music);
    source->Play();
    source->PlayOneShot(pop, 2);
    source->PlayOneShot(pop);
    std::vector<float> expected = Flat(10, kQuarter * 2.5f);  // music + pop × 2 + pop
    // The one-shots last 10 frames; the other 10 hold the music alone.
    expected.resize(20, kQuarter);
    EXPECT_EQ(Hear(20), expected);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), Seconds(20));

    // Play restarts the clip and leaves a one-shot sounding.
    source->PlayOneShot(pop, 3);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(Hear(1), Flat(1, kQuarter * 2.5f));  // music + pop × 3
    // The restarted music and the latest one-shot. A restart that added a voice instead of
    // replacing the old one would give 3.
    EXPECT_EQ(audio.VoiceCount(), 2);
}

// An action on a source that plays music and one one-shot, with the state, voice count and level
// expected right after it. The action also receives a second clip to switch to.
struct ControlCase {
    const char* what;
    std::function<void(AudioSource&, std::shared_ptr<AudioClip>)> act;
    bool playing;
    int voices;
    float heard;
};

TEST_F(AudioSourceTest, StopPauseAndClipChanges) {
    auto other = Constant("Other", 1000, 100, 100);
    auto pop = Constant("Pop", 1000, 8192, 8192);
    // Both clips give a level of 0.25, so the level tells how many voices sound: 0.5 for both,
    // 0.25 for one. Pausing keeps both voices in the list, silent, while the source reports that
    // it is not playing.
    const ControlCase cases[] = {
        {"stop ends the clip and its one-shots", [](AudioSource& s, auto) { s.Stop(); }, false, 0, 0},
        {"pause holds everything", [](AudioSource& s, auto) { s.Pause(); }, false, 2, 0},
        {"unpause goes on",
         [](AudioSource& s, auto) {
             s.Pause();
             s.UnPause();
         },
         true, 2, 2 * kQuarter},
        {"another clip stops the clip, not the one-shot", [](AudioSource& s, auto o) { s.SetClip(o); }, false,
         1, kQuarter},
        {"the same clip again changes nothing", [](AudioSource& s, auto) { s.SetClip(s.clip()); }, true, 2,
         2 * kQuarter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        source->SetClip(music);
        source->Play();
        source->PlayOneShot(pop);
        // Moves the clip off its start, so that a control which wrongly restarted it would show in
        // the time checked below.
        Hear(10);
        c.act(*source, other);
        EXPECT_EQ(source->isPlaying(), c.playing);
        EXPECT_EQ(audio.VoiceCount(), c.voices);
        EXPECT_EQ(Hear(5), Flat(5, c.heard));
        if (c.playing) {
            // 10 frames before the action and 5 after it.
            EXPECT_FLOAT_EQ(source->time(), Seconds(15));
        }
        source->Stop();
    }
}

// One way of taking a source out of action, through its parent, its object or the component
// itself.
struct StopCase {
    const char* what;
    std::function<void(SceneObject& parent, SceneObject& object, AudioSource&)> act;
};

TEST(AudioSourceLifetime, ADisabledOrDestroyedSourceStopsAndStaysStopped) {
    const StopCase cases[] = {
        {"component disabled", [](SceneObject&, SceneObject&, AudioSource& s) { s.SetEnabled(false); }},
        {"object deactivated", [](SceneObject&, SceneObject& o, AudioSource&) { o.SetActive(false); }},
        {"parent deactivated", [](SceneObject& p, SceneObject&, AudioSource&) { p.SetActive(false); }},
        {"object destroyed", [](SceneObject&, SceneObject& o, AudioSource&) { SceneObject::Destroy(&o); }},
        {"component destroyed", [](SceneObject&, SceneObject&, AudioSource& s) { Component::Destroy(&s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, since some actions destroy the object or the component.
        Engine engine;
        auto& audio = engine.GetSystem<AudioSystem>();
        auto* parent = SceneObject::Create("Parent");
        auto* object = SceneObject::Create("Player", parent->transform());
        auto* source = object->AddComponent<AudioSource>();
        source->SetLoop(true);
        source->SetClip(Constant("Music", 1000, 1, 1));
        source->Play();
        source->PlayOneShot(source->clip(), 2);
        // Turns false once the source is destroyed, which tells the end of the loop whether the
        // raw pointers may still be used.
        Ref<AudioSource> alive = source;
        c.act(*parent, *object, *source);
        // A sixtieth of a second is 735 frames at 44.1 kHz, fewer than the clip's 1000, so neither
        // voice could have run out by itself. An empty voice list has to come from the action.
        engine.Step(1.0f / 60);
        EXPECT_EQ(audio.VoiceCount(), 0);
        EXPECT_FALSE(audio.IsPlaying("Music"));
        // Valid in every case, because no action destroys the parent.
        parent->SetActive(true);
        if (alive) {
            object->SetActive(true);
            source->SetEnabled(true);
            EXPECT_FALSE(source->isPlaying());  // coming back does not resume
        }
    }
}

TEST_F(AudioSourceTest, ADisabledSourceRefusesToPlayWithAWarning) {
    LogCapture log;
    // The clip is set while the source is still enabled, so the refusal below comes from the
    // disabled state and not from a lack of a clip.
    source->SetClip(music);
    source->SetEnabled(false);
    source->Play();
    source->PlayOneShot(music, 2);
    EXPECT_EQ(audio.VoiceCount(), 0);
    EXPECT_EQ(log.Count("AudioSource 'Player': Play ignored, the source is disabled or inactive"), 1);
    EXPECT_EQ(log.Count("AudioSource 'Player': PlayOneShot ignored"), 1);
}

TEST_F(AudioSourceTest, AudioRunsOnUnscaledTimeAndStopsWhileTheApplicationIsPaused) {
    // With a scale of 0, game time stands still, and only unscaled time can move the clip on.
    Time::SetTimeScale(0);
    source->SetClip(music);
    source->Play();
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    // 30 steps of a sixtieth are half a second; the tolerance is a single sample frame.
    EXPECT_NEAR(source->time(), 0.5f, 1.0f / AudioClip::kSampleRate);
    EXPECT_TRUE(source->isPlaying());

    engine.SetPaused(true);
    for (int i = 0; i < 30; ++i) engine.Step(1.0f / 60);
    // Another half second of steps while paused leaves the position where it was.
    EXPECT_NEAR(source->time(), 0.5f, 1.0f / AudioClip::kSampleRate);
}

TEST_F(AudioSourceTest, AClipThatEndsStopsPlayingAndSeeksWithinItsLength) {
    // A tenth of a second long.
    source->SetClip(Constant("Blip", AudioClip::kSampleRate / 10, 1, 1));
    source->Play();
    source->SetTime(0.05f);
    EXPECT_FLOAT_EQ(source->time(), 0.05f);
    // A negative time lands on the start of the clip.
    source->SetTime(-1);
    EXPECT_FLOAT_EQ(source->time(), 0);
    // Five steps are about 0.083 seconds, still inside the clip; two more make about 0.117 and
    // pass its end. The time then reads 0 again and the voice is gone.
    for (int i = 0; i < 5; ++i) engine.Step(1.0f / 60);
    EXPECT_TRUE(source->isPlaying());
    for (int i = 0; i < 2; ++i) engine.Step(1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0);
    EXPECT_EQ(audio.VoiceCount(), 0);
}

}  // namespace
