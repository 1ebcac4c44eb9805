// The text warp as a function over glyph quads, and on a real label.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/TextLayout.h"
#include "game/Scripts/Utils/WarpText.h"

using namespace engine;

namespace {

// Three 10-wide glyphs on the baseline y = 0, 20 apart, the text spanning 0..50.
std::vector<TextGlyph> Row() {
    // Glyph i covers x from 20i to 20i + 10 and is 12 high, so the middles of the bottom edges lie
    // at 5, 25 and 45; the rising-curve test recomputes them as its anchors.
    std::vector<TextGlyph> glyphs;
    for (int i = 0; i < 3; ++i) {
        TextGlyph g;
        g.isVisible = true;
        const float x = 20.0f * i;
        g.bottomLeft = {x, 0};
        g.topLeft = {x, 12};
        g.topRight = {x + 10, 12};
        g.bottomRight = {x + 10, 0};
        glyphs.push_back(g);
    }
    return glyphs;
}

TEST(WarpTextTest, TheTangentAngleCountsCounterClockwiseFromTheRight) {
    struct Case {
        Vec2 tangent;
        float degrees;
    };
    // The result lies in 0 to 360, so (1, -1) gives 315 and not -45. The zero vector has no
    // direction and is defined to give 0.
    const Case cases[] = {{{1, 0}, 0},    {{1, 1}, 45},   {{0, 1}, 90},
                          {{-1, 0}, 180}, {{1, -1}, 315}, {{0, 0}, 0}};
    for (const Case& c : cases) EXPECT_NEAR(WarpText::TangentAngle(c.tangent), c.degrees, 1e-3f);
}

TEST(WarpTextTest, AFlatCurveChangesNothingAndARisingOneLiftsAndTurnsEachGlyph) {
    std::vector<TextGlyph> flat = Row();
    // The warp edits the glyphs in place, so untouched values come from a new Row(). A curve of
    // height 0 leaves the scale of 10 nothing to multiply, and the comparison is exact.
    WarpText::WarpGlyphs(flat, AnimationCurve::Linear(0, 0, 1, 0), 10, 0, 50);
    for (size_t i = 0; i < flat.size(); ++i) {
        EXPECT_EQ(flat[i].bottomLeft, Row()[i].bottomLeft);
        EXPECT_EQ(flat[i].topRight, Row()[i].topRight);
    }

    // y = 50 x over the text's width: a slope of 1, so 45 degrees, each glyph lifted by its anchor's x.
    std::vector<TextGlyph> rising = Row();
    // Curve time is the anchor's x divided by the width, and the curve's value is multiplied by
    // the scale: x = 25 gives time 0.5 and a lift of 25.
    WarpText::WarpGlyphs(rising, AnimationCurve::Linear(0, 0, 1, 1), 50, 0, 50);
    for (size_t i = 0; i < rising.size(); ++i) {
        SCOPED_TRACE(i);
        const TextGlyph& g = rising[i];
        const Vec2 anchor{20.0f * i + 5, 0};
        const Vec2 lifted{anchor.x, anchor.x};
        // Each glyph turns about the middle of its bottom edge, so that point shows the lift
        // alone, unaffected by the rotation.
        EXPECT_NEAR((g.bottomLeft + g.bottomRight).x / 2, lifted.x, 1e-2f);
        EXPECT_NEAR((g.bottomLeft + g.bottomRight).y / 2, lifted.y, 1e-2f);
        const Vec2 edge = g.bottomRight - g.bottomLeft;
        EXPECT_NEAR(std::atan2(edge.y, edge.x) * 180 / kPi, 45, 0.05f);
        EXPECT_NEAR((g.topLeft - g.bottomLeft).Length(), 12, 1e-3f) << "turned, not stretched";
    }
}

TEST(WarpTextTest, TextOfNoWidthAndInvisibleGlyphsAreLeftAlone) {
    std::vector<TextGlyph> glyphs = Row();
    glyphs[1].isVisible = false;
    // Equal left and right bounds leave no width to divide by. The glyphs stay as they were, so
    // the same vector can serve the second call.
    WarpText::WarpGlyphs(glyphs, AnimationCurve::Linear(0, 0, 1, 1), 50, 10, 10);
    EXPECT_EQ(glyphs[0].topLeft, Row()[0].topLeft) << "bounds of no width: nothing";
    WarpText::WarpGlyphs(glyphs, AnimationCurve::Linear(0, 0, 1, 1), 50, 0, 50);
    EXPECT_EQ(glyphs[1].topLeft, Row()[1].topLeft) << "an invisible glyph stays";
    // Shows that the second call did warp, so glyph 1 stayed put because of its flag.
    EXPECT_NE(glyphs[2].topLeft, Row()[2].topLeft);
}

TEST(WarpTextTest, OnALabelAnEmptyTextChangesNothingAndAWordBends) {
    uitest::UiTestScene scene;
    auto* rt = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = {800, 200}});
    auto* text = rt->sceneObject()->AddComponent<Text>(TextDef{.text = "", .fontSize = 60});
    auto* warp = rt->sceneObject()->AddComponent<WarpText>();
    // A curve peak of 2 at this scale lifts by 60, so the spread of 20 asked for below leaves room
    // for letters that miss the peak.
    warp->CurveScale = 30;
    warp->Wrap();
    EXPECT_FALSE(text->glyphsEdited());

    text->SetText("Bend me");
    warp->Wrap();
    ASSERT_TRUE(text->glyphsEdited());
    std::vector<float> bottoms;
    for (const TextGlyph& g : text->glyphs())
        if (g.isVisible) bottoms.push_back(g.bottomLeft.y);
    // Has to stop the test on failure, because the minimum and maximum of an empty list cannot be
    // dereferenced.
    ASSERT_GE(bottoms.size(), 5u);
    // The default curve rises to 2 at a quarter of the width and falls to 0 at the middle.
    EXPECT_GT(
        *std::max_element(bottoms.begin(), bottoms.end()) - *std::min_element(bottoms.begin(), bottoms.end()),
        20);
}

}  // namespace
