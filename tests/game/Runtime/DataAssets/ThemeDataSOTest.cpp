/*
 * Checks the theme colour tables on three levels: the hex parser alone, a table loaded by name
 * from a JSON resource given as text, and the palette file in the source tree. The loading tests
 * follow a table from Load through GetDataByTheme and GetColorByMode, and count messages in the
 * fixture's captured log. The palette test goes round Load: it parses the real file with
 * ReadTables, then compares pairs of tables with the two contrast helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Runtime/DataAssets/ThemeDataSO.h"
#include "game/Scripts/Utils/Brasko/Extensions.h"

namespace {

using namespace progression_test;
using engine::Color;
using Tolvarin::Core::Enums::ColorModeEnum;
using Tolvarin::Core::Enums::ThemeColor;
using Tolvarin::Runtime::DataAssets::ColorModeSO;
using Tolvarin::Runtime::DataAssets::ThemeDataSO;

class ThemeDataSOTest : public ProgressionTest {};

// Six digits give an opaque colour and eight add alpha last: the final 80 is 128, so alpha is
// 128/255, about 0.5. Letter case does not matter. A missing #, a wrong length, a digit outside
// hex and an empty text are all refused with no colour.
TEST_F(ThemeDataSOTest, ColoursReadAsSixOrEightHexDigits) {
    struct Row {
        const char* text;
        std::optional<Color> colour;
    } rows[] = {{"#FF8000", Color::Hex(0xFF8000)}, {"#ff800080", Color::Hex(0xFF8000, 128 / 255.0f)},
                {"FF8000", std::nullopt},          {"#FF80", std::nullopt},
                {"#GG8000", std::nullopt},         {"", std::nullopt}};
    for (const Row& row : rows) EXPECT_EQ(ColorModeSO::ParseColor(row.text), row.colour) << row.text;
}

// The three bad entries are the unknown theme "Purple", the colour "white" that is not hex, and
// the table without a name. The one message carries the total but quotes only the first, and the
// sound Blue entry beside them is kept.
TEST_F(ThemeDataSOTest, MalformedEntriesAreSkippedAndNamedOnce) {
    engine::Resources::SetText("ThemeDataSO", R"({"tables": [
      {"name": "Panel", "datas": [
        {"themeColor": "Purple", "colorModeSO": {"lightMode": "#FFFFFF", "darkMode": "#000000"}},
        {"themeColor": "Green",  "colorModeSO": {"lightMode": "white", "darkMode": "#000000"}},
        {"themeColor": "Blue",   "colorModeSO": {"lightMode": "#0000FF", "darkMode": "#000033"}}]},
      {"datas": []}]})");
    auto panel = ThemeDataSO::Load("Panel");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->datas.size(), 1u);
    EXPECT_EQ(panel->GetDataByTheme(ThemeColor::Green), nullptr);
    EXPECT_EQ(panel->GetDataByTheme(ThemeColor::Blue)->colorModeSO->GetColorByMode(ColorModeEnum::Dark),
              Color::Hex(0x000033));
    EXPECT_EQ(log.Count("ThemeDataSO: 3 malformed entries ignored, the first: table 'Panel': \"themeColor\""),
              1);
    // Equal pointers show that the second Load hands back the same table instead of parsing the
    // text again.
    EXPECT_EQ(ThemeDataSO::Load("Panel"), panel) << "read once";
}

// The two loads ask for different names, so a single error means the failed read is remembered for
// the resource and not retried per table.
TEST_F(ThemeDataSOTest, AMissingResourceIsOneErrorAndNoTable) {
    EXPECT_EQ(ThemeDataSO::Load("Panel"), nullptr);
    EXPECT_EQ(ThemeDataSO::Load("Accent"), nullptr);
    EXPECT_EQ(log.CountAt(engine::LogLevel::Error), 1);
}

// The shipped palette: every table has each theme once, and text stays readable on its surfaces
// (WCAG contrast of at least 4.5:1) in both modes.
double Luminance(Color c) {
    // Undoes the sRGB curve: a straight line for very dark values, a power of 2.4 above it. The
    // weights below add up to 1, so white gives 1 and black 0. Alpha plays no part.
    auto channel = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double Contrast(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    // The lighter colour goes on top, so the ratio is at least 1 and the argument order is free.
    // Black and white give 1.05 / 0.05 = 21; the 0.05 also keeps the divisor above zero.
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

TEST_F(ThemeDataSOTest, TheShippedTablesCoverEveryThemeWithReadableText) {
    std::ifstream in(std::string(ELEMENTS_SOURCE_DIR) + "/content/Resources/ThemeDataSO.json");
    ASSERT_TRUE(in) << "the shipped theme tables";
    std::vector<std::string> problems;
    auto tables = ThemeDataSO::ReadTables(nlohmann::json::parse(in), problems);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // The pointer returned is borrowed from `tables`, which must outlive it; an unknown name gives
    // null.
    auto find = [&](const std::string& name) -> const ThemeDataSO* {
        for (const auto& t : tables)
            if (t->name == name) return t.get();
        return nullptr;
    };
    for (const auto& table : tables) {
        EXPECT_EQ(table->datas.size(), 3u) << table->name;
        for (const auto& [name, theme] : EnumNames<ThemeColor>::values)
            EXPECT_NE(table->GetDataByTheme(theme), nullptr) << table->name << " " << name;
    }
    struct Pair {
        const char* text;
        const char* surface;
    } readable[] = {{"PrimaryText", "Panel"},
                    {"PrimaryText", "Background"},
                    {"SecondaryText", "Panel"},
                    {"SecondaryText", "Background"},
                    {"AccentText", "Accent"}};
    for (const Pair& pair : readable) {
        const ThemeDataSO* text = find(pair.text);
        const ThemeDataSO* surface = find(pair.surface);
        // Has to stop the test, because the loops below dereference both tables.
        ASSERT_TRUE(text && surface) << pair.text << " on " << pair.surface;
        for (const auto& [name, theme] : EnumNames<ThemeColor>::values)
            for (ColorModeEnum mode : {ColorModeEnum::Light, ColorModeEnum::Dark}) {
                Color fg = text->GetDataByTheme(theme)->colorModeSO->GetColorByMode(mode);
                Color bg = surface->GetDataByTheme(theme)->colorModeSO->GetColorByMode(mode);
                EXPECT_GE(Contrast(fg, bg), 4.5) << pair.text << " on " << pair.surface << ", " << name << " "
                                                 << (mode == ColorModeEnum::Dark ? "dark" : "light");
            }
    }
}

}  // namespace
