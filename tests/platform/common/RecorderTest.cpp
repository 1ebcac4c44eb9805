#include "platform/common/Recorder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/StandInTestWorld.h"

namespace {

using platform::Recorder;

// Memory keeps the latest records, oldest first, however long the run; the file keeps them all.
TEST(RecorderTest, MemoryKeepsTheLatestRecordsAndTheFileKeepsEveryOne) {
    StandInDataFolder folder;
    engine::Engine world;
    Recorder recorder("test", "test.jsonl");
    const int made = static_cast<int>(Recorder::kKeptRecords) + 40;
    for (int i = 0; i < made; ++i) recorder.Add(i % 2 ? "odd" : "even", {{"i", i}});

    auto kept = recorder.Records();
    ASSERT_EQ(kept.size(), Recorder::kKeptRecords);
    EXPECT_EQ(kept.front().data["i"], 40);
    EXPECT_EQ(kept.back().data["i"], made - 1);
    EXPECT_EQ(recorder.total(), static_cast<uint64_t>(made));
    EXPECT_EQ(recorder.Records("odd").size(), Recorder::kKeptRecords / 2);
    EXPECT_EQ(folder.ReadLines("test.jsonl").size(), static_cast<size_t>(made));
}

// Each run starts its own file; the previous run's moves aside and the one before it is gone.
TEST(RecorderTest, TheFileHoldsThisRunAndThePreviousRunOnly) {
    StandInDataFolder folder;
    engine::Engine world;
    for (int run = 1; run <= 3; ++run) {
        Recorder recorder("test", "test.jsonl");
        for (int i = 0; i < run; ++i) recorder.Add("call", {{"run", run}});
    }
    auto current = folder.ReadLines("test.jsonl");
    auto previous = folder.ReadLines("test.previous.jsonl");
    ASSERT_EQ(current.size(), 3u);
    EXPECT_EQ(current.front()["run"], 3);
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_EQ(previous.front()["run"], 2);
    EXPECT_EQ(Recorder::PreviousRunPath("/data/analytics.jsonl"), "/data/analytics.previous.jsonl");
}

// Two stand-ins of one network record into one file: the second joins this run's file instead of
// moving the first one's records aside; once both are gone, the next run starts afresh.
TEST(RecorderTest, RecordersOfOneFileShareThisRunsFile) {
    StandInDataFolder folder;
    engine::Engine world;
    {
        Recorder first("first", "shared.jsonl");
        first.Add("a");
        Recorder second("second", "shared.jsonl");
        second.Add("b");
        first.Add("c");
    }
    std::vector<std::string> seen;
    for (const auto& line : folder.ReadLines("shared.jsonl"))
        seen.push_back(line["sdk"].get<std::string>() + " " + line["op"].get<std::string>());
    EXPECT_EQ(seen, (std::vector<std::string>{"first a", "second b", "first c"}));

    Recorder nextRun("first", "shared.jsonl");
    nextRun.Add("d");
    EXPECT_EQ(folder.ReadLines("shared.jsonl").size(), 1u);
    EXPECT_EQ(folder.ReadLines("shared.previous.jsonl").size(), 3u);
}

}  // namespace
