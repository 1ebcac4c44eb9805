/*
 * Loads sound files by resource name and checks the decoded clip: its name, length and interleaved
 * 16-bit stereo samples at 44.1 kHz. The fixture points the resource roots at a temporary folder,
 * and the tests fill it with WAV files they write themselves, a copied Ogg file or plain junk.
 * Getting the audio system from the engine registers the clip loader, so it has to happen before
 * the first load. Missing and broken files must give a null clip, which a source then accepts
 * without playing anything.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A 16-bit PCM WAV file whose every frame holds `frame` (one value per channel).
void WriteWav(const fs::path& path, int rate, const std::vector<int16_t>& frame, size_t frames) {
    // Both helpers write the integer's bytes as they lie in memory, which is the order RIFF wants
    // on a little-endian machine.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    const auto channels = static_cast<uint16_t>(frame.size());
    // Two bytes per sample: 11025 mono frames make 22050 bytes, 24000 stereo frames 96000.
    const auto dataBytes = static_cast<uint32_t>(frames * channels * 2);
    fs::create_directories(path.parent_path());
    std::ofstream o(path, std::ios::binary);
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data header make 36, plus the samples. The comma operators run left to right, so the
    // fields land in the order written.
    o.write("RIFF", 4), u32(o, 36 + dataBytes), o.write("WAVE", 4);
    // The format chunk is 16 bytes long, and format 1 is plain PCM.
    o.write("fmt ", 4), u32(o, 16), u16(o, 1), u16(o, channels), u32(o, static_cast<uint32_t>(rate));
    // Bytes per second, then bytes per frame, then bits per sample: 48 kHz stereo gives 192000, 4
    // and 16.
    u32(o, static_cast<uint32_t>(rate) * channels * 2), u16(o, static_cast<uint16_t>(channels * 2)),
        u16(o, 16);
    o.write("data", 4), u32(o, dataBytes);
    for (size_t i = 0; i < frames; ++i)
        for (int16_t v : frame) u16(o, static_cast<uint16_t>(v));
}

class AudioClipTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("audio-clips-" + std::to_string(::getpid()));
        fs::create_directories(root);
        // The temporary folder becomes the only root, so a name resolves to a file of the test or
        // to nothing.
        Resources::SetRoots({root.string()});
    }
    void TearDown() override {
        Resources::SetRoots({});
        fs::remove_all(root);
    }
    fs::path root;
    Engine engine;
    AudioSystem& audio = engine.GetSystem<AudioSystem>();  // registers the clip loader
};

struct WavCase {
    const char* what;
    int rate;
    std::vector<int16_t> frame;
    size_t frames;
    int16_t left, right;  // a frame after conversion to 44.1 kHz stereo
};

TEST_F(AudioClipTest, WavFilesLoadByNameInTheMixersFormat) {
    const WavCase cases[] = {
        {"mono 22.05 kHz: both sides, twice the frames", 22050, {16384}, 11025, 16384, 16384},
        {"stereo 48 kHz: sides kept apart, resampled", 48000, {8000, -8000}, 24000, 8000, -8000},
        {"stereo 44.1 kHz: as it is", 44100, {-32768, 32767}, 22050, -32768, 32767},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case reuses the name Sounds/BGM; with the cache left filled, a later load could
        // return the clip of the case before.
        Resources::ClearCache();
        WriteWav(root / "Sounds" / "BGM.wav", c.rate, c.frame, c.frames);
        auto clip = Resources::Load<AudioClip>("Sounds/BGM");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), "BGM");
        // Every case lasts half a second at its own rate, for example 11025 / 22050, so a clip
        // that was not resampled correctly shows up as a wrong length.
        EXPECT_NEAR(clip->length(), 0.5f, 0.002f);
        // The middle keeps clear of both ends, where a resampling filter has no neighbours on one
        // side. Left samples sit at even indices, right ones at odd.
        size_t middle = clip->frames() / 2;
        // SDL's resampling filter loses a fraction of a percent of the level.
        EXPECT_NEAR(clip->samples()[2 * middle], c.left, 64);
        EXPECT_NEAR(clip->samples()[2 * middle + 1], c.right, 64);
    }
}

TEST_F(AudioClipTest, OggVorbisFilesLoadByName) {
    fs::create_directories(root / "Sounds");
    fs::copy_file(fs::path(ELEMENTS_SOURCE_DIR) / "tests/engine/audio/data/tone.ogg",
                  root / "Sounds/Tone.ogg");
    auto clip = Resources::Load<AudioClip>("Sounds/Tone");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "Tone");
    EXPECT_NEAR(clip->length(), 0.25f, 0.002f);  // a 0.25 s, 440 Hz mono tone at half scale
    int16_t peak = 0;
    for (size_t i = 0; i < clip->frames(); ++i) {
        // A mono file has to arrive with the same sample on both sides.
        ASSERT_EQ(clip->samples()[2 * i], clip->samples()[2 * i + 1]);
        peak = std::max(peak, clip->samples()[2 * i]);
    }
    EXPECT_NEAR(peak, 16384, 1000);
}

TEST_F(AudioClipTest, AMissingClipIsNullAndPlaysNothing) {
    LogCapture log;
    auto clip = Resources::Load<AudioClip>("Sounds/Missing");
    EXPECT_FALSE(clip);
    auto* source = SceneObject::Create("Player")->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->Play();
    source->PlayOneShot(clip, 3);
    engine.Step(1.0f / 60);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.VoiceCount(), 0);
    // The call is recorded as an event although it started no voice.
    EXPECT_EQ(audio.events().back().name, "PlayOneShot");
    EXPECT_EQ(log.Count("AudioSource 'Player': PlayOneShot without a clip plays nothing"), 1);
}

TEST_F(AudioClipTest, ABrokenFileIsNullWithOneError) {
    fs::create_directories(root / "Sounds");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // load.
    std::ofstream(root / "Sounds/Broken.wav") << "RIFF, but nothing a WAV reader understands";
    std::ofstream(root / "Sounds/Text.ogg") << "not audio at all";
    LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Broken"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/Text"));
    // Two files failed, so one error for each and no repeats.
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Broken.wav"));
}

}  // namespace
