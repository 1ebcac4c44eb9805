/*
 * Checks that a save file holds either its old content or its new content, whatever moment the
 * writing process dies at. A stage hook in AtomicFile reports the steps of a write; one test
 * records them in order, the other uses them to stop a forked child at a chosen step. The child
 * reports the stage over one pipe and blocks on a second until the parent kills it. The parent
 * then reads the file as raw bytes and through a newly opened store.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/SaveStore.h"

using namespace engine;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

TEST(AtomicFileTest, StagesRunInOrderAndTheTargetChangesOnlyAtTheRename) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    WriteText(path, "old");
    std::vector<std::string> seen;  // stage : target content : entries in the folder
    // The hook is shared by every AtomicFile write in the process, so it is emptied again right
    // after the one write under test.
    AtomicFile::SetStageHook([&](WriteStage stage) {
        seen.push_back(
            fmt::format("{}:{}:{}", static_cast<int>(stage), ReadText(path), dir.Entries().size()));
    });
    EXPECT_TRUE(AtomicFile::Write(path, "new"));
    AtomicFile::SetStageHook({});
    // At stages 0 to 2 the target still reads "old" and a temporary file lies beside it, which
    // makes 2 entries. At stage 3 the rename has consumed that file, leaving 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"0:old:2", "1:old:2", "2:old:2", "3:new:1"}));
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"save.json"}));
}

// Runs in the forked child: stops the write at `stage`, tells the parent, and blocks on a pipe that
// is never written until the parent kills it. Only plain system calls and _exit from here on.
[[noreturn]] void WriteAndStopAt(SaveStore& store, WriteStage stage, int reportFd, int blockFd) {
    AtomicFile::SetStageHook([=](WriteStage reached) {
        if (reached != stage) return;
        const char message = static_cast<char>(reached);
        if (::write(reportFd, &message, 1) != 1) ::_exit(4);
        char never;
        [[maybe_unused]] ssize_t n = ::read(blockFd, &never, 1);
        ::_exit(3);  // the parent closed the pipe instead of killing us
    });
    store.Save("coins", 250);
    ::_exit(0);
}

// The defaults stand for a failed setup: when a pipe or the fork fails, reportBytes stays 0 and
// the caller's ASSERT stops the test.
struct KilledWriter {
    ssize_t reportBytes = 0;
    char reachedStage = -1;
    int status = 0;
};

KilledWriter KillWriterAt(SaveStore& store, WriteStage stage) {
    int report[2], block[2];
    if (::pipe(report) != 0) return {};
    if (::pipe(block) != 0) {
        ::close(report[0]);
        ::close(report[1]);
        return {};
    }
    // The child works on its own copy of the store and sets the hook in its own memory. The
    // parent's store keeps coins at 100 and its writes are not hooked.
    const pid_t child = ::fork();
    if (child < 0) {
        for (int fd : {report[0], report[1], block[0], block[1]}) ::close(fd);
        return {};
    }
    if (child == 0) {
        ::close(report[0]);
        ::close(block[1]);
        WriteAndStopAt(store, stage, report[1], block[0]);
    }
    // Closing our copy of the report end makes read() see EOF should the child end without reporting.
    ::close(report[1]);
    ::close(block[0]);
    KilledWriter result;
    // Blocks until the child has reached the stage, so the kill below cannot come too early. It
    // yields 1 for a report and 0 at EOF.
    result.reportBytes = ::read(report[0], &result.reachedStage, 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, &result.status, 0);
    ::close(report[0]);
    ::close(block[1]);
    return result;
}

TEST(SaveStoreCrashTest, AWriterKilledAtAnyStageLeavesTheOldContentOrTheNew) {
    const struct {
        WriteStage stage;
        int expectedCoins;
    } cases[] = {
        {WriteStage::TempWritten, 100},
        {WriteStage::Flushed, 100},
        {WriteStage::BeforeRename, 100},
        {WriteStage::AfterRename, 250},
    };
    std::vector<int> discovered;
    for (int i = 0; i < 400; ++i) discovered.push_back(i * 7);  // more than one stdio buffer

    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stage));
        TempFolder dir;
        const std::string path = dir.File("save.json");
        SaveStore store(path);
        ASSERT_TRUE(store.Save("discovered", discovered));
        ASSERT_TRUE(store.Save("coins", 100));
        const std::string oldBytes = ReadText(path);

        const KilledWriter writer = KillWriterAt(store, c.stage);
        ASSERT_EQ(writer.reportBytes, 1) << "the writer ended before reaching the stage";
        EXPECT_EQ(writer.reachedStage, static_cast<char>(c.stage));
        // Tells a child that was killed while blocked from one that left through _exit by itself.
        EXPECT_TRUE(WIFSIGNALED(writer.status) && WTERMSIG(writer.status) == SIGKILL);
        if (c.expectedCoins == 100) {
            EXPECT_TRUE(ReadText(path) == oldBytes) << "the file changed before the rename";
            EXPECT_EQ(dir.Entries().size(), 2u) << "the dead writer's temporary file";
        }

        // Exceptions are switched off, so broken JSON gives a discarded value, for which
        // is_object() is false.
        auto json = nlohmann::json::parse(ReadText(path), nullptr, false);
        EXPECT_TRUE(json.is_object());
        LogCapture log;
        // Opening the store also clears up: the dead writer's temporary file is gone in the last
        // check.
        SaveStore reopened(path);
        EXPECT_EQ(reopened.Load("coins", -1), c.expectedCoins);
        EXPECT_EQ(reopened.Load("discovered", std::vector<int>{}), discovered);
        EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
        EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"save.json"}))
            << "leftovers removed, nothing moved aside";
    }
}

}  // namespace
