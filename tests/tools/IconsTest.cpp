#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "tools/PngPixels.h"
#include "tools/ToolRunner.h"

using tools_test::PngPixels;
using tools_test::RunTool;
using tools_test::TempFolder;

namespace {

const std::string kFixtures = TOOLS_FIXTURES;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ExpectTransparentCorners(const PngPixels& png) {
    const int last = png.width - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {3, 3}, {last - 3, last - 3}})
        EXPECT_EQ(png.Alpha(x, y), 0) << "at " << x << "," << y;
}

class IconsToolTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        out_ = new TempFolder();
        out_->Write("Icons/999.png", "an icon of an element that left the catalogue");
        run_ = RunTool({ICONS_TOOL, "--icons", kFixtures + "/Icons.json", "--elements",
                        kFixtures + "/ElementsSO.json", "--out", out_->path(), "--emoji-font", EMOJI_FONT,
                        "--badge-font", BADGE_FONT});
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    static std::string Icon(int id) { return out_->path() + "/Icons/" + std::to_string(id) + ".png"; }

    static TempFolder* out_;
    static tools_test::ToolResult run_;
};
TempFolder* IconsToolTest::out_ = nullptr;
tools_test::ToolResult IconsToolTest::run_;

TEST_F(IconsToolTest, EmojiAndBadgeIconsAreColourfulSquaresWithTransparentCorners) {
    ASSERT_EQ(run_.exitCode, 0) << run_.errors;
    // 1 and 2 are emoji (2 with a variation selector), 57 a badge, 58 and 15 emoji the font lacks, and
    // 16 and 59 elements the table forgot.
    for (int id : {1, 2, 57, 58, 15, 16, 59}) {
        SCOPED_TRACE(id);
        auto png = PngPixels::Load(Icon(id));
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->width, 256);
        EXPECT_EQ(png->height, 256);
        EXPECT_GT(png->DistinctVisibleColors(), 20u);
        EXPECT_EQ(png->Alpha(128, 128), 255);
        ExpectTransparentCorners(*png);
    }
}

TEST_F(IconsToolTest, AnEmojiTheFontLacksFallsBackToABadge) {
    // 58 lists the same badge as 57 after an emoji no font has: it must be drawn as exactly that badge.
    EXPECT_EQ(Bytes(Icon(58)), Bytes(Icon(57)));
    EXPECT_NE(run_.errors.find("icon 58"), std::string::npos) << run_.errors;
    // 15 has no badge of its own: a badge made from its name, a disc reaching near the top edge.
    auto png = PngPixels::Load(Icon(15));
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->Alpha(128, 24), 255);
    EXPECT_EQ(png->Alpha(24, 128), 255);
}

TEST_F(IconsToolTest, IconsOfIdsNoLongerListedAreRemoved) {
    EXPECT_FALSE(std::filesystem::exists(Icon(999)));
}

TEST(IconTableTest, FaultyEntriesAreLoggedAndDrawnAsBadges) {
    TempFolder work;
    const std::string table = work.Write("Icons.json", R"({"icons": [
        {"id": "3"},
        {"id": 4, "emoji": 128167},
        {"id": 5, "badge": {"color": "blue", "text": "Bl"}},
        {"id": 6, "emoji": "1F4A7 1F525"},
        {"id": 6, "emoji": "1F4A7"},
        {"id": 1e12, "emoji": "1F4A7"}]})");
    auto result = RunTool({ICONS_TOOL, "--icons", table, "--out", work.path(), "--emoji-font", EMOJI_FONT,
                           "--badge-font", BADGE_FONT});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    for (int id : {4, 5, 6}) {
        SCOPED_TRACE(id);
        auto png = PngPixels::Load(work.path() + "/Icons/" + std::to_string(id) + ".png");
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->Alpha(128, 24), 255) << "drawn as a badge";
        EXPECT_NE(result.errors.find("icon " + std::to_string(id)), std::string::npos) << result.errors;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path() + "/Icons"),
                            std::filesystem::directory_iterator()),
              3);
}

TEST(BackgroundsToolTest, TheSixCardBackgroundsAreRoundedTilesInTheirOwnColours) {
    TempFolder out;
    auto result = RunTool({ICONS_TOOL, "--backgrounds", BACKGROUND_TABLE, "--out", out.path()});
    ASSERT_EQ(result.exitCode, 0) << result.errors;
    std::set<uint32_t> centres;
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        auto png = PngPixels::Load(out.path() + "/ElementBackgrounds/icon_bg_" + std::to_string(i) + ".png");
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->width, 256);
        EXPECT_EQ(png->Alpha(128, 128), 255);
        EXPECT_EQ(png->Alpha(128, 4), 255);  // the straight edges reach almost to the border
        ExpectTransparentCorners(*png);
        EXPECT_GT(png->DistinctVisibleColors(), 20u);
        const uint8_t* c = png->At(128, 200);
        centres.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
    }
    EXPECT_EQ(centres.size(), 6u);
}

TEST(BackgroundsToolTest, ABrokenTableFailsTheStep) {
    TempFolder work;
    const std::string table = work.Write("Backgrounds.json", R"({"backgrounds": [
        {"name": "../escape", "top": "#FFFFFF", "bottom": "#000000", "border": "#808080"},
        {"name": "icon_bg_x", "top": "white", "bottom": "#000000", "border": "#808080"}]})");
    auto result = RunTool({ICONS_TOOL, "--backgrounds", table, "--out", work.path() + "/out"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_empty(work.path() + "/out/ElementBackgrounds"));
    EXPECT_FALSE(std::filesystem::exists(work.path() + "/escape.png"));
}

}  // namespace
