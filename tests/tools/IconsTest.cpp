#include <gtest/gtest.h>

#include <filesystem>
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

void ExpectTransparentCorners(const PngPixels& png) {
    const int last = png.width - 1;
    for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {3, 3}, {last - 3, last - 3}})
        EXPECT_EQ(png.Alpha(x, y), 0) << "at " << x << "," << y;
}

// Mean straight colour of the opaque pixels inside a box (x0 <= x < x1, y0 <= y < y1).
struct Mean {
    double r = 0, g = 0, b = 0;
    int count = 0;
};
Mean MeanColour(const PngPixels& png, int x0, int y0, int x1, int y1) {
    Mean m;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (const uint8_t* p = png.At(x, y); p[3] > 200) {
                m.r += p[0];
                m.g += p[1];
                m.b += p[2];
                ++m.count;
            }
    if (m.count) m = {m.r / m.count, m.g / m.count, m.b / m.count, m.count};
    return m;
}

class IconsToolTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        out_ = new TempFolder();
        out_->Write("Icons/999.png", "an icon of an element that left the catalogue");
        run_ = RunTool({ICONS_TOOL, "--icons", kFixtures + "/Icons.json", "--elements",
                        kFixtures + "/ElementsSO.json", "--plates", BACKGROUND_TABLE, "--out", out_->path(),
                        "--emoji-font", EMOJI_FONT, "--badge-font", BADGE_FONT});
    }
    static void TearDownTestSuite() {
        delete out_;
        out_ = nullptr;
    }
    static std::string Icon(int id) { return out_->path() + "/Icons/" + std::to_string(id) + ".png"; }
    static PngPixels Png(int id) {
        auto png = PngPixels::Load(Icon(id));
        EXPECT_TRUE(png.has_value()) << id;
        return png.value_or(PngPixels{});
    }

    static TempFolder* out_;
    static tools_test::ToolResult run_;
};
TempFolder* IconsToolTest::out_ = nullptr;
tools_test::ToolResult IconsToolTest::run_;

TEST_F(IconsToolTest, EveryIconIsAColourfulSquareWithTransparentCorners) {
    ASSERT_EQ(run_.exitCode, 0) << run_.errors;
    // 1 and 2 single emoji (2 with a variation selector), 57 a joined sequence, 61 a composition, 62 a
    // tinted emoji, 58 and 60 pictures the font lacks, and 16 and 59 elements the table forgot.
    for (int id : {1, 2, 57, 61, 62, 58, 60, 16, 59}) {
        SCOPED_TRACE(id);
        PngPixels png = Png(id);
        EXPECT_EQ(png.width, 256);
        EXPECT_EQ(png.height, 256);
        EXPECT_GT(png.DistinctVisibleColors(), 20u);
        ExpectTransparentCorners(png);
    }
}

TEST_F(IconsToolTest, AJoinedSequenceIsOneGlyphAndAPairTheFontDoesNotJoinIsABadge) {
    // The astronaut is one square picture filling the icon, not a person and a rocket side by side
    // (twice as wide as high, which would leave the top and bottom quarters empty).
    PngPixels astronaut = Png(57);
    EXPECT_GT(MeanColour(astronaut, 108, 108, 148, 148).count, 1000);
    EXPECT_GT(MeanColour(astronaut, 0, 30, 256, 64).count, 1000);
    EXPECT_EQ(MeanColour(astronaut, 0, 0, 256, 16).count, 0);
    // Fire + droplet has no joined glyph, F0000 no glyph at all: both are badges, a disc reaching near
    // the top edge, each with a log line.
    for (int id : {58, 60}) {
        SCOPED_TRACE(id);
        PngPixels png = Png(id);
        EXPECT_EQ(png.Alpha(128, 24), 255);
        EXPECT_EQ(png.Alpha(24, 128), 255);
        EXPECT_NE(run_.errors.find("icon " + std::to_string(id) + ":"), std::string::npos) << run_.errors;
    }
}

TEST_F(IconsToolTest, ACornerEmojiSitsBottomRightWithAGapAroundIt) {
    // Droplet alone: blue throughout. Droplet with fire: the bottom-right corner is fire (red over
    // blue), the top-left is still the droplet.
    Mean alone = MeanColour(Png(1), 170, 170, 250, 250);
    Mean fire = MeanColour(Png(61), 170, 170, 250, 250);
    ASSERT_GT(fire.count, 500);
    EXPECT_GT(fire.r, fire.b + 60) << "the corner is the fire";
    EXPECT_LT(alone.r, alone.b) << "the droplet alone is blue there";
    Mean droplet = MeanColour(Png(61), 40, 40, 140, 140);
    EXPECT_GT(droplet.b, droplet.r);
    // The gap: somewhere on the diagonal between the two pictures, a transparent pixel.
    PngPixels composed = Png(61);
    bool gap = false;
    for (int d = 140; d < 200 && !gap; ++d)
        gap = composed.Alpha(d, d) == 0 && composed.Alpha(d - 20, d - 20) > 0;
    EXPECT_TRUE(gap);
}

TEST_F(IconsToolTest, ATintRecoloursThePictureAndKeepsItsShading) {
    Mean fire = MeanColour(Png(2), 0, 0, 256, 256);
    Mean green = MeanColour(Png(62), 0, 0, 256, 256);
    EXPECT_GT(fire.r, fire.g + 40);
    EXPECT_GT(green.g, green.r + 40);
    EXPECT_GT(green.g, green.b + 40);
    EXPECT_GT(Png(62).DistinctVisibleColors(), 100u) << "shading survives the tint";
}

TEST_F(IconsToolTest, AnIconThatMeltsIntoItsPlateIsOutlined) {
    // 15 is a white cloud on the pale blue plate; 63 the same cloud for an element with no plate.
    PngPixels outlined = Png(15), plain = Png(63);
    int widened = 0, dark = 0;
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            if (outlined.Alpha(x, y) > 200 && plain.Alpha(x, y) == 0) {
                ++widened;
                const uint8_t* p = outlined.At(x, y);
                if (p[0] + p[1] + p[2] < 3 * 110) ++dark;
            }
    EXPECT_GT(widened, 800) << "an outline around the cloud";
    EXPECT_GT(dark, widened * 9 / 10) << "in a deep colour";
    EXPECT_NE(run_.errors.find("outlined 1 icon(s)"), std::string::npos) << run_.errors;
    // The droplet keeps its look: blue on the cream plate reads well.
    EXPECT_EQ(Png(1).Alpha(20, 128), 0);
}

TEST_F(IconsToolTest, IconsOfIdsNoLongerListedAreRemoved) {
    EXPECT_FALSE(std::filesystem::exists(Icon(999)));
}

TEST(IconTableTest, FaultyEntriesAreLoggedAndDrawnAsBadges) {
    TempFolder work;
    const std::string table = work.Write("Icons.json", R"({"icons": [
        {"id": "3"},
        {"id": 4, "emoji": 128167},
        {"id": 5, "badge": {"color": "#5B8DEF", "text": "Bl"}},
        {"id": 6, "emoji": "1F4A7 200D 1F4A7 200D 1F4A7 200D 1F4A7 200D 1F4A7"},
        {"id": 6, "emoji": "1F4A7"},
        {"id": 7, "emoji": "1F4A7", "tint": "blue"},
        {"id": 8, "emoji": "1F4A7", "corner": "FE0F"},
        {"id": 1e12, "emoji": "1F4A7"}]})");
    auto result = RunTool({ICONS_TOOL, "--icons", table, "--out", work.path(), "--emoji-font", EMOJI_FONT,
                           "--badge-font", BADGE_FONT});
    EXPECT_EQ(result.exitCode, 0) << result.errors;
    for (int id : {4, 5, 6, 7, 8}) {
        SCOPED_TRACE(id);
        auto png = PngPixels::Load(work.path() + "/Icons/" + std::to_string(id) + ".png");
        ASSERT_TRUE(png.has_value());
        EXPECT_EQ(png->Alpha(128, 24), 255) << "drawn as a badge";
        EXPECT_NE(result.errors.find("icon " + std::to_string(id)), std::string::npos) << result.errors;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(work.path() + "/Icons"),
                            std::filesystem::directory_iterator()),
              5);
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
