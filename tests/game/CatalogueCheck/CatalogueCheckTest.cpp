/*
 * Tests the catalogue checker on a small rule-abiding catalogue damaged one case at a time, on the
 * shipped ElementsSO.json, and through the command-line tool run as a child process. In the first
 * two, JSON text is put into engine::Resources, ElementsSO::LoadAsset turns it into a catalogue
 * and a list of loading problems, and CatalogueChecker::Check judges both against a CheckOptions.
 * The resource roots, text overrides and console log level are static engine state, so whoever
 * changes them has to put them back before the next test. Cases edit fresh copies of the JSON and
 * options and so do not depend on one another.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CatalogueChecker.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

// POSIX leaves this declaration to the program. It has to stay outside the anonymous namespace,
// where it would name another variable with internal linkage instead of the C library's.
extern char** environ;

namespace {

using catalogue_check::CatalogueChecker;
using catalogue_check::CheckOptions;
using catalogue_check::Violation;
using nlohmann::json;
using Tolvarin::Runtime::DataAssets::ElementsSO;
namespace fs = std::filesystem;

// A catalogue that keeps every rule once the size goals are scaled down to it (SmallOptions).
json CleanCatalogue() {
    // Several cases damage the tables by position, so the order of rows matters:
    // descriptionDict[3] belongs to Air, descriptionDict[4] and the fifth id of categories[0] to
    // Light, categoryIconsDict[2] to Ground and [3] to All. The "makes" lists are the exact
    // inverse of the recipes: Rain is made from Cloud and Water, so both list Rain. A new recipe
    // needs the same care, or C9 is reported in the clean fixture too.
    return json::parse(R"({
      "elementData": [
        {"id": 1,  "name": "Water", "final": false, "canBeMadeWith": [], "makes": ["Steam", "Mud", "Rain"]},
        {"id": 2,  "name": "Fire",  "final": false, "canBeMadeWith": [], "makes": ["Steam", "Brick"]},
        {"id": 3,  "name": "Earth", "final": false, "canBeMadeWith": [], "makes": ["Mud", "Dust"]},
        {"id": 4,  "name": "Air",   "final": false, "canBeMadeWith": [], "makes": ["Dust", "Cloud"]},
        {"id": 14, "name": "Light", "final": false, "canBeMadeWith": [], "makes": ["Rainbow"]},
        {"id": 15, "name": "Steam", "final": false, "canBeMadeWith": [["Water", "Fire"]], "makes": ["Cloud"]},
        {"id": 16, "name": "Mud",   "final": false, "canBeMadeWith": [["Water", "Earth"]], "makes": ["Brick"]},
        {"id": 17, "name": "Dust",  "final": false, "canBeMadeWith": [["Earth", "Air"]], "makes": []},
        {"id": 18, "name": "Cloud", "final": false, "canBeMadeWith": [["Steam", "Air"]], "makes": ["Rain"]},
        {"id": 19, "name": "Rain",  "final": false, "canBeMadeWith": [["Cloud", "Water"]], "makes": ["Rainbow"]},
        {"id": 20, "name": "Rainbow", "final": true, "canBeMadeWith": [["Rain", "Light"]], "makes": []},
        {"id": 21, "name": "Brick", "final": true,  "canBeMadeWith": [["Mud", "Fire"]], "makes": []}
      ],
      "elementBgDict": [[20, "icon_bg_2"]],
      "descriptionDict": [[1, "Wet."], [2, "Hot."], [3, "Solid."], [4, "Thin."], [14, "Bright."], [15, "Hot water."],
                          [16, "Wet earth."], [17, "Dry earth."], [18, "Floating steam."], [19, "Falling water."],
                          [20, "Light through rain."], [21, "Baked mud."]],
      "categories": [
        {"name": "Basics", "ids": [1, 2, 3, 4, 14]},
        {"name": "Weather", "ids": [15, 18, 19, 20]},
        {"name": "Ground", "ids": [16, 17, 21]}
      ],
      "filiaDict": [{"group": 1, "ids": [15, 16]}, {"group": 2, "ids": [18, 21]}],
      "categoryIconsDict": [["Basics", 1], ["Weather", 18], ["Ground", 16], ["All", 2]]
    })");
}

// A JSON value written as JSON (braces in C++ would read a list of pairs as an object).
json J(const char* text) {
    return json::parse(text);
}

// An icon for each element of the clean catalogue: single emoji, a joined sequence, a composition and
// a tinted emoji, no two alike.
json CleanIcons() {
    // Some entries differ only by corner or tint: 4 and 15 share 1F4A8, 1 and 16 share 1F4A7.
    // Entry 22 belongs to no element of the clean catalogue, which the checker accepts; the cases
    // that add an element give it id 22, so it has an icon entry and B11 stays quiet.
    return json::parse(R"({"icons": [
      {"id": 1, "emoji": "1F4A7"}, {"id": 2, "emoji": "1F525"}, {"id": 3, "emoji": "1F30D"},
      {"id": 4, "emoji": "1F4A8"}, {"id": 14, "emoji": "1F506"}, {"id": 15, "emoji": "1F4A8", "corner": "1F4A7"},
      {"id": 16, "emoji": "1F4A7", "tint": "#7A5230"}, {"id": 17, "emoji": "1F4A8", "tint": "#A88B64"},
      {"id": 18, "emoji": "2601 FE0F"}, {"id": 19, "emoji": "1F327"}, {"id": 20, "emoji": "1F308"},
      {"id": 21, "emoji": "1F9F1"}, {"id": 22, "emoji": "1F43B 200D 2744 FE0F"}
    ]})");
}

// Replaces the whole entry instead of merging, so the new text has to carry its own id and drops
// whatever keys it leaves out. An id that matches no entry changes nothing.
void SetIcon(CheckOptions& o, int id, const char* entry) {
    for (json& icon : o.iconTable["icons"])
        if (icon["id"] == id) icon = json::parse(entry);
}

// The goals equal what the clean catalogue holds: 12 elements, 3 categories, 2 finals (Rainbow and
// Brick), and the 3 elements that starters alone can make (Steam, Mud, Dust). With no slack,
// raising a single goal by one is enough to break its rule.
CheckOptions SmallOptions() {
    CheckOptions o;
    o.iconTable = CleanIcons();
    o.minElements = 12;
    o.minCategories = 3;
    o.minEarlyFinds = 3;
    o.minFinals = 2;
    return o;
}

// Gives a reference into the catalogue, so assignments through it change the JSON in place. It
// must not be kept across an append to elementData, which can move the elements.
json& ElementNamed(json& catalogue, const std::string& name) {
    for (json& el : catalogue["elementData"])
        if (el["name"] == name) return el;
    // A name mistyped in a case fails that test by exception rather than leaving the catalogue
    // undamaged.
    throw std::runtime_error("no element " + name);
}

// Renames an element everywhere its name is written.
void Rename(json& catalogue, const std::string& from, const std::string& to) {
    // Recipes and "makes" refer to elements by name, so they must change along with the name
    // itself or the case would break the reference rules as well. Descriptions, categories and
    // missions refer to ids and stay as they are.
    for (json& el : catalogue["elementData"]) {
        if (el["name"] == from) el["name"] = to;
        for (json& recipe : el["canBeMadeWith"])
            for (json& n : recipe)
                if (n == from) n = to;
        for (json& n : el["makes"])
            if (n == from) n = to;
    }
}

// Gives the new element a description and a category as well, so that the rules about those (B8,
// C4) do not fire beside the one under test. The category has to exist already; an unknown name
// leaves the element uncategorised.
void AddElement(json& catalogue, json element, const char* category) {
    // Read before the move below, after which the contents of element can no longer be relied on.
    int id = element["id"];
    catalogue["elementData"].push_back(std::move(element));
    catalogue["descriptionDict"].push_back({id, "Something new."});
    for (json& c : catalogue["categories"])
        if (c["name"] == category) c["ids"].push_back(id);
}

// Owns a fresh temporary directory and deletes the whole tree when it goes out of scope, so files
// left in it by a test need no clean-up of their own.
class TempRoot {
  public:
    TempRoot() {
        // mkdtemp writes the final name over the six X characters, which is why the pattern is a
        // modifiable string and not a literal.
        std::string pattern = (fs::temp_directory_path() / "catalogue-check-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempRoot() {
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // Creates the parent folders first because names carry one, as in "Icons/21.png". The content
    // is plain text and no real image, so these files can only serve checks on whether a file
    // exists. A file already there is overwritten.
    void Touch(const std::string& name) const {
        fs::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name) << "png";
    }
    std::string path() const { return path_.string(); }

  private:
    fs::path path_;
};

// One way to break the clean catalogue and what the checker must then say. The change receives
// fresh copies of the JSON and the options and may edit either; a case that leaves out the last
// two fields demands exactly its rules and keeps all the resource files.
struct RuleCase {
    // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::function<void(json&, CheckOptions&)> change;
    std::set<std::string> rules;  // the rules reported
    bool only = true;             // false: other rules may follow from the same fault
    // Path relative to the resource root of a file not to create, or null to create them all.
    const char* missingFile = nullptr;
};
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// RuleCase. Without it a failure would print the bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

// Shared by TEST_F and TEST_P tests. GetParam() may be called only in the latter, since a TEST_F
// test has no parameter.
class CatalogueCheckTest : public ::testing::TestWithParam<RuleCase> {
  protected:
    void SetUp() override { engine::Log::SetConsoleLevel(engine::LogLevel::Error); }
    // The overrides and roots would otherwise outlive the test, pointing at a directory that the
    // destructor of root is about to delete.
    void TearDown() override {
        engine::Log::SetConsoleLevel(engine::LogLevel::Info);
        engine::Resources::ClearOverrides();
        engine::Resources::SetRoots({});
    }

    // Loads `catalogue` through the game's loader and checks it, with the icon of every element and
    // the two backgrounds present except `missingFile`.
    std::vector<Violation> Check(const json& catalogue, CheckOptions options,
                                 const char* missingFile = nullptr) {
        // A set, because elements may share an id: in C6RepeatedId two elements with id 16 ask for
        // the same Icons/16.png.
        std::set<std::string> files{"ElementBackgrounds/icon_bg_1.png", "ElementBackgrounds/icon_bg_2.png"};
        // Damaged catalogues come through here too. C6NoId has an element without an id, and
        // reading an absent key from a const json is undefined, so the key is tested before it is
        // read.
        for (const json& el : catalogue["elementData"])
            if (el.is_object() && el.contains("id") && el["id"].is_number())
                files.insert("Icons/" + std::to_string(el["id"].get<int>()) + ".png");
        if (missingFile) files.erase(missingFile);
        for (const std::string& f : files) root.Touch(f);
        // options is a copy, so the caller's stays without roots. The same root goes to the
        // checker through the options and to the engine through SetRoots.
        options.resourceRoots = {root.path()};
        engine::Resources::SetRoots(options.resourceRoots);
        // The key must be the name LoadAsset is given, or the loader would not see this text.
        // Dumping the JSON sends the case through the loader's own parsing instead of around it.
        engine::Resources::SetText("ElementsSO", catalogue.dump());
        std::vector<std::string> problems;
        // The loader skips malformed parts and describes them in problems; the catalogue alone no
        // longer shows them. Passing the list on lets a case such as FMalformedEntry be reported.
        auto loaded = ElementsSO::LoadAsset("ElementsSO", &problems);
        return CatalogueChecker::Check(*loaded, problems, options);
    }

    TempRoot root;
};

std::string Listing(const std::vector<Violation>& violations) {
    std::string out;
    for (const auto& v : violations) out += v.ToString() + "\n";
    return out;
}

// The base of the parameter cases: if the untouched fixture broke a rule, that rule would also
// turn up in the cases that expect an exact set.
TEST_F(CatalogueCheckTest, TheCleanFixtureKeepsEveryRule) {
    auto violations = Check(CleanCatalogue(), SmallOptions());
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

TEST_P(CatalogueCheckTest, CatchesTheRule) {
    const RuleCase& c = GetParam();
    json catalogue = CleanCatalogue();
    CheckOptions options = SmallOptions();
    c.change(catalogue, options);
    auto violations = Check(catalogue, options, c.missingFile);
    // A set of rule names, so a rule reported several times counts once. C7UnknownIdInATable
    // plants two unknown ids in two tables and still expects just C7.
    std::set<std::string> rules;
    for (const auto& v : violations) rules.insert(v.rule);
    if (c.only) {
        // Equality checks both directions: the expected rules fire, and the damage sets off no
        // others.
        EXPECT_EQ(rules, c.rules) << Listing(violations);
    } else {
        for (const auto& rule : c.rules)
            EXPECT_TRUE(rules.count(rule)) << rule << "\n" << Listing(violations);
    }
}

// Edits that would upset a second rule repair it in the same change, for example by adjusting
// "makes" after a recipe. Where that is not done, the entry ends in false and only the named rule
// is required.
const RuleCase kRules[] = {
    {"B1TooFewElements", [](json&, CheckOptions& o) { o.minElements = 13; }, {"B1"}},
    {"B2TooFewCategories", [](json&, CheckOptions& o) { o.minCategories = 4; }, {"B2"}},
    {"B3ThinEarlyGame", [](json&, CheckOptions& o) { o.minEarlyFinds = 4; }, {"B3"}},
    {"B4NoRecipe",
     [](json& c, CheckOptions&) {
         // An empty recipe list is right for a starter, but Stone is not one. No other element
         // needs Stone, so nothing else is affected.
         AddElement(c, {{"id", 22}, {"name", "Stone"}, {"canBeMadeWith", J("[]")}, {"makes", J("[]")}},
                    "Ground");
     },
     {"B4"}},
    {"B5Unreachable",
     [](json& c, CheckOptions&) {
         // Ghost is its own only ingredient, so it can never be made for the first time. It does
         // have a recipe, which keeps B4 quiet, and its "makes" matches that recipe, which keeps
         // C9 quiet.
         AddElement(c,
                    {{"id", 22},
                     {"name", "Ghost"},
                     {"canBeMadeWith", J(R"([["Ghost"]])")},
                     {"makes", J(R"(["Ghost"])")}},
                    "Ground");
     },
     {"B5"}},
    {"B6TooFewFinals", [](json&, CheckOptions& o) { o.minFinals = 3; }, {"B6"}},
    {"B6FinalThatMakesSomething",
     [](json& c, CheckOptions&) { ElementNamed(c, "Steam")["final"] = true; },
     {"B6"}},
    {"B7NotTitleCase", [](json& c, CheckOptions&) { Rename(c, "Dust", "dust"); }, {"B7"}},
    {"B7NotAscii", [](json& c, CheckOptions&) { Rename(c, "Dust", "D\xc3\xbast"); }, {"B7"}},
    {"B8NoDescription", [](json& c, CheckOptions&) { c["descriptionDict"].erase(3); }, {"B8"}},
    {"B8LongDescription",
     [](json& c, CheckOptions&) { c["descriptionDict"][3][1] = std::string(81, 'a'); },
     {"B8"}},
    {"B8TwoSentences",
     [](json& c, CheckOptions&) { c["descriptionDict"][3][1] = "It is dry. It blows away."; },
     {"B8"}},
    {"B9MissingGroup", [](json& c, CheckOptions&) { c["filiaDict"].erase(1); }, {"B9"}},
    {"B9LateGroupMember", [](json& c, CheckOptions&) { c["filiaDict"][1]["ids"].push_back(20); }, {"B9"}},
    {"B10CategoryWithoutIcon", [](json& c, CheckOptions&) { c["categoryIconsDict"].erase(2); }, {"B10"}},
    {"B10AllWithoutIcon", [](json& c, CheckOptions&) { c["categoryIconsDict"].erase(3); }, {"B10"}},
    {"C1MissingStarter",
     [](json& c, CheckOptions& o) {
         // Light moves from id 14 to 24 together with its icon, category and description, so no
         // table is left with a stale id. As 24 it is no starter, so its empty recipe list breaks
         // B4, and Rainbow, which needs Light, can no longer be reached, which breaks B5.
         ElementNamed(c, "Light")["id"] = 24;
         SetIcon(o, 14, R"({"id": 24, "emoji": "1F506"})");
         c["categories"][0]["ids"][4] = 24;
         c["descriptionDict"][4][0] = 24;
     },
     {"C1", "B4", "B5"}},
    {"C2WaterRenamed", [](json& c, CheckOptions&) { Rename(c, "Water", "Aqua"); }, {"C2"}},
    {"C3TutorialMergeFails",
     [](json& c, CheckOptions&) {
         // Steam is now made from Fire alone, so it and all that follows can still be reached, but
         // Water with Fire no longer gives it. Water's "makes" drops Steam to stay the inverse of
         // the recipes.
         ElementNamed(c, "Steam")["canBeMadeWith"] = J(R"([["Fire"]])");
         ElementNamed(c, "Water")["makes"] = J(R"(["Mud", "Rain"])");
     },
     {"C3"}},
    {"C4Uncategorised", [](json& c, CheckOptions&) { c["categories"][2]["ids"] = J("[16, 21]"); }, {"C4"}},
    {"C5CategoryNamedAll",
     [](json& c, CheckOptions&) { c["categories"].push_back(J(R"({"name": "All", "ids": [1]})")); },
     {"C5"}},
    {"C6RepeatedId", [](json& c, CheckOptions&) { ElementNamed(c, "Dust")["id"] = 16; }, {"C6"}, false},
    {"C6RepeatedName",
     [](json& c, CheckOptions&) { ElementNamed(c, "Dust")["name"] = "Mud"; },
     {"C6"},
     false},
    {"C6NoId", [](json& c, CheckOptions&) { ElementNamed(c, "Dust").erase("id"); }, {"C6"}, false},
    {"C7UnknownIngredient",
     [](json& c, CheckOptions&) { ElementNamed(c, "Dust")["canBeMadeWith"] = J(R"([["Earth", "Sand"]])"); },
     {"C7"},
     false},
    {"C7UnknownMakes",
     [](json& c, CheckOptions&) { ElementNamed(c, "Dust")["makes"] = J(R"(["Sand"])"); },
     {"C7", "C9"}},
    {"C7UnknownIdInATable",
     [](json& c, CheckOptions&) {
         // Neither 99 nor 98 is an element, one in the descriptions and the other in a category.
         c["descriptionDict"].push_back(J(R"([99, "Nobody."])"));
         c["categories"][0]["ids"].push_back(98);
     },
     {"C7"}},
    {"C8ThreeNames",
     [](json& c, CheckOptions&) {
         // Water's "makes" still leaves out Dust, so the case allows other rules beside C8.
         ElementNamed(c, "Dust")["canBeMadeWith"] = J(R"([["Earth", "Air", "Water"]])");
     },
     {"C8"},
     false},
    {"C9MakesNotTheInverse",
     [](json& c, CheckOptions&) { ElementNamed(c, "Water")["makes"] = J(R"(["Steam", "Rain", "Dust"])"); },
     {"C9"}},
    {"C10NothingLeftAfterTheTutorial",
     [](json& c, CheckOptions&) {
         // Everything past Steam needs Brick, which needs Mud: a closed circle.
         ElementNamed(c, "Mud")["canBeMadeWith"] = J(R"([["Brick", "Water"]])");
         // From the starters only Steam can be made. Mud, Dust and Cloud wait for Brick, Brick
         // waits for Mud, Rain for Cloud and Rainbow for Rain. The "makes" lists are not brought
         // into line, hence the false below.
         ElementNamed(c, "Dust")["canBeMadeWith"] = J(R"([["Brick", "Air"]])");
         ElementNamed(c, "Cloud")["canBeMadeWith"] = J(R"([["Brick", "Steam"]])");
     },
     {"C10"},
     false},
    {"C11IconForNoCategory",
     [](json& c, CheckOptions&) { c["categoryIconsDict"].push_back(J(R"(["Nowhere", 1])")); },
     {"C11"}},
    {"C11IconOfUnknownElement", [](json& c, CheckOptions&) { c["categoryIconsDict"][2][1] = 99; }, {"C11"}},
    {"C12StarterAsMissionTarget",
     [](json& c, CheckOptions&) { c["filiaDict"][0]["ids"].push_back(1); },
     {"C12"}},
    {"C13MissingIcon", [](json&, CheckOptions&) {}, {"C13"}, true, "Icons/21.png"},
    {"C13MissingBackground",
     [](json& c, CheckOptions&) { c["elementBgDict"].push_back(J(R"([21, "icon_bg_9"])")); },
     {"C13"}},
    {"B11NoIconEntry", [](json&, CheckOptions& o) { o.iconTable["icons"].erase(3); }, {"B11"}},
    {"B11LetterBadge",
     [](json&, CheckOptions& o) {
         // The new entry has no "emoji" key at all, since SetIcon swaps the entry as a whole.
         SetIcon(o, 17, R"({"id": 17, "badge": {"color": "#7A5230", "text": "Du"}})");
     },
     {"B11"}},
    {"B11LetteringEmoji",
     [](json&, CheckOptions& o) { SetIcon(o, 17, R"({"id": 17, "emoji": "1F197"})"); },
     {"B11"}},
    {"B11Keycap",
     [](json&, CheckOptions& o) { SetIcon(o, 17, R"({"id": 17, "emoji": "0033 FE0F 20E3"})"); },
     {"B11"}},
    {"B11SequenceTheFontDoesNotJoin",
     [](json&, CheckOptions& o) { SetIcon(o, 17, R"({"id": 17, "emoji": "1F525 200D 1F4A7"})"); },
     {"B11"}},
    {"B11CornerTheFontLacks",
     [](json&, CheckOptions& o) { SetIcon(o, 17, R"({"id": 17, "emoji": "1F4A8", "corner": "F0000"})"); },
     {"B11"}},
    {"B12RepeatedIcon",
     [](json&, CheckOptions& o) {
         // Mud's icon is 1F4A7 with tint #7A5230. This one differs only in the variation selector
         // FE0F and the case of the hex digits, and must still count as the same icon.
         SetIcon(o, 17, R"({"id": 17, "emoji": "1F4A7 FE0F", "tint": "#7a5230"})");
     },
     {"B12"}},
    {"FMalformedEntry", [](json& c, CheckOptions&) { c["elementBgDict"].push_back(J("[15]")); }, {"F"}},
};

// Names the tests after the case instead of its index, as in
// Rules/CatalogueCheckTest.CatchesTheRule/B4NoRecipe.
INSTANTIATE_TEST_SUITE_P(Rules, CatalogueCheckTest, ::testing::ValuesIn(kRules),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(CatalogueCheckTest, AViolationNamesTheElement) {
    json catalogue = CleanCatalogue();
    Rename(catalogue, "Dust", "dust");
    auto violations = Check(catalogue, SmallOptions());
    // An ASSERT, because the next line reads the first violation and must not run on an empty
    // list.
    ASSERT_EQ(violations.size(), 1u);
    EXPECT_EQ(violations[0].ToString(), "B7 [17 \"dust\"] the name is shown as \"Dust\"");
}

// Holds the real content to the default goals of CheckOptions, not the scaled-down ones.
TEST(ShippedCatalogue, KeepsEveryRule) {
    fs::path file = fs::path(ELEMENTS_SOURCE_DIR) / "content/Resources/ElementsSO.json";
    if (!fs::exists(file)) GTEST_SKIP() << "no shipped catalogue yet";
    CheckOptions options;
    std::ifstream icons(fs::path(ELEMENTS_SOURCE_DIR) / "content/Art/Icons.json");
    // Unlike the generated icons, the icon table is required: parsing a stream that could not be
    // opened throws and fails the test.
    options.iconTable = json::parse(icons);
    // The icons are generated at build time; without them only the catalogue itself is checked.
    fs::path generated = fs::path(ELEMENTS_BINARY_DIR) / "generated/Resources";
    if (fs::exists(generated / "Icons"))
        options.resourceRoots = {(fs::path(ELEMENTS_SOURCE_DIR) / "content/Resources").string(),
                                 generated.string()};
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Resources::SetRoots(options.resourceRoots);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    engine::Resources::SetText("ElementsSO", text.str());
    std::vector<std::string> problems;
    auto catalogue = ElementsSO::LoadAsset("ElementsSO", &problems);
    auto violations = CatalogueChecker::Check(*catalogue, problems, options);
    // There is no fixture here to tidy up, so the test undoes its own changes to the engine's
    // static state.
    engine::Resources::ClearOverrides();
    engine::Resources::SetRoots({});
    engine::Log::SetConsoleLevel(engine::LogLevel::Info);
    EXPECT_TRUE(violations.empty()) << Listing(violations);
}

// The tool itself: a file in, violations out, the exit status telling them apart.
int RunTool(const std::vector<std::string>& args, std::string& output) {
    // The process id keeps test programs running at the same time from writing to one file. Calls
    // within a program come one after another, and each removes the file at its end.
    fs::path out = fs::temp_directory_path() / ("catalogue-check-out-" + std::to_string(::getpid()));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Only standard output is captured; messages on standard error are dropped and cannot mix with
    // the text being compared.
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> argv{CATALOGUE_CHECK_TOOL};
    argv.insert(argv.end(), args.begin(), args.end());
    // posix_spawn takes a null-terminated array of modifiable char pointers. These point into the
    // strings of argv, so argv must not change once they are collected.
    std::vector<char*> raw;
    for (auto& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    // The child must have ended before the file is read, or the output could be incomplete.
    // posix_spawn does not search PATH, so the first argument has to be a usable path to the tool.
    if (posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    fs::remove(out);
    // Gives -1 for a tool ended by a signal, and for one that did not start: status then keeps its
    // initial -1, which does not read as a normal exit. A real exit status lies between 0 and 255,
    // so the two cannot be confused.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CatalogueCheckTool, ExitsOneOnViolationsAndTwoOnAnUnreadableFile) {
    TempRoot root;
    root.Touch("bad.json");
    json catalogue = CleanCatalogue();
    // Mud is still made from Earth and Water, so dropping it here makes the "makes" list
    // incomplete.
    ElementNamed(catalogue, "Water")["makes"] = J(R"(["Steam", "Rain"])");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the tool opens it.
    std::ofstream(fs::path(root.path()) / "bad.json") << catalogue.dump();

    std::string output;
    EXPECT_EQ(RunTool({"--catalogue", root.path() + "/bad.json"}, output), 1);
    // The tool is given no smaller goals, so the twelve elements also fall short of the full
    // element count.
    EXPECT_NE(output.find("B1 [catalogue] 12 elements; at least 400 are wanted\n"), std::string::npos)
        << output;
    EXPECT_NE(output.find("C9 [1 \"Water\"] \"makes\" lacks Mud (its recipes use it)\n"), std::string::npos)
        << output;

    EXPECT_EQ(RunTool({"--catalogue", root.path() + "/missing.json"}, output), 2);

    CheckOptions withIcons;
    withIcons.iconTable = CleanIcons();
    // Brick gets Cloud's emoji. Cloud's entry reads "2601 FE0F", so the match, like the message
    // below, ignores the variation selector.
    SetIcon(withIcons, 21, R"({"id": 21, "emoji": "2601"})");
    std::ofstream(fs::path(root.path()) / "icons.json") << withIcons.iconTable.dump();
    EXPECT_EQ(
        RunTool({"--catalogue", root.path() + "/bad.json", "--icons", root.path() + "/icons.json"}, output),
        1);
    EXPECT_NE(output.find("B12 [18 \"Cloud\"] shares its icon 2601 with ids 21\n"), std::string::npos)
        << output;
    // An icon table that cannot be read gives 2 even though the catalogue itself is readable and
    // has violations to report.
    EXPECT_EQ(
        RunTool({"--catalogue", root.path() + "/bad.json", "--icons", root.path() + "/none.json"}, output),
        2);
}

}  // namespace
