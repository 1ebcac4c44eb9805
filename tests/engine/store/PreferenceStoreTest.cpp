/*
 * Tests the key-value preferences kept in a JSON file: typed reads with defaults, recovery from an
 * unusable file, the per-engine Main store and use from several threads. A store answers reads
 * from memory and writes the file on each change, so the tests open a second store on the same
 * path to see what really reached the disk. Tests that touch the data path put the earlier one
 * back, because it is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

using namespace engine;
using engine::testing::TempFolder;

namespace {

TEST(PreferenceStoreTest, ValuesPersistAndWrongTypesOrMissingKeysGiveTheDefault) {
    TempFolder dir;
    const std::string path = dir.File("prefs.json");
    {
        PreferenceStore prefs(path);
        EXPECT_FALSE(prefs.HasKey("ftue_step"));
        EXPECT_EQ(prefs.GetInt("ftue_step", 3), 3);
        EXPECT_EQ(prefs.GetFloat("music", 0.5f), 0.5f);
        EXPECT_EQ(prefs.GetString("language", "en"), "en");
        EXPECT_TRUE(prefs.SetInt("ftue_step", 4));
        EXPECT_TRUE(prefs.SetFloat("music", 0.25f));
        EXPECT_TRUE(prefs.SetString("language", "pt-BR"));
        EXPECT_TRUE(prefs.SetString("obsolete", "x"));
        EXPECT_TRUE(prefs.DeleteKey("obsolete"));
    }
    // The first store is closed by the end of its scope, so these values can come only from the
    // file.
    PreferenceStore prefs(path);
    EXPECT_EQ(prefs.GetInt("ftue_step", 0), 4);
    EXPECT_EQ(prefs.GetFloat("music", 0.0f), 0.25f);
    EXPECT_EQ(prefs.GetString("language"), "pt-BR");
    EXPECT_FALSE(prefs.HasKey("obsolete"));

    LogCapture log;
    EXPECT_EQ(prefs.GetInt("language", -1), -1);
    EXPECT_EQ(prefs.GetString("ftue_step", "none"), "none");
    EXPECT_EQ(prefs.GetInt("music", -1), -1);
    EXPECT_EQ(prefs.GetFloat("ftue_step", 0.0f), 4.0f);  // any number reads as a float
    // The three are language read as an int, ftue_step read as a string, and music, whose 0.25 is
    // no whole number, read as an int. The int read as a float adds none.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 3);
}

TEST(PreferenceStoreTest, AFileNestedTooDeepIsMovedAsideAndDefaultsApply) {
    TempFolder dir;
    const std::string path = dir.File("prefs.json");
    const std::string deep =
        R"({"ftue_step": 4, "deep": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    engine::testing::WriteText(path, deep);
    LogCapture log;
    PreferenceStore prefs(path);
    EXPECT_EQ(prefs.GetInt("ftue_step", 0), 0);
    EXPECT_TRUE(log.Contains("nested deeper than 64 levels"));
    EXPECT_TRUE(prefs.SetInt("ftue_step", 5));
    // The old content is not merged back: the new file has just the key set after the move.
    EXPECT_EQ(engine::testing::ReadText(path), "{\"ftue_step\":5}\n");
    const auto entries = dir.Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const std::string& name) { return name.starts_with("prefs.json.corrupt-"); }),
              1);
}

TEST(PreferenceStoreTest, MainUsesPrefsJsonInTheDataFolderOncePerEngine) {
    TempFolder dir;
    // Kept so the last line can restore it; otherwise later tests in this process would use the
    // deleted temporary folder.
    const std::string previousDataPath = Application::persistentDataPath();
    Application::SetPersistentDataPath(dir.path().string());
    {
        Engine engine;
        // The first use from several threads at once opens one store.
        std::vector<PreferenceStore*> seen(4, nullptr);
        std::vector<std::thread> threads;
        for (auto& slot : seen) threads.emplace_back([&slot] { slot = &PreferenceStore::Main(); });
        for (auto& t : threads) t.join();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), &PreferenceStore::Main()), 4);

        EXPECT_TRUE(PreferenceStore::Main().SetInt("launches", 1));
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json"}));
        // A second store changes the file behind Main's back. Main goes on answering 1 from
        // memory, and the 2 shows up once the next engine opens the file.
        EXPECT_TRUE(PreferenceStore(dir.File("prefs.json")).SetInt("launches", 2));
        EXPECT_EQ(PreferenceStore::Main().GetInt("launches"), 1);
    }
    {
        Engine nextRun;  // a new world opens the file again
        EXPECT_EQ(PreferenceStore::Main().GetInt("launches"), 2);
    }
    Application::SetPersistentDataPath(previousDataPath);
}

// Each thread owns some keys (so it must always read back what it wrote last) and writes one shared
// key; the shared key ends with some thread's final value, and the file holds what memory holds.
TEST(PreferenceStoreTest, ConcurrentWritersAndReadersEndConsistentAndTheFileReloads) {
    constexpr int kThreads = 4;
    constexpr int kRounds = 25;
    TempFolder dir;
    const std::string path = dir.File("prefs.json");
    PreferenceStore prefs(path);
    // One counter per thread, so the threads can count without sharing an element.
    std::vector<int> mismatches(kThreads, 0);
    {
        // The jthreads join when this scope closes, so everything after it reads a store that no
        // one is writing to.
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            // t is captured by value because the loop variable changes while the threads run.
            threads.emplace_back([&, t] {
                const std::string own = fmt::format("t{}.round", t);
                for (int round = 0; round < kRounds; ++round) {
                    prefs.SetInt(own, round);
                    prefs.SetString("shared", fmt::format("t{}-{}", t, round));
                    if (prefs.GetInt(own, -1) != round) ++mismatches[t];
                    // This thread has just written the key and no thread writes an empty text, so
                    // an empty result would mean a lost or torn value.
                    if (prefs.GetString("shared").empty()) ++mismatches[t];
                    prefs.SetFloat(fmt::format("t{}.half", t), round * 0.5f);
                }
            });
        }
    }
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));

    std::vector<std::string> finals;
    // The last write overall is also the last write of the thread that made it, so the shared key
    // must end as one of t0-24 to t3-24.
    for (int t = 0; t < kThreads; ++t) finals.push_back(fmt::format("t{}-{}", t, kRounds - 1));
    const std::string shared = prefs.GetString("shared");
    EXPECT_NE(std::find(finals.begin(), finals.end(), shared), finals.end()) << shared;

    PreferenceStore reloaded(path);
    EXPECT_EQ(reloaded.GetString("shared"), shared);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(reloaded.GetInt(fmt::format("t{}.round", t), -1), kRounds - 1);
        // Halves are exact in binary, so 24 x 0.5 = 12 can be compared without a tolerance.
        EXPECT_EQ(reloaded.GetFloat(fmt::format("t{}.half", t), -1.0f), (kRounds - 1) * 0.5f);
    }
    // Neither temporary files nor a file moved aside may be left after the concurrent writes.
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"prefs.json"}));
}

}  // namespace
