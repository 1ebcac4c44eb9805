/*
 * Drives AudioSource components inside an engine and checks what AudioSystem reports about them.
 * The first test never opens a device: it compares the event log, flattened by Rows, with the
 * exact sequence of calls made on one source. The other two set SDL_AUDIODRIVER through ScopedEnv
 * before calling OpenDevice, once with a driver that opens and once with a name that cannot, then
 * step the engine and check the playback state.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TestClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

using Row = std::tuple<std::string, std::string, float, bool>;  // name, clip, value, flag

// Leaves out source and sourceId, which hold the same values throughout the first test and are
// checked there in a separate loop. Tuples have a ready-made ==, so a whole log fits in one
// EXPECT_EQ.
std::vector<Row> Rows(const std::deque<AudioEvent>& events) {
    std::vector<Row> rows;
    for (const auto& e : events) rows.emplace_back(e.name, e.clip, e.value, e.flag);
    return rows;
}

TEST(AudioSystem, RecordsEveryCallAndAnswersWhatPlays) {
    Engine engine;
    auto& audio = engine.GetSystem<AudioSystem>();
    auto* source = SceneObject::Create("AudioSource")->AddComponent<AudioSource>();
    source->SetLoop(true);
    // The loop flag is set before the clip on purpose: its event is logged while the source has no
    // clip, so the "Loop" row has an empty clip name.
    source->SetClip(audio_test::Constant("BGM", 1000, 1, 1));
    source->Play();
    source->PlayOneShot(audio_test::Constant("Fire-gen", 10, 1, 1), 3);
    source->SetVolume(0);
    source->SetMute(true);
    EXPECT_TRUE(audio.IsPlaying("BGM"));
    EXPECT_TRUE(audio.IsLooping("BGM"));
    EXPECT_FALSE(audio.IsPlaying("Fire-gen"));  // one-shots are not a source's clip
    source->Stop();
    EXPECT_FALSE(audio.IsPlaying("BGM"));

    EXPECT_EQ(Rows(audio.events()), (std::vector<Row>{
                                        {"Loop", "", 0, true},
                                        {"Clip", "BGM", 0, false},
                                        {"Play", "BGM", 1, true},
                                        {"PlayOneShot", "Fire-gen", 3, false},
                                        {"Volume", "BGM", 0, false},
                                        {"Mute", "BGM", 0, true},
                                        {"Stop", "BGM", 0, false},
                                    }));
    for (const auto& e : audio.events()) {
        EXPECT_EQ(e.source, "AudioSource");
        EXPECT_EQ(e.sourceId, source->InstanceId());
    }
}

// Sets an environment variable for the test's length.
class ScopedEnv {
  public:
    // The old value is copied into a string because setenv may invalidate the pointer that getenv
    // returned. The name is kept as a bare pointer, so it must outlive this object; the tests pass
    // string literals.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set at all, which differs from being set to
        // an empty string, so it is removed rather than blanked.
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(AudioSystem, OpensADeviceAndClosesIt) {
    // Declared before the engine and so destroyed after it: the variable holds for the engine's
    // whole life. SDL's dummy driver needs no sound hardware.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    Engine engine;
    auto& audio = engine.GetSystem<AudioSystem>();
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.OpenDevice());  // a second call keeps the open device
    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    source->SetLoop(true);
    source->SetClip(audio_test::Constant("BGM", 100, 1000, 1000));
    source->Play();
    for (int i = 0; i < 10; ++i) {
        // Each frame lays another one-shot of the same clip over the looping one, so the mix has
        // several voices to deal with while the device is open.
        source->PlayOneShot(source->clip(), 3);
        engine.Step(1.0f / 60);
    }
    EXPECT_TRUE(audio.IsLooping("BGM"));
    audio.CloseDevice();
    EXPECT_FALSE(audio.deviceOpen());
}

TEST(AudioSystem, WithoutADeviceTheGameGoesOnSilently) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;
    Engine engine;
    auto& audio = engine.GetSystem<AudioSystem>();
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_FALSE(audio.deviceOpen());
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("the game goes on without sound"));

    auto* source = SceneObject::Create("Music")->AddComponent<AudioSource>();
    // A clip of kSampleRate frames lasts one second, so a single step of 1/60 s leaves it playing
    // even without looping.
    source->SetClip(audio_test::Constant("BGM", AudioClip::kSampleRate, 1, 1));
    source->Play();
    engine.Step(1.0f / 60);
    EXPECT_TRUE(audio.IsPlaying("BGM"));
    EXPECT_GT(source->time(), 0);
}

}  // namespace
