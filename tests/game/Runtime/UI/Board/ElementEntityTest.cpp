/*
 * Drives a single board piece through its animations on a clock stepped by hand and compares what
 * it shows with values worked out from the easing curves. The timeline tests read a table: actions
 * run at given frames, then probes for that frame are checked. The other tests cover the highlight
 * pulse, the shake, the art taken from the catalogue and the overlap with avoid areas. Because
 * time moves only when a test asks for a frame, a state can be checked both right after a call and
 * at an exact later frame.
 */
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "game/Runtime/UI/Board/BoardTestWorld.h"
#include "game/Scripts/Runtime/DataAssets/ElementArt.h"

using namespace engine;
using Tolvarin::Core::Enums::ElementHightlightType;
using Tolvarin::Runtime::UI::ElementEntity;

namespace {

// Names for the calls on a piece, so that a timeline can be written as plain data; the switch in
// the test turns each one into its call.
enum class Act {
    Appear,
    Vanish,
    VanishInBack,
    TakeAgain,
    Select,
    Deselect,
    Shake,
    HighlightHint,
    HighlightNone
};

// What the piece shows after `frame` frames of 1/60 s (once that frame's actions ran); NaN skips.
struct Probe {
    int frame;
    bool active;
    float scale;        // the piece's own
    float alpha;        // its fade group
    float visualScale;  // NaN: not checked
    bool glow;
};

struct PieceCase {
    const char* name;
    // Keep these sorted by frame. The test walks them with one cursor that only moves forward, so
    // an action listed after a later one would never run and would also block those behind it.
    std::vector<std::pair<int, Act>> actions;
    // At least one is needed, and the one with the highest frame must be last, because its frame
    // decides how long the test runs.
    std::vector<Probe> probes;
};
void PrintTo(const PieceCase& c, std::ostream* os) {
    *os << c.name;
}

// NaN compares unequal even to itself, so a skipped value has to be recognised with isnan and not
// with ==.
constexpr float kSkip = NAN;

class ElementEntityTimeline : public BoardTestWorld, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(ElementEntityTimeline, FollowsItsAnimationsOnTheSteppedClock) {
    ElementEntity* piece = MakePiece();
    auto run = [&](Act act) {
        switch (act) {
            case Act::Appear:
                piece->OutPoolAnim();
                break;
            case Act::Vanish:
                piece->InPoolAnim(false);
                break;
            case Act::VanishInBack:
                piece->InPoolAnim(true);
                break;
            case Act::TakeAgain:  // what the pool does when it hands out a piece
                // A finished vanish leaves the object switched off, so it has to be switched on
                // again before it can appear.
                piece->sceneObject()->SetActive(true);
                piece->OutPoolAnim();
                break;
            case Act::Select:
                piece->SelectState(true);
                break;
            case Act::Deselect:
                piece->SelectState(false);
                break;
            case Act::Shake:
                piece->ShakeVisual();
                break;
            case Act::HighlightHint:
                piece->Highlight(ElementHightlightType::Hint);
                break;
            case Act::HighlightNone:
                piece->Highlight(ElementHightlightType::None);
                break;
        }
    };
    const PieceCase& c = GetParam();
    size_t next = 0;
    int last = c.probes.back().frame;
    for (int frame = 0; frame <= last; ++frame) {
        // Frame 0 does not advance the clock, so its probes see what a call does at once, such as
        // the jump to half size when a piece appears.
        if (frame > 0) scene.Frame();
        // Runs all actions of this frame in table order before any probe looks. That is how a
        // vanish and a new take can share frame 10, and why the glow is already off in the frame
        // its vanish starts.
        for (; next < c.actions.size() && c.actions[next].first == frame; ++next) run(c.actions[next].second);
        for (const Probe& p : c.probes) {
            if (p.frame != frame) continue;
            SCOPED_TRACE("frame " + std::to_string(frame));
            EXPECT_EQ(piece->sceneObject()->activeSelf(), p.active);
            EXPECT_NEAR(piece->transform()->localScale().x, p.scale, 1e-3f);
            EXPECT_NEAR(piece->CanvasGroup()->alpha(), p.alpha, 1e-3f);
            if (!std::isnan(p.visualScale)) {
                EXPECT_NEAR(piece->visual->localScale().x, p.visualScale, 1e-3f);
            }
            EXPECT_EQ(piece->lightFx->activeSelf(), p.glow);
        }
    }
}

// Appearing takes 9 frames, from 0.5 to 1, so frame 3 is a third of the way. The opacity follows
// another curve over the same time: OutQuad at 1/3 is 5/9, which gives about 0.78.
const float kAppearThird = 0.5f + 0.5f * EaseValue(Ease::OutBack, 1 / 3.0f);
// The shrinking takes 18 frames, so frame 9 is the halfway point, where InOutSine is 0.5 and the
// scale is 0.5 too.
const float kVanishScaleHalf = 1 - EaseValue(Ease::InOutSine, 0.5f);
// The fade takes 24 frames, longer than the shrinking. At frame 9 it has used 0.375 of its time,
// and the fourth power of that is about 0.02, so the piece is still 98 percent opaque at half
// size.
const float kVanishAlphaAt9 = 1 - EaseValue(Ease::InQuart, 9 / 24.0f);

// The piece is switched off when the shrinking ends at frame 18, while its fade runs on to 24; at
// 18 the opacity is still 1 - 0.75^4, about 0.68. A piece taken again in between must lose both
// old animations, or the first would switch it off and the second would make it transparent.
// Selecting scales only the visual, to 1.2 over 18 frames with 1.15 at the half, and so does not
// disturb the piece's own scale.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementEntityTimeline,
    ::testing::Values(
        PieceCase{"AppearGrowsFromHalfSizeAndHalfOpacity",
                  {{0, Act::Appear}},
                  {{0, true, 0.5f, 0.5f, kSkip, false},
                   {3, true, kAppearThird, 0.5f + 0.5f * EaseValue(Ease::OutQuad, 1 / 3.0f), kSkip, false},
                   {9, true, 1, 1, kSkip, false}}},
        PieceCase{"VanishShrinksFadesAndDeactivates",
                  {{0, Act::Vanish}},
                  {{9, true, kVanishScaleHalf, kVanishAlphaAt9, kSkip, false},
                   {17, true, 1 - EaseValue(Ease::InOutSine, 17 / 18.0f),
                    1 - EaseValue(Ease::InQuart, 17 / 24.0f), kSkip, false},
                   {18, false, 0, 1 - EaseValue(Ease::InQuart, 18 / 24.0f), kSkip, false},
                   {24, false, 0, 0, kSkip, false}}},
        PieceCase{"TheClearButtonVanishesWithInBack",
                  {{0, Act::VanishInBack}},
                  {{9, true, 1 - EaseValue(Ease::InBack, 0.5f), kVanishAlphaAt9, kSkip, false},
                   {18, false, 0, 1 - EaseValue(Ease::InQuart, 0.75f), kSkip, false}}},
        PieceCase{"TakenAgainBeforeTheVanishEndsStaysActiveAtFullSize",
                  {{0, Act::Appear}, {20, Act::Vanish}, {30, Act::TakeAgain}},
                  {{30, true, 0.5f, 0.5f, kSkip, false},
                   // the old vanish would have switched it off at frame 38
                   {38, true, 0.5f + 0.5f * EaseValue(Ease::OutBack, 8 / 9.0f),
                    0.5f + 0.5f * EaseValue(Ease::OutQuad, 8 / 9.0f), kSkip, false},
                   {39, true, 1, 1, kSkip, false},
                   {90, true, 1, 1, kSkip, false}}},
        PieceCase{"TakenAgainInTheFrameTheVanishStarted",
                  {{10, Act::Vanish}, {10, Act::TakeAgain}},
                  {{40, true, 1, 1, kSkip, false}}},
        PieceCase{"SelectGrowsTheVisualOnly",
                  {{0, Act::Select}},
                  {{9, true, 1, 1, 1 + 0.2f * EaseValue(Ease::OutQuad, 0.5f), false},
                   {18, true, 1, 1, 1.2f, false}}},
        PieceCase{"QuickSelectAndDeselectEndsAtRest",
                  {{0, Act::Select}, {6, Act::Deselect}},
                  {{24, true, 1, 1, 1, false}, {40, true, 1, 1, 1, false}}},
        PieceCase{
            "HighlightShowsTheGlowUntilTheVanish",
            {{0, Act::HighlightHint}, {20, Act::Vanish}},
            {{1, true, 1, 1, kSkip, true}, {19, true, 1, 1, kSkip, true}, {20, true, 1, 1, kSkip, false}}},
        PieceCase{"HighlightNoneHidesTheGlow",
                  {{0, Act::HighlightHint}, {5, Act::HighlightNone}},
                  {{5, true, 1, 1, kSkip, false}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardTestWorld, AHighlightPulsesThePlateForEverAndAVanishStopsIt) {
    ElementEntity* piece = MakePiece();
    piece->Highlight(ElementHightlightType::Formula);
    EXPECT_TRUE(piece->IsHighlight());
    EXPECT_EQ(piece->HightlightType(), ElementHightlightType::Formula);
    // One swing lasts 30 frames: up to 1.2 by frame 30, back to 1 by frame 60, and at frame 75
    // halfway up again.
    Frames(30);
    EXPECT_NEAR(piece->background->transform()->localScale().x, 1.2f, 1e-3f);
    Frames(30);
    EXPECT_NEAR(piece->background->transform()->localScale().x, 1.0f, 1e-3f) << "back and forth";
    Frames(15);
    EXPECT_GT(piece->background->transform()->localScale().x, 1.05f) << "and again";
    EXPECT_FLOAT_EQ(piece->icon->transform()->localScale().x, 1) << "only the chosen image pulses";

    piece->InPoolAnim(false);
    // Both the mark and the plate's scale are reset by the call itself, before any frame runs.
    EXPECT_FALSE(piece->IsHighlight());
    EXPECT_FLOAT_EQ(piece->background->transform()->localScale().x, 1);
    // Long enough for the whole vanish, so a pulse that was merely paused would show up here.
    Frames(40);
    EXPECT_FLOAT_EQ(piece->background->transform()->localScale().x, 1);

    piece->sceneObject()->SetActive(true);
    piece->OutPoolAnim();
    EXPECT_FALSE(piece->IsHighlight()) << "taken again from the pool it is plain";
    EXPECT_FALSE(piece->lightFx->activeSelf());
}

TEST_F(BoardTestWorld, WithoutBackgroundTheIconPulses) {
    ElementEntity* piece = MakePiece(false);
    piece->Highlight(ElementHightlightType::Hint);
    Frames(30);
    EXPECT_NEAR(piece->icon->transform()->localScale().x, 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(piece->background->transform()->localScale().x, 1);
    // The icon stands at its largest now. It must return to 1 at once, or the new pulse would take
    // the enlarged size as its start.
    piece->Highlight(ElementHightlightType::Hint);
    EXPECT_FLOAT_EQ(piece->icon->transform()->localScale().x, 1) << "a new highlight restarts the pulse";
}

TEST_F(BoardTestWorld, AShakeStartedDuringAShakeRestartsFromRest) {
    ElementEntity* piece = MakePiece();
    piece->ShakeVisual();
    Frames(2);
    EXPECT_NE(piece->visual->localPosition().x, 0);
    // The first shake has moved the visual off its place. A second one starting from there would
    // take the shifted position as its rest and leave the visual displaced.
    piece->ShakeVisual();
    EXPECT_EQ(piece->visual->localPosition(), Vec3{});
    Frames(1);
    EXPECT_GT(std::fabs(piece->visual->localPosition().x), 1) << "the new punch swings at once";
    // With the frame above this makes 18, by which time the swing has died out. It runs along x
    // alone, so y stays at 0.
    Frames(17);
    EXPECT_NEAR(piece->visual->localPosition().x, 0, 1e-3f);
    EXPECT_FLOAT_EQ(piece->visual->localPosition().y, 0);
}

TEST_F(BoardTestWorld, SetIdShowsTheCataloguesArt) {
    using Tolvarin::Runtime::DataAssets::ElementImage;
    // Sprites without a texture are enough, since the checks compare pointers and draw nothing.
    auto steam = std::make_shared<Sprite>(nullptr);
    auto blue = std::make_shared<Sprite>(nullptr);
    Resources::Put<ElementImage>("Icons/15", std::make_shared<ElementImage>(ElementImage{"steam", steam}));
    Resources::Put<ElementImage>("ElementBackgrounds/icon_bg_2",
                                 std::make_shared<ElementImage>(ElementImage{"bg", blue}));
    ElementEntity* piece = MakePiece();
    piece->SetID(15);
    EXPECT_EQ(piece->Id(), 15);
    EXPECT_EQ(piece->icon->sprite(), steam);
    EXPECT_EQ(piece->background->sprite(), blue);
    // Nothing was stored for 16, so the icon must become empty. Pieces are reused, and keeping the
    // old sprite would show the previous element's picture.
    piece->SetID(16);
    EXPECT_EQ(piece->icon->sprite(), nullptr) << "an element without an icon shows none";
}

struct OverlapCase {
    const char* name;
    std::vector<Rect>
        areas;  // as fractions of the plate: (0, 0) its lower-left corner, (1, 1) its upper-right
    bool overlaps;
};
void PrintTo(const OverlapCase& c, std::ostream* os) {
    *os << c.name;
}

class ElementEntityOverlap : public BoardTestWorld, public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(ElementEntityOverlap, TestsThePlatesWorldRectangle) {
    ElementEntity* piece = MakePiece();
    // The plate in world units, whatever the canvas scale: its corners through the transform.
    piece->transform()->SetPosition({0, 0, 0});
    // Corners 0 and 2 lie diagonally opposite, lower left and upper right, so these two are enough
    // to span the rectangle.
    auto corners = piece->background->rectTransform()->GetWorldCorners();
    Rect plate = Rect::MinMax(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    // On a plate of no width all fractions would fall on the same x, and the cases would say
    // nothing; the test stops here instead.
    ASSERT_GT(plate.width, 0);
    std::vector<Rect> areas;
    auto x = [&](float f) { return plate.x + f * plate.width; };
    auto y = [&](float f) { return plate.y + f * plate.height; };
    // Both corners of an area are mapped, not its size: {0.9, 0.9, 1, 1} runs from 0.9 to 1.9 of
    // the plate and so covers its upper right tenth.
    for (Rect a : GetParam().areas) areas.push_back(Rect::MinMax(x(a.x), y(a.y), x(a.xMax()), y(a.yMax())));
    EXPECT_EQ(piece->IsOverlaps(areas), GetParam().overlaps);
}

// Sharing an edge does not count as overlap, and each side is tested with an area longer than the
// plate so that only the edge decides. In the last case the first area misses and the second
// reaches from -0.1 to 0.1, so one hit in the list is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, ElementEntityOverlap,
    ::testing::Values(OverlapCase{"NoAreas", {}, false},
                      OverlapCase{"Inside", {{0.4f, 0.4f, 0.2f, 0.2f}}, true},
                      OverlapCase{"CornerOverlap", {{0.9f, 0.9f, 1, 1}}, true},
                      OverlapCase{"TouchesTheRightEdge", {{1, -1, 1, 3}}, false},
                      OverlapCase{"TouchesTheTopEdge", {{-1, 1, 3, 1}}, false},
                      OverlapCase{"TouchesTheLeftEdge", {{-1, -1, 1, 3}}, false},
                      OverlapCase{"TouchesTheBottomEdge", {{-1, -1, 3, 1}}, false},
                      OverlapCase{"FarAway", {{3, 3, 1, 1}}, false},
                      OverlapCase{"OneOfSeveral", {{3, 3, 1, 1}, {-0.1f, -0.1f, 0.2f, 0.2f}}, true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
