/*
 * Runs the sound synthesizer on tables and inspects the WAV files it writes. The SynthTest fixture
 * runs it once on the shipped table and shares that output folder and result among its tests,
 * which only read them. The SynthToolTest cases write small tables of their own, to show that
 * output is repeatable and that bad tables make the tool fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/JsonFile.h"
#include "common/WavFile.h"
#include "tools/ToolRunner.h"

using tools::WavFile;
using tools_test::RunTool;
using tools_test::TempFolder;

namespace {

// A file that cannot be opened gives an empty string, not an error, so callers have to check the
// size themselves.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SynthTest : public ::testing::Test {
  protected:
    // Done once for the suite, before its first test. The exit code is not checked here but in the
    // first test, which prints the tool's stderr if the run failed.
    static void SetUpTestSuite() {
        shipped_ = new TempFolder();
        shippedRun_ = RunTool({SYNTH_TOOL, "--table", SOUND_TABLE, "--out", shipped_->path()});
    }
    static void TearDownTestSuite() {
        delete shipped_;
        shipped_ = nullptr;
    }
    // A clip that cannot be read fails the test but still returns an empty WavFile, so callers
    // assert on the number of samples before they touch front() or back().
    static WavFile Clip(const std::string& clip) {
        auto wav = WavFile::Read(shipped_->path() + "/" + clip + ".wav");
        EXPECT_TRUE(wav.has_value()) << clip;
        return wav.value_or(WavFile{});
    }

    static TempFolder* shipped_;
    static tools_test::ToolResult shippedRun_;
};
TempFolder* SynthTest::shipped_ = nullptr;
tools_test::ToolResult SynthTest::shippedRun_;

TEST_F(SynthTest, EveryClipOfTheShippedTableIsBelowFullScaleAndStartsAndEndsQuietly) {
    ASSERT_EQ(shippedRun_.exitCode, 0) << shippedRun_.errors;
    auto table = tools::ReadJsonFile(SOUND_TABLE);
    ASSERT_TRUE(table);
    // The count is fixed: adding or removing a sound in the shipped table means changing it here.
    ASSERT_EQ((*table)["sounds"].size(), 7u);
    for (const auto& entry : (*table)["sounds"]) {
        const std::string key = entry["key"];
        SCOPED_TRACE(key);
        WavFile wav = Clip(entry["clip"]);
        ASSERT_FALSE(wav.samples.empty());
        EXPECT_EQ(wav.channels, 1);
        EXPECT_GT(wav.Peak(), 0.1);
        EXPECT_LT(wav.Peak(), 0.95);
        if (key == "BGM") continue;  // a loop: its ends meet each other, not silence
        EXPECT_LE(std::abs(wav.samples.front()), 33) << "the clip starts with a click";
        EXPECT_LE(std::abs(wav.samples.back()), 33) << "the clip ends with a click";
    }
}

TEST_F(SynthTest, BackgroundMusicLoopsWithoutAJumpAtTheSeam) {
    WavFile bgm = Clip("Sounds/BGM");
    ASSERT_GT(bgm.samples.size(), 2u);
    EXPECT_GE(bgm.Seconds(), 30.0);
    // The jump a listener would hear when the last sample is followed by the first. With ends of
    // 100 and -150 it is 250 / 32768, about 0.008, which passes; the limit of 0.01 is about 327
    // steps.
    const double seam = std::abs(int(bgm.samples.back()) - int(bgm.samples.front())) / 32768.0;
    EXPECT_LT(seam, 0.01);
    // The music must really play across the seam, not fade through silence to hide it.
    int loudNearSeam = 0;
    // Takes the loudest of the first and last 4410 samples together; it has to exceed 0.05 of full
    // scale, about 1638 steps.
    for (size_t i = 0; i < 4410; ++i) {
        loudNearSeam = std::max(loudNearSeam, std::abs(int(bgm.samples[i])));
        loudNearSeam = std::max(loudNearSeam, std::abs(int(bgm.samples[bgm.samples.size() - 1 - i])));
    }
    EXPECT_GT(loudNearSeam / 32768.0, 0.05);
}

TEST(SynthToolTest, TheSameTableGivesTheSameFiles) {
    TempFolder work, first, second;
    const std::string table = work.Write("Sounds.json", R"({"sounds": [
        {"key": "sfx_confetti", "clip": "Sounds/sfx_confetti"},
        {"key": "CLICK_BUTTON", "clip": "Ui/Click"}]})");
    ASSERT_EQ(RunTool({SYNTH_TOOL, "--table", table, "--out", first.path()}).exitCode, 0);
    ASSERT_EQ(RunTool({SYNTH_TOOL, "--table", table, "--out", second.path()}).exitCode, 0);
    for (const char* clip : {"/Sounds/sfx_confetti.wav", "/Ui/Click.wav"}) {
        SCOPED_TRACE(clip);
        std::string a = Bytes(first.path() + clip);
        // 44 bytes is the size of a plain WAV header, so the file must hold sound too. This also
        // stops two missing files from passing as equal.
        EXPECT_GT(a.size(), 44u);
        EXPECT_EQ(a, Bytes(second.path() + clip));
    }
}

TEST(SynthToolTest, UnknownKeysAndUnsafeClipNamesFailTheStep) {
    struct Case {
        const char* table;
        const char* unexpectedFile;
    };
    const Case cases[] = {
        {R"({"sounds": [{"key": "NO_SUCH_SOUND", "clip": "Sounds/NO_SUCH_SOUND"}]})",
         "Sounds/NO_SUCH_SOUND.wav"},
        {R"({"sounds": [{"key": "CLICK_BUTTON", "clip": "../Escaped"}]})", "../Escaped.wav"},
        {R"({"sounds": [{"key": "CLICK_BUTTON", "clip": "/tmp/Absolute"}]})", "tmp/Absolute.wav"},
        {R"({"sounds": {"key": "CLICK_BUTTON"}})", ""},
        {R"({"sounds": [)", ""},
        {R"({"sounds": [1, {"key": 5, "clip": ["Sounds/x"]}]})", ""},
        {R"([{"key": "CLICK_BUTTON", "clip": "Sounds/CLICK_BUTTON"}])", "Sounds/CLICK_BUTTON.wav"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        TempFolder work;
        // The output goes one level below the work folder, so a clip that climbs out with "../"
        // would land in work, where the check finds it and the TempFolder removes it.
        const std::string out = work.path() + "/out";
        const std::string table = work.Write("Sounds.json", c.table);
        auto result = RunTool({SYNTH_TOOL, "--table", table, "--out", out});
        EXPECT_NE(result.exitCode, 0);
        // A nonzero exit is not enough: the tool also has to say something on stderr.
        EXPECT_FALSE(result.errors.empty());
        if (*c.unexpectedFile) {
            EXPECT_FALSE(std::filesystem::exists(out + "/" + c.unexpectedFile));
        }
    }
}

}  // namespace
