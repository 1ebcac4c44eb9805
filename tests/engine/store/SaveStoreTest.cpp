/*
 * Checks what SaveStore writes, what it reads back and what it does when either goes wrong. A save
 * changes the value in memory and then rewrites the whole file; a load converts the stored JSON to
 * the requested type and falls back to the caller's default if that fails. So most tests come in
 * two halves, one on the live store and one on a fresh store or on the raw text. Enums and a
 * user-defined record go the same way as the built-in types, the record through a SaveRecord
 * specialization.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "TempFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/store/SaveStore.h"

using namespace engine;
using engine::testing::ReadText;
using engine::testing::TempFolder;
using engine::testing::WriteText;

namespace {

// Enum values are stored as their numbers (Legendary as 7), so these numbers are part of the file
// format.
enum class Tier { Common = 0, Rare = 2, Legendary = 7 };

// The defaulted comparison covers every field, so a round trip that lost one of them would fail.
struct Discovery {
    std::string element;
    int tier = 0;
    std::vector<int> parents;
    DateTime when{};
    bool operator==(const Discovery&) const = default;
};

}  // namespace

// Teaches the store to handle Discovery. The specialization has to stand outside the unnamed
// namespace and ahead of the first Save or Load of the type. Its two functions must agree on the
// field names.
template <>
struct engine::SaveRecord<Discovery> {
    static nlohmann::json ToJson(const Discovery& d) {
        return {{"element", d.element},
                {"tier", d.tier},
                {"parents", SaveCodec<std::vector<int>>::Encode(d.parents)},
                {"when", SaveCodec<DateTime>::Encode(d.when)}};
    }
    static std::optional<Discovery> FromJson(const nlohmann::json& object) {
        auto element = ReadField<std::string>(object, "element");
        auto tier = ReadField<int>(object, "tier");
        auto parents = ReadField<std::vector<int>>(object, "parents");
        auto when = ReadField<DateTime>(object, "when");
        // All or nothing: one missing or mistyped field rejects the whole record, and the caller
        // gets its default instead of a half-filled value.
        if (!element || !tier || !parents || !when) return std::nullopt;
        return Discovery{*element, *tier, *parents, *when};
    }
};

namespace {

constexpr DateTime At(int hour, int minute, int second) {
    using namespace std::chrono;
    return sys_days{year{2026} / 12 / 30} + hours{hour} + minutes{minute} + seconds{second};
}

// One row of the round-trip test. value and fallback have to differ, or a load that failed would
// look like one that worked.
template <typename T>
struct Sample {
    const char* key;
    T value;
    T fallback;
};

// Missing first (the default), then saved, then read back from the file by a fresh store.
template <typename T>
void ExpectRoundTrip(const std::string& path, const Sample<T>& s) {
    SCOPED_TRACE(s.key);
    {
        SaveStore store(path);
        EXPECT_FALSE(store.HasKey(s.key));
        EXPECT_EQ(store.Load(s.key, s.fallback), s.fallback);
        EXPECT_TRUE(store.Save(s.key, s.value));
        EXPECT_EQ(store.Load(s.key, s.fallback), s.value);
    }
    // The first store is gone by now, so the value must have come through the file.
    SaveStore reopened(path);
    EXPECT_TRUE(reopened.HasKey(s.key));
    EXPECT_EQ(reopened.Load(s.key, s.fallback), s.value);
}

TEST(SaveStoreTest, EveryTypeRoundTripsThroughTheFileAndDefaultsWhenMissing) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    LogCapture log;
    // The numbers sit at the edges: both ends of int, and fractions such as 0.1f and 1/3 that have
    // no exact binary form and must still come back equal. emptyList has a filled fallback, to
    // show that a saved empty list is not taken for a missing key.
    const auto samples =
        std::make_tuple(Sample<bool>{"tutorialDone", true, false}, Sample<int>{"coinsMin", INT_MIN, 0},
                        Sample<int>{"coinsMax", INT_MAX, -1}, Sample<float>{"volume", 0.1f, 1.0f},
                        Sample<double>{"ratio", 1.0 / 3.0, 0.5},
                        Sample<std::string>{"name", "Fire \"&\" Water\n\xF0\x9F\x94\xA5", "none"},
                        Sample<DateTime>{"lastDaily", At(7, 14, 6), DateTime{}},
                        Sample<std::vector<int>>{"discovered", {3, 1, 4, 1, 5, -9}, {1}},
                        Sample<std::vector<int>>{"emptyList", {}, {1, 2}},
                        Sample<std::vector<std::string>>{"hints", {"air", "earth"}, {}},
                        Sample<Tier>{"tier", Tier::Legendary, Tier::Common},
                        Sample<Discovery>{"first", {"steam", 2, {1, 4}, At(23, 59, 59)}, {}});
    // Calls ExpectRoundTrip for each sample in order on the same file, so each new store also
    // loads and rewrites the values saved by the ones before it.
    std::apply([&](const auto&... s) { (ExpectRoundTrip(path, s), ...); }, samples);
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 0);
    // Every sample's key is still there, so no later save dropped an earlier one.
    EXPECT_EQ(SaveStore(path).Keys().size(), std::tuple_size_v<decltype(samples)>);
    // The file's own forms, which other tools and older saves rely on.
    auto written = nlohmann::json::parse(ReadText(path), nullptr, false);
    EXPECT_EQ(written["lastDaily"], "2026-12-30T07:14:06Z");
    EXPECT_EQ(written["tier"], 7);
    EXPECT_EQ(written["first"]["parents"], nlohmann::json::array({1, 4}));
}

const Discovery kOther{"other", 1, {2}, At(1, 2, 3)};

// Loading with two different defaults proves the default came back, not the stored value.
template <typename T>
bool ReadsAsMissing(const SaveStore& store, const char* key, T a, T b) {
    return store.Load(key, a) == a && store.Load(key, b) == b;
}

TEST(SaveStoreTest, AValueOfTheWrongTypeReadsAsMissingWithOneWarningPerKey) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    // Each entry but good fails for a reason of its own. For instance, huge is a whole number
    // beyond int, vast is a finite double beyond float, ids has a single bad element, and
    // noParents lacks one field of the record.
    WriteText(path, R"({
        "flag": 1, "count": "7", "fraction": 2.5, "huge": 99999999999, "ratio": "0.5", "vast": 1e300,
        "name": 5, "when": "yesterday", "whenNumber": 1700000000, "ids": [1, "2", 3], "idsObject": {"a": 1},
        "tier": "Rare", "levelAsText": {"element": "mud", "tier": "1", "parents": [], "when": "2026-12-30T07:14:06Z"},
        "noParents": {"element": "mud", "tier": 1, "when": "2026-12-30T07:14:06Z"},
        "recordAsList": ["mud", 1], "good": 4
    })");
    LogCapture log;
    SaveStore store(path);
    // The value type differs from row to row. Lambdas without captures convert to a plain function
    // pointer, which hides that type and lets all rows share one table.
    struct Case {
        const char* key;
        bool (*readsAsMissing)(const SaveStore&, const char*);
    };
    const Case cases[] = {
        {"flag", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, true, false); }},
        {"count", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, 1, 2); }},
        {"fraction", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, 1, 2); }},
        {"huge", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, 1, 2); }},
        {"ratio", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, 1.0f, 2.0f); }},
        {"vast", [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, 1.0f, 2.0f); }},
        {"name",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing<std::string>(s, k, "a", "b"); }},
        {"when",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, At(1, 0, 0), At(2, 0, 0)); }},
        {"whenNumber",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, At(1, 0, 0), At(2, 0, 0)); }},
        {"ids",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing<std::vector<int>>(s, k, {}, {1}); }},
        {"idsObject",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing<std::vector<int>>(s, k, {}, {1}); }},
        {"tier",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, Tier::Common, Tier::Rare); }},
        {"levelAsText",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, Discovery{}, kOther); }},
        {"noParents",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, Discovery{}, kOther); }},
        {"recordAsList",
         [](const SaveStore& s, const char* k) { return ReadsAsMissing(s, k, Discovery{}, kOther); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_TRUE(store.HasKey(c.key));
        EXPECT_TRUE(c.readsAsMissing(store, c.key));
        // ReadsAsMissing loads up to twice, yet the key is warned about once. The quotes around
        // the key matter: they keep 'ids' from also matching 'idsObject', and 'when' from matching
        // 'whenNumber'.
        EXPECT_EQ(log.Count(fmt::format("'{}'", c.key)), 1);
    }
    EXPECT_EQ(log.CountAt(LogLevel::Warning), static_cast<int>(std::size(cases)));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 0);
    EXPECT_EQ(store.Load("good", 0), 4);

    // A wrong type is not corruption: writing another key keeps those values exactly as they were.
    ASSERT_TRUE(store.Save("coins", 10));
    auto written = nlohmann::json::parse(ReadText(path), nullptr, false);
    EXPECT_EQ(written["count"], "7");
    EXPECT_EQ(written["levelAsText"]["tier"], "1");
    // All the mistyped entries, plus good and the new coins.
    EXPECT_EQ(written.size(), std::size(cases) + 2);
}

TEST(SaveStoreTest, LoadEachKeepsTheGoodEntriesOfAListAndNamesAFewOfTheOthersOnce) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    // Stands for a large bad entry: it is dropped like the others, but its thousand characters
    // must not end up in the log line.
    const std::string longText(1000, 'x');
    WriteText(path, R"({"ids": [1, "2", 3, 4294967296, 1.5, null, [7], {"a": 8}, ")" + longText +
                        R"(", 9], "text": "1,2", "none": []})");
    LogCapture log;
    SaveStore store(path);
    // Of the ten entries, 1, 3 and 9 are ints and seven are dropped. 4294967296 is 2^32, which a
    // careless cast would turn into 0. The warning quotes the first five dropped entries and puts
    // dots for the other two.
    EXPECT_EQ(store.LoadEach<int>("ids", {}), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(log.Texts(LogLevel::Warning),
              std::vector<std::string>{"SaveStore: dropped 7 entries of 'ids' in " + path +
                                       " that have the wrong type: \"2\", 4294967296, 1.5, null, [7], ..."});
    EXPECT_EQ(store.LoadEach<int>("ids", {}), (std::vector<int>{1, 3, 9}));
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 1) << "once per key";

    EXPECT_EQ(store.LoadEach<int>("missing", {5}), std::vector<int>{5});
    EXPECT_EQ(store.LoadEach<int>("text", {5}), std::vector<int>{5});
    // An empty list is a valid value and comes back empty, not as the default. Of these three
    // loads just the one on text warns, which brings the count to 2.
    EXPECT_EQ(store.LoadEach<int>("none", {5}), std::vector<int>{});
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 2);
}

TEST(SaveStoreTest, TheFileIsWrittenCompactSoItsSizeFollowsItsContentNotItsNesting) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    // 60 arrays and the object around them make 61 levels, still within the depth the store
    // accepts. Indented output would grow with each level, while the compact form adds just the
    // brackets.
    const std::string nested = std::string(60, '[') + std::string(60, ']');
    WriteText(path, R"({"deep": )" + nested + "}");
    SaveStore store(path);
    ASSERT_TRUE(store.Save("coins", 7));
    EXPECT_EQ(ReadText(path), R"({"coins":7,"deep":)" + nested + "}\n");
}

TEST(SaveStoreTest, KeysAreSortedAndDeletingPersists) {
    TempFolder dir;
    const std::string path = dir.File("save.json");
    {
        SaveStore store(path);
        store.Save("b", 2);
        store.Save("c", "three");
        store.Save("a", true);
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"a", "b", "c"}));
        EXPECT_TRUE(store.DeleteKey("b"));
        // Deleting a key that is not there counts as success: the state asked for already holds.
        EXPECT_TRUE(store.DeleteKey("never-saved"));
        EXPECT_FALSE(store.HasKey("b"));
    }
    SaveStore reopened(path);
    EXPECT_EQ(reopened.Keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(reopened.Load("b", 0), 0);
    EXPECT_EQ(reopened.Load("c", ""), "three");
}

TEST(SaveStoreTest, AFailedWriteKeepsTheValueAndTheNextWriteCarriesIt) {
    TempFolder dir;
    const std::string folder = dir.File("data");
    const std::string path = folder + "/save.json";
    SaveStore store(path);
    ASSERT_TRUE(store.Save("coins", 1));

    std::filesystem::remove_all(folder);
    // A plain file where the folder should be makes every path below it fail, whoever runs the
    // test, unlike removed permissions, which root ignores.
    WriteText(folder, "a file where the data folder was");
    {
        LogCapture log;
        EXPECT_FALSE(store.Save("coins", 2));
        EXPECT_EQ(log.CountAt(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(path));
        EXPECT_TRUE(log.Contains("Not a directory"));
    }
    // The failed write did not roll back the value in memory.
    EXPECT_EQ(store.Load("coins", 0), 2);

    std::filesystem::remove(folder);
    // The folder does not exist at this point, so the save has to create it. It writes everything
    // in memory, so coins = 2 from the failed attempt reaches the disk together with gems.
    EXPECT_TRUE(store.Save("gems", 3));
    SaveStore reopened(path);
    EXPECT_EQ(reopened.Load("coins", 0), 2);
    EXPECT_EQ(reopened.Load("gems", 0), 3);
}

TEST(SaveStoreTest, NonFiniteNumbersAreRefusedInsteadOfBecomingNull) {
    TempFolder dir;
    SaveStore store(dir.File("save.json"));
    LogCapture log;
    // JSON has no form for NaN or infinity, and the library would write null. These saves are
    // refused before the value is stored, unlike a failed write, so the key does not exist
    // afterwards.
    EXPECT_FALSE(store.Save("volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_FALSE(store.Save("volume", -std::numeric_limits<double>::infinity()));
    EXPECT_EQ(log.CountAt(LogLevel::Error), 2);
    EXPECT_FALSE(store.HasKey("volume"));
}

TEST(SaveStoreTest, MainOpensSaveJsonInTheDataFolderOncePerEngineAndCanBeReplaced) {
    TempFolder dir;
    const std::string previousDataPath = Application::persistentDataPath();
    Application::SetPersistentDataPath(dir.path().string());
    {
        Engine engine;
        EXPECT_EQ(SaveStore::Main().path(), dir.File("save.json"));
        EXPECT_TRUE(SaveStore::Main().Save("coins", 5));
        EXPECT_TRUE(SaveStore(dir.File("save.json")).Save("coins", 7));  // behind the open store's back
        // Main read the file once and answers from memory, so the 7 written by the other store is
        // not seen yet.
        EXPECT_EQ(SaveStore::Main().Load("coins", 0), 5);

        SaveStore::SetMain(std::make_unique<SaveStore>(dir.File("other.json")));
        // The replacement works on other.json, which has no coins, so the default comes back.
        EXPECT_EQ(SaveStore::Main().Load("coins", 0), 0);
        // Null does not leave the engine without a store: the next call to Main opens the default
        // file anew and finds the 7.
        SaveStore::SetMain(nullptr);
        EXPECT_EQ(SaveStore::Main().Load("coins", 0), 7);  // the default file, opened again
        // Written past the open store again, which still holds 7, so the 9 read below proves that
        // the next engine opened the file itself.
        EXPECT_TRUE(SaveStore(dir.File("save.json")).Save("coins", 9));
    }
    {
        Engine nextRun;  // a new world opens the file again
        EXPECT_EQ(SaveStore::Main().Load("coins", 0), 9);
    }
    Application::SetPersistentDataPath(previousDataPath);
}

}  // namespace
