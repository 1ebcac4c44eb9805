/*
 * Tests how ElementsSO builds a catalogue from JSON that is sparse, malformed, absent or
 * repetitive. Loading is lenient: absent keys take defaults, bad parts are left out and described
 * in an optional problems list, and the outcome is also logged. The tests therefore start a
 * LogCapture before they load and then compare the catalogue, the problems and the log lines.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;

// An absent key is not a fault, unlike a key of the wrong type: no warning is logged, just the
// usual count of elements.
TEST(ElementsAssetTest, AMissingKeyLeavesTheDefault) {
    engine::Engine world;
    engine::LogCapture log;
    auto catalogue = ElementsSO::FromAsset(nlohmann::json::parse(R"({"elementData": [{"name": "Dust"}]})"));
    ASSERT_EQ(catalogue->Elements().size(), 1u);
    const auto& e = catalogue->Elements()[0];
    EXPECT_EQ(e.id, 0);
    EXPECT_FALSE(e.final);
    EXPECT_TRUE(e.canBeMadeWith.empty());
    EXPECT_TRUE(e.makes.empty());
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning), std::vector<std::string>{});
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"ElementsSO: 1 elements"});
}

// The problems are compared as a whole, so their wording and order are part of what a case fixes.
struct MalformedCase {
    const char* name;
    const char* asset;
    std::vector<std::string> problems;
};
void PrintTo(const MalformedCase& c, std::ostream* os) {
    *os << c.name;
}

class MalformedAssetTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedAssetTest, SkipsTheBadPartWithOneLogLine) {
    engine::Engine world;
    engine::LogCapture log;
    std::vector<std::string> problems;
    auto catalogue = ElementsSO::FromAsset(nlohmann::json::parse(GetParam().asset), &problems);
    EXPECT_EQ(problems, GetParam().problems);
    // One warning however many problems there are: WrongFieldTypes lists five and is still
    // expected to log a single line.
    EXPECT_EQ(log.CountAt(engine::LogLevel::Warning), 1);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 0);
}

// In IdOutOfRange, 4294967296 is 2 to the power of 32; cut down to 32 bits it would turn into 0
// and pass for an ordinary id. In WrongFieldTypes a bad recipe is named by its index, while a bad
// name in "makes" is reported against the whole list.
const MalformedCase kMalformed[] = {
    {"NotAnObject", "[]", {"the asset is not a JSON object"}},
    {"NoElementData", "{}", {"elementData is missing or not an array"}},
    {"ElementNotAnObject", R"({"elementData": [3]})", {"elementData[0] is not an object"}},
    {"WrongFieldTypes",
     R"({"elementData": [{"id": "7", "name": 7, "final": 1, "canBeMadeWith": [["A"], "B"], "makes": ["A", 2]}]})",
     {"elementData[0].id is not a 32-bit integer", "elementData[0].name is not a string",
      "elementData[0].final is not a boolean", "elementData[0].canBeMadeWith[1] is not an array of names",
      "elementData[0].makes is not an array of names"}},
    {"IdOutOfRange",
     R"({"elementData": [{"id": 4294967296}]})",
     {"elementData[0].id is not a 32-bit integer"}},
    {"TablesOfTheWrongShape",
     R"({"elementData": [], "elementBgDict": {"1": "x"}, "descriptionDict": [[1]],
         "categories": [{"name": "A", "ids": ["1"]}], "filiaDict": [{"ids": [1]}], "categoryIconsDict": [[1, "A"]]})",
     {"elementBgDict is not an array", "descriptionDict[0] is not an [id, text] pair",
      "categories[0] is not a {\"name\", \"ids\"} object",
      "filiaDict[0] is not a {\"group\", \"ids\"} object",
      "categoryIconsDict[0] is not a [category, id] pair"}},
    {"RepeatedTableKeys",
     R"({"elementData": [], "categories": [{"name": "A", "ids": [1]}, {"name": "A", "ids": [2]}]})",
     {"categories repeats the key A"}},
};

INSTANTIATE_TEST_SUITE_P(Assets, MalformedAssetTest, ::testing::ValuesIn(kMalformed),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ElementsAssetTest, AMissingResourceIsAnEmptyCatalogue) {
    engine::Engine world;
    engine::LogCapture log;
    // With no roots there is no folder in which the name could be found. The caller still gets a
    // catalogue object, only an empty one, and the log line is an error, not a warning.
    engine::Resources::SetRoots({});
    auto catalogue = ElementsSO::LoadAsset("NoSuchCatalogue");
    EXPECT_TRUE(catalogue->Elements().empty());
    EXPECT_EQ(
        log.Texts(engine::LogLevel::Error),
        std::vector<std::string>{"ElementsSO: the catalogue 'NoSuchCatalogue' is missing; no elements"});
}

TEST(ElementsAssetTest, RepeatedIdsAndNamesTakeTheLaterEntry) {
    engine::Engine world;
    engine::LogCapture log;
    auto catalogue = ElementsSO::FromAsset(nlohmann::json::parse(R"({"elementData": [
        {"id": 5, "name": "Ash"}, {"id": 6, "name": "Ash"}, {"id": 5, "name": "Soot"}]})"));
    // Id 5 is first Ash and then Soot, so it ends as Soot. The name Ash is first held by 5 and
    // then by 6, so it leads to 6. The repeated id is listed once.
    EXPECT_EQ(catalogue->GetNameById(5), "Soot");
    int id = 0;
    EXPECT_TRUE(catalogue->TryGetIdWithName("Ash", id));
    EXPECT_EQ(id, 6);
    EXPECT_EQ(catalogue->GetAllId(), (std::vector<int>{5, 6}));
}

}  // namespace
