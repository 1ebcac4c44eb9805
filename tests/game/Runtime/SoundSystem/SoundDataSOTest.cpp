/*
 * Checks the table that pairs sound keys with clips: reading it from JSON, loading it once per
 * engine world through Instance, and matching it to the keys marked in the code. Tests flatten a
 * table into two parallel lists, Keys and Clips, and compare those along with the number of log
 * messages. The last test holds the shipped asset to the same key list, kGameKeys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/audio/TestClips.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Managers/Fx/MusicHandler.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"
#include "game/Scripts/Runtime/SoundSystem/SoundKeynameAttribute.h"

namespace {

using Tolvarin::Runtime::SoundSystem::SoundDataSO;
using Tolvarin::Runtime::SoundSystem::SoundKeynameAttribute;

// The order matters: ScanAllScripts and Refesh are compared with this list as it stands. A new
// marked field needs its key here, at its place in the declaration order, and in the shipped asset
// too.
const std::vector<std::string> kGameKeys{
    "BGM",          "CLICK_BUTTON", "sfx_reward_hint", "sfx_new_sticker", "sfx_add_sticker",
    "sfx_confetti", "NewElementSFX"};

// Keeps the table's order, so a comparison also catches moved or repeated keys.
std::vector<std::string> Keys(const SoundDataSO& table) {
    std::vector<std::string> keys;
    for (const auto& [key, clip] : table.sounds) keys.push_back(key);
    return keys;
}
// The clip name per key, "-" for a key without a clip.
std::vector<std::string> Clips(const SoundDataSO& table) {
    std::vector<std::string> names;
    for (const auto& [key, clip] : table.sounds) names.push_back(clip ? clip->name() : "-");
    return names;
}

class SoundDataSOTest : public ::testing::Test {
  protected:
    // Tables can find clips only under these two paths unless a test adds more. A clip's own name
    // lacks the folder, so "Sounds/Click" shows up as "Click" in the expected lists.
    void SetUp() override {
        engine::Resources::Put<engine::AudioClip>("Sounds/BGM", audio_test::Constant("BGM", 10, 1, 1));
        engine::Resources::Put<engine::AudioClip>("Sounds/Click", audio_test::Constant("Click", 10, 1, 1));
    }
    // Clears cached assets as well as overrides, so that neither a clip nor a table text from one
    // test is found by the next.
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::Resources::ClearOverrides();
    }
    // Held in an optional so that a test can destroy the engine and build another one halfway
    // through.
    std::optional<engine::Engine> world{std::in_place};
    engine::LogCapture log;
};

// `keys` and `clips` run in parallel, with "-" for a key that has no clip. The two counts are
// exact, so an extra message fails the case as well.
struct TableCase {
    const char* name;
    const char* json;
    std::vector<std::string> keys;
    std::vector<std::string> clips;
    int warnings;
    int errors;
};

// GoogleTest finds this overload by its name and prints the case's name with it, instead of the
// bytes of the struct.
void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.name;
}

class SoundTableTest : public SoundDataSOTest, public ::testing::WithParamInterface<TableCase> {};

TEST_P(SoundTableTest, ReadsTheAsset) {
    const TableCase& c = GetParam();
    SoundDataSO table = SoundDataSO::FromJson(nlohmann::json::parse(c.json));
    EXPECT_EQ(Keys(table), c.keys);
    EXPECT_EQ(Clips(table), c.clips);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), c.errors);
}

// A fault in one entry costs one warning and the other entries stay; an asset without a usable
// list costs one error and gives an empty table. The skipped entries make four warnings: no key, a
// number as key, an empty key and a bare 7. A repeated key keeps its first clip, while an empty or
// absent clip name is allowed and logs nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SoundTableTest,
    ::testing::Values(
        TableCase{
            "KeysInAssetOrder",
            R"({"sounds": [{"key": "CLICK_BUTTON", "clip": "Sounds/Click"}, {"key": "BGM", "clip": "Sounds/BGM"}]})",
            {"CLICK_BUTTON", "BGM"},
            {"Click", "BGM"},
            0,
            0},
        TableCase{"EmptyClipNameIsAKeyWithoutClip",
                  R"({"sounds": [{"key": "sfx_confetti", "clip": ""}, {"key": "BGM"}]})",
                  {"sfx_confetti", "BGM"},
                  {"-", "-"},
                  0,
                  0},
        TableCase{"MissingClipFileIsWarned",
                  R"({"sounds": [{"key": "BGM", "clip": "Sounds/Nowhere"}]})",
                  {"BGM"},
                  {"-"},
                  1,
                  0},
        TableCase{
            "FirstOfARepeatedKeyCounts",
            R"({"sounds": [{"key": "BGM", "clip": "Sounds/BGM"}, {"key": "BGM", "clip": "Sounds/Click"}]})",
            {"BGM"},
            {"BGM"},
            1,
            0},
        TableCase{
            "EntriesWithoutAKeyAreSkipped",
            R"({"sounds": [{"clip": "Sounds/BGM"}, {"key": 4}, {"key": ""}, 7, {"key": "BGM", "clip": "Sounds/BGM"}]})",
            {"BGM"},
            {"BGM"},
            4,
            0},
        TableCase{"NoListIsAnEmptyTable", R"({"sound": []})", {}, {}, 0, 1},
        TableCase{"NotAnObjectIsAnEmptyTable", R"([1, 2])", {}, {}, 0, 1}),
    [](const auto& p) { return p.param.name; });

TEST_F(SoundDataSOTest, InstanceLoadsTheAssetOnceByName) {
    engine::Resources::SetText("SoundDataSO", R"({"sounds": [{"key": "BGM", "clip": "Sounds/BGM"}]})");
    SoundDataSO& first = SoundDataSO::Instance();
    // Changes the asset behind the loaded table. The same address, and BGM still being found in
    // it, show that the text is not read again.
    engine::Resources::SetText("SoundDataSO", R"({"sounds": []})");
    EXPECT_EQ(&SoundDataSO::Instance(), &first);
    ASSERT_TRUE(first.GetByName("BGM"));
    EXPECT_EQ(first.GetByName("BGM")->name(), "BGM");
    // Lookup is case-sensitive, and an unknown key gives null.
    EXPECT_EQ(first.GetByName("bgm"), nullptr);

    // The loaded table is tied to the engine's world, so `first` is not used from here on.
    world.reset();
    world.emplace();  // the next engine's world loads the asset as it is now
    EXPECT_TRUE(SoundDataSO::Instance().sounds.empty());
}

// Two lookups but one error: the empty table made after the failed load is kept, and later lookups
// stay quiet.
TEST_F(SoundDataSOTest, AMissingAssetIsOneErrorAndASilentTable) {
    EXPECT_EQ(SoundDataSO::Instance().GetByName("BGM"), nullptr);
    EXPECT_EQ(SoundDataSO::Instance().GetByName("CLICK_BUTTON"), nullptr);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("\"SoundDataSO\" is missing"));
}

TEST_F(SoundDataSOTest, TheKeysAreTheMarkedFieldsInDeclarationOrder) {
    EXPECT_EQ(SoundDataSO::ScanAllScripts(), kGameKeys);
    // A marked field's value is its own name, so passing the field passes the key.
    EXPECT_EQ(Tolvarin::Manager::MusicHandler::BGM, "BGM");
    EXPECT_EQ(SoundKeynameAttribute::Fields()[0].declaringType, "MusicHandler");
}

// old_sound is dropped because no field declares it. BGM moves from second to first place and
// keeps its clip, and the other six declared keys are added without one.
TEST_F(SoundDataSOTest, RefeshKeepsExactlyTheDeclaredKeysAndTheirClips) {
    SoundDataSO table = SoundDataSO::FromJson(nlohmann::json::parse(
        R"({"sounds": [{"key": "old_sound", "clip": "Sounds/Click"}, {"key": "BGM", "clip": "Sounds/BGM"}]})"));
    table.Refesh();
    EXPECT_EQ(Keys(table), kGameKeys);
    EXPECT_EQ(Clips(table), (std::vector<std::string>{"BGM", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(SoundDataSOTest, LogSourceNamesTheDeclaringClass) {
    SoundDataSO::LogSource("sfx_add_sticker");
    // An unknown key logs nothing, which is why the list below holds one text.
    SoundDataSO::LogSource("no_such_key");
    EXPECT_EQ(
        log.Texts(),
        (std::vector<std::string>{"Sound Key \"sfx_add_sticker\" founded in class CollectionUIHandler."}));
}

// The authored table must offer a clip for every key the code plays, and nothing else.
TEST_F(SoundDataSOTest, TheShippedTableListsEveryKey) {
    std::vector<std::string> roots = engine::Resources::roots();
    engine::Resources::SetRoots({ELEMENTS_SOURCE_DIR "/content/Resources"});
    auto asset = engine::Resources::LoadJson("SoundDataSO");
    // Restored right after the load and before the assertion, which could leave the test with the
    // roots still changed.
    engine::Resources::SetRoots(roots);
    ASSERT_TRUE(asset);
    std::vector<std::string> keys;
    // An entry without a key reads as an empty text, which no expected key equals, so the
    // comparison fails.
    for (const auto& entry : (*asset)["sounds"]) keys.push_back(entry.value("key", ""));
    std::vector<std::string> expected = kGameKeys;
    // The order in the shipped file is free, so both lists are sorted. A repeated key still fails,
    // because the lengths would differ.
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
}

}  // namespace
