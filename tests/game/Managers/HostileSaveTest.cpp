/*
 * Launches the game on damaged or extreme save files and checks which ids and which launch count
 * come out. Each row is written as raw bytes before the launch; afterwards one more element is
 * unlocked to force a write, and the file is read back. A file that cannot be parsed is moved
 * aside whole and the game starts afresh, while a readable one loses only its bad entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Managers/GameManager.h"
#include "game/Support/TestGameManagerTemplate.h"

namespace {

using namespace progression_test;
using Tolvarin::Manager::GameManager;
using Tolvarin::Runtime::DataAssets::ElementsSO;
namespace fs = std::filesystem;

// `levels` arrays, one inside the other.
std::string Nested(int levels) {
    return std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']');
}

std::string Ids(const std::string& list) {
    return R"({"UnlockedIdSaveKey": )" + list + "}";
}

// About `bytes` of one id repeated.
std::string RepeatedIds(size_t bytes) {
    // The loop adds two characters at a time and passes `bytes` by at most one, so the reserve
    // spares it from reallocating while it grows to megabytes.
    std::string list = "[5";
    list.reserve(bytes + 32);
    while (list.size() < bytes) list += ",5";
    return Ids(list + "]");
}

// When a save lacks these ids they are put in front of the loaded ones: [6, 8] becomes 1, 2, 3, 4,
// 14, 6, 8. Defined above the case table, which copies it while the globals are initialised in
// order.
const std::vector<int> kStarters{1, 2, 3, 4, 14};

struct HostileCase {
    const char* name;
    std::string file;           // save.json as the launch finds it
    std::vector<int> unlocked;  // the discovered list after loading
    bool movedAside;            // the file was unreadable
    int openCount;              // after this launch
};
// Prints only the name, since the file text of a case can be 8 MiB long.
void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

class HostileSaveTable : public ProgressionTest, public ::testing::WithParamInterface<HostileCase> {
  protected:
    std::string SavePath() const { return (data.path() / "save.json").string(); }
    std::vector<fs::path> Asides() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(data.path()))
            if (entry.path().filename().string().starts_with("save.json.corrupt-"))
                found.push_back(entry.path());
        return found;
    }
    // Binary mode on both the write and the read keeps line endings untouched, so the comparison
    // really is byte for byte.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_P(HostileSaveTable, TheGameStartsWithEveryGoodIdAndTheStartersAndKeepsThemAtTheNextWrite) {
    const HostileCase& c = GetParam();
    // The stream is a temporary: it is flushed and closed at the end of this statement, before
    // anything opens the save.
    std::ofstream(SavePath(), std::ios::binary) << c.file;
    engine::SaveStore::SetMain(nullptr);

    auto* manager = TestGameManagerTemplate().Instantiate<GameManager>();
    world->Step(kStep);
    EXPECT_EQ(manager->OpenGameCount(), c.openCount);
    EXPECT_EQ(ElementsSO::Instance().UnlockedIds(), c.unlocked);
    // Neither a huge file nor a deeply nested one may be echoed into the log. The message itself
    // is cut to 200 characters for the same reason.
    for (const std::string& line : log.Texts()) EXPECT_LE(line.size(), 1000u) << line.substr(0, 200);

    const auto asides = Asides();
    // ASSERT, because asides.front() below needs an element.
    ASSERT_EQ(asides.size(), c.movedAside ? 1u : 0u);
    if (c.movedAside) {
        EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
        EXPECT_EQ(Read(asides.front()), c.file) << "the bad file is kept, byte for byte, out of the way";
    }

    // The next discovery writes the list: nothing loaded is lost, and the file is compact.
    ElementsSO::Instance().UnlockElementById(9);
    std::vector<int> expected = c.unlocked;
    expected.push_back(9);
    // No row has 9 in its list, so the unlock adds an id in each case and the list is written
    // again, with 9 at the end.
    EXPECT_EQ(OnDisk().Load<std::vector<int>>(ElementsSO::UnlockedIdSaveKey, {}), expected);
    EXPECT_EQ(OnDisk().Load<int>(GameManager::OpenGameCountKey, 0), c.openCount);
    // This holds for the 8 MiB row as well, because the repeated 5 is kept once and the list is
    // rewritten from memory.
    EXPECT_LT(fs::file_size(SavePath()), 1000u);
    if (c.movedAside) {
        EXPECT_EQ(Read(asides.front()), c.file) << "the write went elsewhere";
    }
}

const int kMax = std::numeric_limits<int>::max();

// The outer object counts as a level: Nested(63) makes 64 and loads, Nested(64) makes 65 and the
// file is refused. A refused file loses its count too, so the launch gives 1 instead of 3 + 1 = 4.
// In a readable list the string "7", the fraction, null and the numbers beyond 32 bits are
// skipped, while the good ids around them keep their order. A count at the maximum stays there
// instead of overflowing.
const HostileCase kHostileSaves[] = {
    {"NestedAtTheLimit",
     R"({"UnlockedIdSaveKey": [1, 2, 3, 4, 14, 6], "open_game_count": 3, "deep": )" + Nested(63) + "}",
     {1, 2, 3, 4, 14, 6},
     false,
     4},
    {"NestedOneLevelTooDeep",
     R"({"UnlockedIdSaveKey": [1, 2, 3, 4, 14, 6], "open_game_count": 3, "deep": )" + Nested(64) + "}",
     kStarters, true, 1},
    {"NestedAHundredThousandLevels", R"({"deep": )" + Nested(100000) + "}", kStarters, true, 1},
    {"OneBadIdAmongGoodOnes", Ids(R"([1, 2, 3, 4, 14, 6, "7", 8])"), {1, 2, 3, 4, 14, 6, 8}, false, 1},
    {"IdsOutOfRange",
     Ids("[1, 2, 3, 4, 14, 4294967302, 6, -4294967290, 1.5, 8, null]"),
     {1, 2, 3, 4, 14, 6, 8},
     false,
     1},
    {"NoStarters", Ids("[6, 8]"), {1, 2, 3, 4, 14, 6, 8}, false, 1},
    {"EmptyList", Ids("[]"), kStarters, false, 1},
    {"CountersAtTheirMaximum", R"({"open_game_count": 2147483647, "UnlockedIdSaveKey": [1, 2, 3, 4, 14]})",
     kStarters, false, kMax},
    {"HugeListOfRepeatedIds", RepeatedIds(size_t{8} << 20), {1, 2, 3, 4, 14, 5}, false, 1},
};

INSTANTIATE_TEST_SUITE_P(Saves, HostileSaveTable, ::testing::ValuesIn(kHostileSaves),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
