/*
 * Feeds hand-made voices straight to the mixer, with no engine or source, and compares the
 * interleaved float output frame by frame. One table covers gain and saturation, another covers
 * how a voice's position moves, wraps or ends, and the last test runs two mixes through one
 * limiter. Clips hold constant or ramp samples, so an expected value follows from simple
 * arithmetic: a 16-bit sample divided by 32768, times the scale and the source gain, summed over
 * the voices and clamped to the range -1 to 1.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/audio/AudioLimiter.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestClips.h"

using namespace engine;
using audio_test::kUnit;

namespace {

// One voice to mix: the constant sample on each side and its two gains, which multiply.
struct VoiceSpec {
    int16_t left, right;
    float scale, sourceGain;
};

struct GainCase {
    const char* what;
    std::vector<VoiceSpec> voices;
    float left, right;
};

TEST(AudioMixer, VoicesAddWithTheirGainAndSaturateAtFullScale) {
    // Worked from the table: 8192 / 32768 at scale 2 and gain 0.5 is 0.25; 30000 at scale 3 would
    // be about 2.75 and clamps to 1; the two one-shots give 0.25 + 0.125 * 2 = 0.5.
    const GainCase cases[] = {
        {"unity gain passes samples through", {{8192, -8192, 1, 1}}, 0.25f, -0.25f},
        {"scale 3 on a loud clip saturates, never wraps", {{30000, -30000, 3, 1}}, 1, -1},
        {"full-scale samples at scale 3 clamp on both sides", {{-32768, 32767, 3, 1}}, -1, 1},
        {"scale 2 at half volume is unity", {{8192, -8192, 2, 0.5f}}, 0.25f, -0.25f},
        {"two overlapping one-shots add", {{8192, -8192, 1, 1}, {4096, -4096, 2, 1}}, 0.5f, -0.5f},
        {"loud voices together saturate", {{20000, -20000, 1, 1}, {20000, -20000, 1, 1}}, 1, -1},
        {"a source gain of 0 (muted, volume 0) is silence", {{30000, -30000, 3, 0}}, 0, 0},
    };
    // Far shorter than the 1000-frame clips, so no voice ends inside the buffer.
    constexpr size_t kFrames = 64;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AudioVoice> voices;
        for (const auto& v : c.voices) {
            AudioVoice voice{audio_test::Constant("c", 1000, v.left, v.right), 1, true};
            voice.scale = v.scale;
            voice.sourceGain = v.sourceGain;
            voices.push_back(voice);
        }
        // Filled with a value no mix can produce, so the test fails if the mixer adds to the
        // buffer or leaves silent frames unwritten.
        std::vector<float> out(kFrames * 2, 123.0f);
        AudioMixer::Mix(voices, out);
        for (size_t i = 0; i < kFrames; ++i) {
            ASSERT_FLOAT_EQ(out[2 * i], c.left) << "frame " << i;
            ASSERT_FLOAT_EQ(out[2 * i + 1], c.right) << "frame " << i;
        }
        for (const auto& v : voices) EXPECT_EQ(v.position, kFrames);  // silent voices advance too
    }
}

struct TimelineCase {
    const char* what;
    bool loop, paused;
    size_t start, bufferFrames;
    std::vector<int> heard;  // clip frame heard at each output frame; -1 for silence
    size_t endPosition;
    bool finished;
};

TEST(AudioMixer, VoicesAdvanceWrapAndEnd) {
    constexpr size_t kClipFrames = 5;
    // A looping voice ends at (start + frames) modulo 5: 3 + 7 gives 0, and 0 + 12 gives 2. A
    // one-off stops at 5, the clip's length, and is finished even if the buffer ends on that same
    // frame.
    const TimelineCase cases[] = {
        {"plays on from its position", false, false, 1, 3, {1, 2, 3}, 4, false},
        {"a loop wraps seamlessly in one buffer", true, false, 3, 7, {3, 4, 0, 1, 2, 3, 4}, 0, false},
        {"a loop wraps more than once", true, false, 0, 12, {0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1}, 2, false},
        {"a one-off ends mid-buffer, then silence", false, false, 3, 4, {3, 4, -1, -1}, 5, true},
        {"ending on the buffer's last frame finishes", false, false, 2, 3, {2, 3, 4}, 5, true},
        {"a paused voice is silent and holds its place", false, true, 2, 3, {-1, -1, -1}, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<AudioVoice> voices{AudioVoice{audio_test::Ramp("ramp", kClipFrames), 1, false, c.start}};
        voices[0].loop = c.loop;
        voices[0].paused = c.paused;
        std::vector<float> out(c.bufferFrames * 2);
        AudioMixer::Mix(voices, out);
        for (size_t i = 0; i < c.bufferFrames; ++i) {
            // The ramp's frame i holds i + 1 units on the left and the negative on the right.
            // Frame 0 is therefore distinct from silence, whose -1 in the table comes out as 0.
            float expected = static_cast<float>(c.heard[i] + 1) * kUnit;
            EXPECT_FLOAT_EQ(out[2 * i], expected) << "frame " << i;
            EXPECT_FLOAT_EQ(out[2 * i + 1], -expected) << "frame " << i;
        }
        EXPECT_EQ(voices[0].position, c.endPosition);
        EXPECT_EQ(voices[0].finished, c.finished);
    }
}

}  // namespace

namespace {

// Through the master limiter, voices that pile up past full scale stay under the ceiling, quiet ones
// pass untouched, and the gain comes back once the loud part is over.
TEST(AudioMixer, TheLimiterKeepsTheMixUnderItsCeiling) {
    // One limiter serves both mixes, because its gain has to carry over from the loud part into
    // the quiet one.
    AudioLimiter limiter;
    std::vector<AudioVoice> loud{AudioVoice{audio_test::Constant("a", 44100, 20000, -20000), 1, true},
                                 AudioVoice{audio_test::Constant("b", 44100, 20000, -20000), 1, true}};
    // A tenth of a second. The two voices sum to 40000 / 32768, about 1.22, well past full scale.
    std::vector<float> out(4410 * 2);
    AudioMixer::Mix(loud, out, &limiter);
    for (float s : out) ASSERT_LE(std::fabs(s), AudioLimiter::kDefaultCeiling + 1e-6f);
    // The last value belongs to the right channel, hence the minus sign.
    EXPECT_NEAR(out.back(), -AudioLimiter::kDefaultCeiling, 1e-4f) << "held at the ceiling, not below";

    // A quiet voice afterwards: the gain recovers within a second and then leaves it as it is.
    std::vector<AudioVoice> quiet{AudioVoice{audio_test::Constant("q", 88200, 8192, -8192), 1, true}};
    // One second of output from a two-second clip, so the voice cannot run out while the gain
    // recovers.
    std::vector<float> second(44100 * 2);
    AudioMixer::Mix(quiet, second, &limiter);
    EXPECT_LT(second[0], 0.25f) << "still turned down just after the loud part";
    // The second value from the end is the last left sample; 8192 / 32768 is 0.25, the level
    // without any limiting.
    EXPECT_NEAR(second[second.size() - 2], 0.25f, 0.01f);
    EXPECT_NEAR(limiter.gain(), 1, 0.01f);
}

}  // namespace
