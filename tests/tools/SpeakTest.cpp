/*
 * Runs the speech tool as a child process on the fixture catalogue and judges it by its exit code,
 * its stderr and the files it leaves in a TempFolder. The first test needs espeak-ng and is
 * skipped when PATH has none; the second hides the program by replacing PATH for the child, so it
 * does not depend on what the machine has installed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/JsonFile.h"
#include "common/WavFile.h"
#include "tools/ToolRunner.h"

using tools::WavFile;
using tools_test::RunTool;
using tools_test::TempFolder;

namespace {

const std::string kCatalogue = std::string(TOOLS_FIXTURES) + "/ElementsSO.json";

// Walks PATH entry by entry: for "/usr/bin:/bin" the first colon is at 8, so "/usr/bin" is tried,
// then start becomes 9 and the rest, "/bin", is the last entry. Empty entries are skipped, and an
// unset PATH counts as not installed.
bool EspeakInstalled() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/espeak-ng").c_str(), X_OK) == 0) return true;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return false;
}

TEST(SpeakToolTest, EveryElementIsSpokenQuietlyAndStaleClipsGo) {
    if (!EspeakInstalled()) GTEST_SKIP() << "espeak-ng is not installed";
    TempFolder out;
    out.Write("999-gen.wav", "an element that left the catalogue");
    out.Write("notes.txt", "not ours");

    auto result = RunTool({SPEAK_TOOL, "--elements", kCatalogue, "--out", out.path(), "--jobs", "3"});
    ASSERT_EQ(result.exitCode, 0) << result.errors;

    auto catalogue = tools::ReadJsonFile(kCatalogue);
    ASSERT_TRUE(catalogue);
    // -10 dB relative to full scale, about 0.316. The peak must lie above half of that, 0.158, and
    // not exceed it, so a clip that is too faint fails as well as one that is too loud.
    const double limit = std::pow(10.0, -10.0 / 20.0);
    for (const auto& element : (*catalogue)["elementData"]) {
        const std::string name = element["name"];
        SCOPED_TRACE(name);
        auto wav = WavFile::Read(out.path() + "/" + std::to_string(element["id"].get<int>()) + "-gen.wav");
        ASSERT_TRUE(wav.has_value());
        EXPECT_GT(wav->Peak(), limit / 2.0);
        EXPECT_LE(wav->Peak(), limit);
        // 33 steps of 32768 is about 0.001 of full scale, low enough that the clip starts and ends
        // without a click.
        EXPECT_LE(std::abs(wav->samples.front()), 33);
        EXPECT_LE(std::abs(wav->samples.back()), 33);
        // Trimmed: a short name is well under the synthesizer's padded second.
        if (name.size() <= 5) {
            EXPECT_LT(wav->Seconds(), 0.8);
        }
        // A name that looks like options is still spoken, all of it.
        if (name.front() == '-') {
            EXPECT_GT(wav->Seconds(), 1.5);
        }
    }
    EXPECT_FALSE(std::filesystem::exists(out.path() + "/999-gen.wav"));
    EXPECT_TRUE(std::filesystem::exists(out.path() + "/notes.txt"));
}

TEST(SpeakToolTest, WithoutEspeakItSaysSoOnceAndWritesNothing) {
    TempFolder out;
    // The tool is started by its own path, so the useless PATH affects just its search for
    // espeak-ng.
    auto result = RunTool({SPEAK_TOOL, "--elements", kCatalogue, "--out", out.path()},
                          {"PATH=" + out.path() + "/no-programs-here"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
    EXPECT_NE(result.errors.find("espeak-ng"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_empty(out.path()));
}

}  // namespace
