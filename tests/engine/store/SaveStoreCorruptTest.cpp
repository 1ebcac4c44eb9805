/*
 * Opens SaveStore on files it cannot use and checks that nothing is lost: the bad file is renamed
 * with its bytes intact, one error is logged, and the store starts empty and writable. If the
 * rename fails, the store keeps working in memory but refuses to write, so the bad file stays as
 * it was. The clock is frozen to make the new name predictable.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

using namespace engine;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

namespace fs = std::filesystem;

// The aside name carries the (frozen) wall-clock time, so the tests know it.
class SaveStoreCorruptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        using namespace std::chrono;
        Clock::Freeze(sys_days{year{2026} / 12 / 30} + hours{7} + minutes{14} + seconds{6});
    }
    // The frozen clock is global state; without the reset it would reach the tests that run later.
    void TearDown() override { Clock::Reset(); }

    // Keep this order: path is built from dir, and aside from path, while the fixture is
    // constructed.
    TempFolder dir;
    const std::string path = dir.File("save.json");
    const std::string aside = path + ".corrupt-20261230T071406";
};

TEST_F(SaveStoreCorruptTest, AnUnparsableFileIsMovedAsideWithItsBytesAndDefaultsApply) {
    // The array and the bare string are valid JSON, but the top level has to be an object. In the
    // case just past the limit, 64 arrays inside the object make 65 levels, one more than the 64
    // allowed.
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "\x01\x02 not json at all"},
        {"truncated mid-write", R"({"coins": 12, "discovered": [1, 2,)"},
        {"array", "[1, 2, 3]"},
        {"bare string", "\"coins\""},
        {"empty", ""},
        {"invalid UTF-8", "{\"name\": \"\xC3\x28\"}"},
        {"nested past the limit",
         R"({"coins": 12, "deep": )" + std::string(64, '[') + std::string(64, ']') + "}"},
        {"nested a hundred thousand levels", std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(path);
        // A file left from the previous case would push this one to a numbered name, and the
        // checks on aside would read the wrong bytes.
        fs::remove(aside);
        WriteText(path, c.bytes);

        LogCapture log;
        SaveStore store(path);
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains(aside));
        EXPECT_FALSE(fs::exists(path));
        EXPECT_EQ(ReadText(aside), c.bytes);
        EXPECT_EQ(store.Load("coins", 42), 42);
        EXPECT_TRUE(store.Keys().empty());

        ASSERT_TRUE(store.Save("coins", 7));
        auto fresh = nlohmann::json::parse(ReadText(path), nullptr, false);
        EXPECT_EQ(fresh, nlohmann::json({{"coins", 7}}));
        EXPECT_EQ(ReadText(aside), c.bytes);
        // Still the one error from opening: the save went through without another.
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    }
}

TEST_F(SaveStoreCorruptTest, EveryCorruptFileGetsItsOwnAsideName) {
    LogCapture log;
    WriteText(path, "first {");
    // The braces create an unnamed store that is dropped at once; the move happens in its
    // constructor. With parentheses the line would declare a variable called path instead.
    SaveStore{path};
    WriteText(path, "second {");
    SaveStore{path};
    WriteText(path, "third {");
    SaveStore{path};
    // All three moves happen in the same frozen second, so the name alone would collide; the
    // suffixes -1 and -2 keep the earlier files from being overwritten.
    EXPECT_EQ(ReadText(aside), "first {");
    EXPECT_EQ(ReadText(aside + "-1"), "second {");
    EXPECT_EQ(ReadText(aside + "-2"), "third {");
}

TEST_F(SaveStoreCorruptTest, AnUnreadableFileIsMovedAside) {
    fs::create_directories(path);  // open() works on a folder, read() does not
    WriteText(path + "/inside", "kept");
    LogCapture log;
    SaveStore store(path);
    EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Is a directory"));
    // The folder is renamed as a whole, so its content moves along and the path becomes free for a
    // real file.
    EXPECT_EQ(ReadText(aside + "/inside"), "kept");
    EXPECT_EQ(store.Load("coins", 42), 42);
    EXPECT_TRUE(store.Save("coins", 7));
    EXPECT_EQ(SaveStore(path).Load("coins", 0), 7);
}

// A name so long that the aside name no longer fits in the folder (while the store's own temporary
// files still do) makes the move fail for a reason unrelated to permissions, which root ignores.
TEST_F(SaveStoreCorruptTest, WhenTheFileCannotBeMovedAsideTheStoreRefusesToWrite) {
    // 240 characters plus the 24 of ".corrupt-20261230T071406" make 264, over the usual limit of
    // 255 bytes for one file name.
    const std::string longPath = dir.File(std::string(240, 'n'));
    WriteText(longPath, "{ corrupt");
    LogCapture log;
    SaveStore store(longPath);
    EXPECT_TRUE(log.Contains("nor moved aside"));
    EXPECT_FALSE(store.Save("coins", 7));
    // The refused save still changed the value in memory, so the running game sees 7 although the
    // file is untouched.
    EXPECT_EQ(store.Load("coins", 0), 7);
    EXPECT_FALSE(store.DeleteKey("coins"));
    EXPECT_EQ(ReadText(longPath), "{ corrupt");

    // The same name without a corrupt file is writable: the refusal is the store's decision.
    fs::remove(longPath);
    EXPECT_TRUE(SaveStore(longPath).Save("coins", 7));
}

}  // namespace
