/*
 * Checks rich text parsing, text layout and best fit. The parsing tests call RichText::Parse
 * directly and need no scene, while the others put a Text on the canvas of a fresh UiTestScene and
 * read back its glyphs, line count and used size. Two counters reveal hidden work: layoutCount
 * tells whether a layout was repeated, and layoutVersion whether the glyphs changed. Glyph
 * positions are compared with the label's own rectangle, in canvas units.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/canvas/RichText.h"
#include "engine/ui/canvas/Text.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

struct RichCase {
    const char* name;
    const char* text;
    std::u32string plain;
    // Counts characters, not tags: "a<b>bc</b>d" gives 2, for 'b' and 'c'.
    int boldCount;
    int coloredCount;
};

class RichTextParse : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, StripsKnownTagsAndKeepsTheRest) {
    const RichCase& c = GetParam();
    std::vector<StyledChar> out;
    // The 20 is the base size, which characters outside any size tag receive.
    RichText::Parse(c.text, true, 20, out);
    std::u32string plain;
    int bold = 0, colored = 0;
    for (auto& ch : out) {
        plain += ch.character;
        // Adding the flag itself counts the characters that have it set.
        bold += ch.bold;
        colored += ch.hasColor;
    }
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(bold, c.boldCount);
    EXPECT_EQ(colored, c.coloredCount);
}

// Malformed, unknown and unmatched tags must come through as literal text, so their plain string
// equals the input. The Utf8 case decodes 7 bytes into 4 characters. The lambda turns each case's
// name into the test name, so names must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(RichCase{"Plain", "abc", U"abc", 0, 0}, RichCase{"Bold", "a<b>bc</b>d", U"abcd", 2, 0},
                      RichCase{"Colour", "<color=#ff0000>red</color> x", U"red x", 0, 3},
                      RichCase{"ColourWithAlpha", "<color=#00ff0080>g</color>", U"g", 0, 1},
                      RichCase{"Nested", "<b><color=#123456>ab</color>c</b>", U"abc", 3, 2},
                      RichCase{"Size", "<size=40>big</size>", U"big", 0, 0},
                      RichCase{"MalformedColourStays", "<color=zzz>x", U"<color=zzz>x", 0, 0},
                      RichCase{"UnknownTagStays", "<i>x</i>", U"<i>x</i>", 0, 0},
                      RichCase{"UnmatchedCloseStays", "x</b>", U"x</b>", 0, 0},
                      RichCase{"Utf8", "h\xc3\xa9 \xe2\x98\x85", U"h\u00e9 \u2605", 0, 0}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST(RichTextParse, SizeTagSetsTheSizeAndClosingRestoresIt) {
    std::vector<StyledChar> out;
    RichText::Parse("a<size=40>b</size>c", true, 20, out);
    // An ASSERT, because the lines below index three elements.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].size, 20);
    EXPECT_EQ(out[1].size, 40);
    EXPECT_EQ(out[2].size, 20);
}

class TextTest : public ::testing::Test {
  protected:
    // Builds a label under the canvas. The tests change `size` when wrapping, truncation or
    // fitting depends on it.
    Text* AddText(TextDef def, Vec2 size = {600, 200}) {
        auto* rt = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = size});
        return rt->sceneObject()->AddComponent<Text>(std::move(def));
    }
    // Spaces have a glyph but are not visible, so "Hello world" has 11 characters and a count of
    // 10.
    static int Visible(Text* t) {
        auto& g = t->glyphs();
        return static_cast<int>(std::count_if(g.begin(), g.end(), [](auto& x) { return x.isVisible; }));
    }
    UiTestScene scene;
};

TEST_F(TextTest, VisibleCharacterLimitHidesTheRestWithoutANewLayout) {
    Text* t = AddText({.text = "Hello world", .fontSize = 40});
    EXPECT_EQ(t->characterCount(), 11);
    EXPECT_EQ(Visible(t), 10);
    // Taken after the glyphs were read, so the first layout is already included in the count.
    int layouts = t->layoutCount();
    struct Case {
        int limit, visible;
    };
    // The limit counts characters, spaces included: 6 reaches only the space and still shows 5,
    // while 7 adds the 'w'. A limit past the end, or -1, shows everything.
    for (Case c :
         {Case{0, 0}, Case{5, 5}, Case{6, 5}, Case{7, 6}, Case{11, 10}, Case{50, 10}, Case{-1, 10}}) {
        t->SetMaxVisibleCharacters(c.limit);
        EXPECT_EQ(Visible(t), c.visible) << "limit " << c.limit;
    }
    EXPECT_EQ(t->layoutCount(), layouts);
}

TEST_F(TextTest, UnchangedTextIsNotLaidOutAgain) {
    Text* t = AddText({.text = "Steady", .fontSize = 40});
    // Reading the glyphs brings the layout up to date, so each later read would expose an unwanted
    // extra one in the count.
    t->glyphs();
    int layouts = t->layoutCount();
    for (int i = 0; i < 5; ++i) {
        scene.Frame();
        t->glyphs();
    }
    // Setting an equal string must not cost a layout; only the different one below adds exactly 1.
    t->SetText("Steady");
    t->glyphs();
    EXPECT_EQ(t->layoutCount(), layouts);
    t->SetText("Changed");
    t->glyphs();
    EXPECT_EQ(t->layoutCount(), layouts + 1);
}

TEST_F(TextTest, WrapsAtSpacesInsideTheRectangle) {
    Text* t = AddText({.text = "one two three four five six seven eight", .fontSize = 40}, {300, 600});
    EXPECT_GT(t->lineCount(), 2);
    Rect r = t->rectTransform()->rect();
    for (auto& g : t->glyphs()) {
        // Only visible glyphs are held to the edges, with one unit of slack for rounding.
        if (!g.isVisible) continue;
        EXPECT_GE(g.bottomLeft.x, r.xMin() - 1);
        EXPECT_LE(g.topRight.x, r.xMax() + 1);
    }
    // With wrapping off the same text becomes a single line, and its preferred width shows that it
    // really is wider than the 300 unit box.
    t->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    EXPECT_EQ(t->lineCount(), 1);
    EXPECT_GT(t->preferredWidth(), 300);
}

TEST_F(TextTest, TruncatesLinesThatDoNotFit) {
    // Five lines at size 40 cannot fit in a height of 100, so lineCount reports only the lines
    // that were kept.
    Text* t = AddText({.text = "a\nb\nc\nd\ne", .fontSize = 40}, {300, 100});
    int shown = t->lineCount();
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 5);
    // The last glyph stays in the list but is hidden while lines are cut, so code walking the
    // glyphs has to check isVisible.
    EXPECT_FALSE(t->glyphs().back().isVisible);
    t->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_EQ(t->lineCount(), 5);
    EXPECT_TRUE(t->glyphs().back().isVisible);
}

TEST_F(TextTest, CentredTextIsCentredInTheRectangle) {
    Text* t = AddText({.text = "Mid", .fontSize = 60, .alignment = TextAnchor::MiddleCenter});
    // The bounds start inverted, so the first glyph replaces all four of them.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (auto& g : t->glyphs()) {
        x0 = std::min(x0, g.bottomLeft.x);
        x1 = std::max(x1, g.topRight.x);
        y0 = std::min(y0, g.bottomLeft.y);
        y1 = std::max(y1, g.topRight.y);
    }
    // Ink is not the line box, so allow a few pixels (at scale 0.5, 1 px is 2 units).
    EXPECT_NEAR((x0 + x1) / 2, 0, 8);
    // The vertical tolerance is wider because "Mid" has no descenders, which puts the middle of
    // its ink off the middle of the line.
    EXPECT_NEAR((y0 + y1) / 2, 0, 16);
}

TEST_F(TextTest, RichColoursAndTheTextColour) {
    Text* t = AddText({.text = "a<color=#ff0000>b</color>", .color = Color::Hex(0x0000ff)});
    ASSERT_EQ(t->characterCount(), 2);
    EXPECT_EQ(t->glyphs()[0].color, Color::Hex(0x0000ff));
    EXPECT_EQ(t->glyphs()[1].color, Color::Hex(0xff0000));
    // Changing the text colour reaches only the untagged 'a'; the 'b' keeps the colour from its
    // tag.
    t->SetColor(Color::Hex(0x00ff00));
    EXPECT_EQ(t->glyphs()[0].color, Color::Hex(0x00ff00));
    EXPECT_EQ(t->glyphs()[1].color, Color::Hex(0xff0000));
}

TEST_F(TextTest, EditedGlyphsStayUntilTheNextLayout) {
    Text* t = AddText({.text = "ab", .fontSize = 40});
    // Forces a layout first, so that `original` is the position a later layout must reproduce.
    t->ForceMeshUpdate();
    Vec2 original = t->glyphs()[0].topLeft;
    uint64_t version = t->layoutVersion();
    // Asking for editable glyphs marks them as edited and changes layoutVersion, which lets a
    // reader of the version notice the edit although no layout ran.
    t->EditGlyphs()[0].topLeft += Vec2{0, 10};
    EXPECT_TRUE(t->glyphsEdited());
    EXPECT_NE(t->layoutVersion(), version);
    scene.Frame();
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(t->glyphs()[0].topLeft, (original + Vec2{0, 10}));
    // A forced layout rebuilds the glyphs from the text, which discards the edit and clears the
    // flag.
    t->ForceMeshUpdate();
    EXPECT_FALSE(t->glyphsEdited());
    EXPECT_EQ(t->glyphs()[0].topLeft, original);
}

TEST_F(TextTest, KerningMovesTheKernedCharacterNotTheNextOne) {
    // "Ta" kerns tightly in DejaVu Sans; the 'p' after it must still start right of the 'a'.
    Text* t = AddText({.text = "Tap", .fontSize = 56});
    const auto& g = t->glyphs();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_LT(g[0].bottomLeft.x, g[1].bottomLeft.x);
    // If the kerning were applied one character too late, the 'p' would be pulled to the left over
    // the 'a' and this would fail.
    EXPECT_LE(g[1].bottomRight.x, g[2].bottomLeft.x);
}

TEST_F(TextTest, FontSizeFollowsTheCanvasScale) {
    Text* t = AddText({.text = "H", .fontSize = 100});
    float h1 = t->glyphs()[0].topLeft.y - t->glyphs()[0].bottomLeft.y;
    Screen::SetResolution(1080, 2340);  // twice the pixels per canvas unit
    // Runs a frame after the resolution change before the glyph is measured again. The next test's
    // scene sets its own resolution, so the change does not carry over.
    scene.Frame();
    float h2 = t->glyphs()[0].topLeft.y - t->glyphs()[0].bottomLeft.y;
    // The same height in canvas units, within a pixel of rounding at either scale.
    EXPECT_NEAR(h1, h2, 2.5f);
    // Guards against both heights being equal only because they are close to zero.
    EXPECT_GT(h1, 50);
}

// Best fit: the largest size in range at which the text fits whole, broken only between words.
struct FitCase {
    const char* name;
    const char* text;
    Vec2 box;
    // The range of sizes that best fit may choose from, both ends included.
    float min, max;
    bool atMax;       // fits already at the largest size
    bool wordBroken;  // nothing fits: laid out at the minimum with a word broken inside
};

class TextBestFit : public ::testing::TestWithParam<FitCase> {
  protected:
    UiTestScene scene;
};

// Checks that the chosen size is in range and fits, then that a slightly larger one does not.
// Together these show it is the largest, without naming an exact size that would depend on the
// font.
TEST_P(TextBestFit, PicksTheLargestSizeThatFitsTheBox) {
    const FitCase& c = GetParam();
    auto* rt = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = c.box});
    Text* t = rt->sceneObject()->AddComponent<Text>(TextDef{.text = c.text,
                                                            .alignment = TextAnchor::MiddleCenter,
                                                            .bestFit = true,
                                                            .bestFitMinSize = c.min,
                                                            .bestFitMaxSize = c.max});
    float used = t->fontSizeUsed();
    EXPECT_GE(used, c.min - 0.01f);
    EXPECT_LE(used, c.max + 0.01f);
    const TextLayoutResult& layout = t->layout();
    EXPECT_EQ(layout.wordBroken, c.wordBroken);
    if (c.atMax) {
        EXPECT_NEAR(used, c.max, 0.01f);
    }
    // When even the minimum size does not fit, the text cannot be held to the box, so the
    // remaining checks are skipped.
    if (c.wordBroken) {
        EXPECT_NEAR(used, c.min, 0.01f);
        return;
    }
    EXPECT_FALSE(layout.truncated);
    Rect r = rt->rect();
    for (const TextGlyph& g : t->glyphs()) {
        if (!g.isVisible) continue;
        EXPECT_GE(g.bottomLeft.x, r.xMin() - 0.5f) << c.name;
        EXPECT_LE(g.topRight.x, r.xMax() + 0.5f) << c.name;
    }
    EXPECT_LE(layout.height, c.box.y + 0.01f);
    if (!c.atMax) {
        // One pixel larger no longer fits.
        float ppu = t->pixelsPerUnit();
        // Equal minimum and maximum pin the size. One pixel is 1 / ppu units, so at 0.5 pixels per
        // unit a used size of 30 would be tried again at 32.
        t->SetBestFit(true, used + 1 / ppu, used + 1 / ppu);
        const TextLayoutResult& bigger = t->layout();
        // The larger size may fail in any of four ways depending on the box, so one sign of it is
        // enough.
        EXPECT_TRUE(bigger.wordBroken || bigger.truncated || bigger.width > c.box.x + 0.01f ||
                    bigger.height > c.box.y + 0.01f)
            << c.name;
    }
}

// The two "Constellation" cases show the order of choices: with a minimum of 10 the word shrinks
// until it fits a width of 200, but with a minimum of 30 and a width of 100 it stops at 30 and is
// broken.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextBestFit,
    ::testing::Values(
        FitCase{"ShortFitsAtMax", "Fire", {400, 120}, 20, 60, true, false},
        FitCase{"LongShrinksOnOneLine", "Magnifying Glass", {400, 70}, 10, 60, false, false},
        FitCase{"TwoWordsTakeTwoLines", "Hot Air Balloon", {260, 140}, 20, 60, false, false},
        FitCase{"LongWordShrinksBeforeBreaking", "Constellation", {200, 120}, 10, 60, false, false},
        FitCase{"LongWordBreaksOnlyAtTheMinimum", "Constellation", {100, 200}, 30, 60, false, true}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(TextTest, BestFitFollowsTheRectangle) {
    Text* t = AddText(
        {.text = "Magnifying Glass", .bestFit = true, .bestFitMinSize = 10, .bestFitMaxSize = 80}, {300, 60});
    float narrow = t->fontSizeUsed();
    // Only the width grows, so a larger size shows that the width was the limit and that resizing
    // the rectangle causes a new fit.
    t->rectTransform()->SetSizeDelta({900, 60});
    EXPECT_GT(t->fontSizeUsed(), narrow) << "a wider box takes a larger size";
    t->SetBestFit(false, 10, 80);
    EXPECT_EQ(t->fontSizeUsed(), t->fontSize()) << "without best fit the size is the text's own";
}

}  // namespace
