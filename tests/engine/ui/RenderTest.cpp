/*
 * Draws small UI scenes into an offscreen target and checks single pixels, so that layout, drawing
 * order, clipping, fading, fills, text and the texture cache are judged by what reaches the
 * output. The fixture owns a scene and a target of one size; a test builds its objects, calls
 * Draw, then maps points of a rectangle to output pixels and compares their colours. Layout has to
 * run before the renderer, and a change made after Draw shows only after the next one. The texture
 * tests need no renderer, and the letterbox tests set the screen's resolution and aspect range
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "UiTestScene.h"
#include "engine/core/Resources.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/Text.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// The channels are 16, 32 and 48, far enough apart that a pixel with red and blue swapped would
// fail the default tolerance of 3 levels.
constexpr Color kBackground = Color::Hex(0x102030);

// Compares each channel on its own and leaves alpha out, so two colours that differ only in alpha
// count as near. The limit is inclusive.
bool Near(Color a, Color b, float tolerance = 3.0f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

::testing::AssertionResult PixelIs(OffscreenTarget& target, Vec2 pixel, Color expected,
                                   float tolerance = 3.0f / 255) {
    // The casts drop the fraction, so a mapped point such as (135, 292.5) reads row 292.
    Color c = target.ReadPixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    if (Near(c, expected, tolerance)) return ::testing::AssertionSuccess();
    // Channels are scaled back to 0..255 so a failure can be compared with the hex colours in the
    // tests.
    return ::testing::AssertionFailure()
           << "pixel (" << pixel.x << ", " << pixel.y << ") is " << c.r * 255 << "," << c.g * 255 << ","
           << c.b * 255 << " not " << expected.r * 255 << "," << expected.g * 255 << "," << expected.b * 255;
}

// A sprite in two colours: `inner` inside a `border`-pixel frame of `outer`.
std::shared_ptr<Sprite> FramedSprite(int size, int border, Color outer, Color inner) {
    // The whole texture starts as the frame colour and the loops overwrite the middle. Size 64
    // with border 16 paints 16 to 47 in both directions; border 0 leaves no frame, which is how
    // tests get a one-colour sprite.
    auto t = std::make_shared<Texture>(size, size, outer);
    for (int y = border; y < size - border; ++y)
        for (int x = border; x < size - border; ++x) t->SetPixel(x, y, inner);
    return std::make_shared<Sprite>(t);
}

// Layout works in canvas units and the output in pixels. At 540 pixels wide one unit is half a
// pixel here, so a 200-unit rectangle covers 100 pixels.
class RenderTest : public ::testing::Test {
  protected:
    RenderTest() { scene.camera->SetBackgroundColor(kBackground); }
    // The frame comes first so that edits made since the last Draw are laid out before the
    // renderer reads the scene. Tests call this again after each change they want to see.
    void Draw() {
        scene.Frame();
        target.renderer().Draw();
    }
    // The output pixel of a canvas-local point of `rt` (row 0 at the top).
    Vec2 Pixel(RectTransform* rt, Vec2 local) {
        Vec2 s = scene.camera->WorldToScreenPoint(rt->TransformPoint(Vec3(local))).xy();
        // Screen points count y up from the bottom while the target counts rows down from the top,
        // so y is flipped: 877.5 on a 1170-pixel screen becomes row 292.5.
        return {s.x, static_cast<float>(Screen::height()) - s.y};
    }
    // A pixel `inset` pixels inside the rectangle from its corner at fractions (fx, fy) (0,0 bottom-left).
    Vec2 Inside(RectTransform* rt, float fx, float fy, float inset = 2) {
        Rect r = rt->rect();
        Vec2 p = Pixel(rt, {r.xMin() + r.width * fx, r.yMin() + r.height * fy});
        // The inset moves the point towards the middle, which keeps it off blended edge pixels; a
        // fraction of exactly 0.5 stays put on that axis. The signs for y are the reverse of those
        // for x because rows grow downwards: at the bottom edge, going inwards means a smaller
        // row.
        return {p.x + (fx < 0.5f   ? inset
                       : fx > 0.5f ? -inset
                                   : 0),
                p.y + (fy < 0.5f   ? -inset
                       : fy > 0.5f ? inset
                                   : 0)};
    }

    // Declared before the target, so the scene is built first and outlives it. The target's size
    // must agree with the scene's screen size, since Pixel flips y with Screen::height().
    UiTestScene scene;
    OffscreenTarget target{540, 1170};
};

TEST_F(RenderTest, RedImageAppearsWhereTheLayoutPutsIt) {
    // 200 by 100 units come out as 100 by 50 pixels.
    Image* red =
        scene.AddImage("Red", RectDef::At({0.25f, 0.75f}, {200, 100}, {0, 0}), nullptr, Color::Hex(0xff0000));
    Draw();
    auto* rt = red->rectTransform();
    // The four corners and the middle together show that the rectangle is filled to its edges, not
    // just somewhere near the right place.
    for (Vec2 f : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0.5f, 0.5f}})
        EXPECT_TRUE(PixelIs(target, Inside(rt, f.x, f.y), Color::Hex(0xff0000)));
    // Just outside each edge is the camera's background.
    EXPECT_TRUE(PixelIs(target, Pixel(rt, {rt->rect().xMin() - 4, 0}), kBackground));
    // 4 units are 2 pixels, so with the inset of 2 used above, each edge is pinned to within a
    // couple of pixels from both sides.
    EXPECT_TRUE(PixelIs(target, Pixel(rt, {rt->rect().xMax() + 4, 0}), kBackground));
    EXPECT_TRUE(PixelIs(target, Pixel(rt, {0, rt->rect().yMax() + 4}), kBackground));
    EXPECT_TRUE(PixelIs(target, Pixel(rt, {0, rt->rect().yMin() - 4}), kBackground));
    // The anchor at (0.25, 0.75) of the screen is the rectangle's centre: pixel (135, 292.5).
    Vec2 centre = Pixel(rt, {0, 0});
    EXPECT_NEAR(centre.x, 135, 0.5f);
    EXPECT_NEAR(centre.y, 292.5f, 0.5f);
}

TEST_F(RenderTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
    // Both images are centred on the canvas, so they overlap at pixel (270, 585), the middle of
    // the 540 by 1170 output. The smaller one is added last and must win there.
    scene.AddImage("Below", RectDef{.sizeDelta = {300, 300}}, nullptr, Color::Hex(0x00ff00));
    Image* above = scene.AddImage("Above", RectDef{.sizeDelta = {100, 100}}, nullptr, Color::Hex(0x0000ff));
    Draw();
    EXPECT_TRUE(PixelIs(target, {270, 585}, Color::Hex(0x0000ff)));
    // As first sibling the 100-unit image is drawn before the 300-unit one, which then covers it
    // completely.
    above->transform()->SetAsFirstSibling();
    Draw();
    EXPECT_TRUE(PixelIs(target, {270, 585}, Color::Hex(0x00ff00)));
    // A canvas with no parent, separate from the scene's own. Its sorting order of 3 puts its
    // 20-unit image over everything on the scene's canvas, whatever the sibling order there.
    auto* overlay = RectTransform::Create("Overlay", nullptr);
    overlay->sceneObject()->AddComponent<Canvas>(CanvasDef{.sortingOrder = 3});
    auto* top = RectTransform::Create("Top", overlay, RectDef{.sizeDelta = {20, 20}});
    top->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0xffff00)});
    Draw();
    EXPECT_TRUE(PixelIs(target, {270, 585}, Color::Hex(0xffff00)));
}

TEST_F(RenderTest, FadeGroupAlphaBlendsOverTheBackground) {
    // Over black, white at a given alpha shows exactly that alpha as its grey level, so the
    // expected value can be compared directly with all three channels.
    scene.camera->SetBackgroundColor(Color::Black());
    struct Case {
        float outer, inner;
        bool ignoreParents;
        float expected;
    };
    // Nested alphas multiply: 0.5 x 0.5 gives 0.25, about level 64. With ignoreParentGroups the
    // inner group drops the outer factor and the result stays at 0.5.
    for (Case c :
         {Case{0.5f, 1, false, 0.5f}, Case{0.5f, 0.5f, false, 0.25f}, Case{0.5f, 0.5f, true, 0.5f}}) {
        auto* outer = RectTransform::Create("Outer", scene.canvasRect, RectDef::Stretch());
        outer->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = c.outer});
        Image* white = scene.AddImage("White", RectDef::Stretch(), outer);
        white->sceneObject()->AddComponent<FadeGroup>(
            FadeGroupDef{.alpha = c.inner, .ignoreParentGroups = c.ignoreParents});
        Draw();
        EXPECT_TRUE(PixelIs(target, {100, 100}, Color{c.expected, c.expected, c.expected, 1}, 4.0f / 255))
            << c.outer << " x " << c.inner;
        // Each case fills the whole canvas, so one left behind would lie under the next and
        // brighten its result.
        SceneObject::Destroy(outer->sceneObject());
    }
}

TEST_F(RenderTest, SilhouetteDrawsTheShapeInTheImageColour) {
    // The opaque part is the middle half of the sprite. At 256 units, or 128 pixels, the clear
    // frame is 32 pixels wide, so the probe 4 pixels in from the corner lies well within it.
    auto sprite = FramedSprite(64, 16, Color::Clear(), Color::Hex(0x3377aa));
    Image* img = scene.AddImage("Shape", RectDef{.sizeDelta = {256, 256}}, nullptr, Color::Hex(0xff00ff));
    img->SetSprite(sprite);
    img->SetSilhouette(true);
    Draw();
    auto* rt = img->rectTransform();
    // A silhouette takes only the shape from the sprite: the pixel is the image's colour itself,
    // not the sprite's colour multiplied by it.
    EXPECT_TRUE(PixelIs(target, Inside(rt, 0.5f, 0.5f), Color::Hex(0xff00ff)));
    EXPECT_TRUE(PixelIs(target, Inside(rt, 0, 0, 4), kBackground));  // the transparent frame
    img->SetSilhouette(false);
    Draw();
    // With the silhouette off the two colours multiply per channel: (51, 119, 170) times (255, 0,
    // 255) leaves (51, 0, 170).
    EXPECT_TRUE(PixelIs(target, Inside(rt, 0.5f, 0.5f), Color::Hex(0x3377aa) * Color::Hex(0xff00ff)));
}

// The parameter says whether a large sprite is drawn before the panel; both runs must give the
// same pixels.
class RenderSliced : public RenderTest, public ::testing::WithParamInterface<bool> {};

// Also when an earlier image of the frame has spent the frame's resampling budget, so the panel is
// drawn from its sprite's own-size copy.
TEST_P(RenderSliced, ImageKeepsItsBorders) {
    // The 2100-pixel sprite is shown only 50 pixels wide, so it has to be scaled down, and it is
    // added first so that it is drawn before the panel. At 800 units, or 400 pixels, above the
    // centre it doesn't touch any probed pixel.
    if (GetParam()) {
        Image* big = scene.AddImage("Big", RectDef{.anchoredPosition = {0, 800}, .sizeDelta = {100, 100}});
        big->SetSprite(FramedSprite(2100, 0, Color::Hex(0x00ff00), Color::Hex(0x00ff00)));
    }
    auto sprite = FramedSprite(30, 10, Color::Hex(0x0000ff), Color::Hex(0xff0000));
    // The border matches the 10-pixel blue frame painted into the sprite, which leaves a red
    // middle of 10 by 10 to stretch.
    sprite->SetBorder({10, 10, 10, 10});
    Image* img = scene.AddImage("Panel", RectDef{.sizeDelta = {600, 200}});
    img->SetSprite(sprite);
    img->SetType(ImageType::Sliced);
    Draw();
    // Borders are 10 canvas units = 5 pixels at this scale, whatever the panel's size.
    auto* rt = img->rectTransform();
    // The panel is 300 by 100 pixels, and its top-left corner is the origin for the next two
    // probes.
    Vec2 corner = Pixel(rt, {rt->rect().xMin(), rt->rect().yMax()});
    EXPECT_TRUE(PixelIs(target, corner + Vec2{2, 2}, Color::Hex(0x0000ff)));
    // 7 pixels in is just past the 5-pixel border. Were the sprite stretched as a whole, its frame
    // would take a third of each side, 100 pixels across and 33 down, and this pixel would be
    // blue.
    EXPECT_TRUE(PixelIs(target, corner + Vec2{7, 7}, Color::Hex(0xff0000)));
    EXPECT_TRUE(PixelIs(target, Inside(rt, 0.5f, 0.5f), Color::Hex(0xff0000)));
    // Halfway along the top edge, 2 pixels down: the edge strip is stretched sideways but keeps
    // its thickness.
    EXPECT_TRUE(PixelIs(target, Inside(rt, 0.5f, 1, 2), Color::Hex(0x0000ff)));
}

// Bool() runs false and then true; the lambda turns them into readable test name endings.
INSTANTIATE_TEST_SUITE_P(Budget, RenderSliced, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BudgetSpent" : "Resampled"; });

struct FillCase {
    const char* name;
    FillMethod method;
    // What the number means depends on the method. As the cases use it, horizontal counts 0 left
    // and 1 right, vertical 0 bottom and 1 top, and radial 0 bottom, 1 right and 2 top.
    FillOrigin origin;
    float amount;
    bool clockwise;
    // Inside moves each point 2 more pixels towards the middle, so points need some distance from
    // the fill's boundary. On the 200-pixel image 0.4 is read at 82 pixels, still short of a half
    // fill's edge at 100.
    std::vector<Vec2> filled;  // fractions of the rectangle (0,0 bottom-left) that show the colour
    std::vector<Vec2> empty;
    // Being last and having a default, it can be left out by the cases that use a sprite.
    bool textured = true;  // false: a plain rectangle, drawn as triangles
};

class RenderFill : public RenderTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(RenderFill, ShowsOnlyTheFilledPart) {
    const FillCase& c = GetParam();
    Image* img = scene.AddImage("Fill", RectDef{.sizeDelta = {400, 400}}, nullptr, Color::Hex(0xffffff));
    // Either way the image ends up green: a green sprite under a white tint, or no sprite and a
    // green image colour. The checks below can therefore be the same for both drawing paths.
    if (c.textured)
        img->SetSprite(FramedSprite(16, 0, Color::Hex(0x00ff00), Color::Hex(0x00ff00)));
    else
        img->SetColor(Color::Hex(0x00ff00));
    img->SetType(ImageType::Filled);
    img->SetFillMethod(c.method);
    img->SetFillOrigin(c.origin);
    img->SetFillAmount(c.amount);
    img->SetFillClockwise(c.clockwise);
    Draw();
    for (Vec2 f : c.filled)
        EXPECT_TRUE(PixelIs(target, Inside(img->rectTransform(), f.x, f.y), Color::Hex(0x00ff00)))
            << f.x << "," << f.y;
    // An unfilled part must show the camera's background, so it is not drawn at all rather than
    // drawn darker. The list is empty for the full fill, and the loop then does nothing.
    for (Vec2 f : c.empty)
        EXPECT_TRUE(PixelIs(target, Inside(img->rectTransform(), f.x, f.y), kBackground))
            << f.x << "," << f.y;
}

// Radial cases are told apart by quarters. A quarter from the top, clockwise, covers only the
// upper right. Three quarters from the bottom, counter-clockwise, pass through lower right, upper
// right and upper left, leaving the lower left empty. Half from the right, clockwise, is the lower
// half.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderFill,
    ::testing::Values(FillCase{"HorizontalFromLeft",
                               FillMethod::Horizontal,
                               0,
                               0.5f,
                               true,
                               {{0.1f, 0.5f}, {0.4f, 0.5f}},
                               {{0.6f, 0.5f}, {0.9f, 0.5f}}},
                      FillCase{"HorizontalFromRight",
                               FillMethod::Horizontal,
                               1,
                               0.25f,
                               true,
                               {{0.9f, 0.5f}},
                               {{0.5f, 0.5f}, {0.1f, 0.5f}}},
                      FillCase{"VerticalFromBottom",
                               FillMethod::Vertical,
                               0,
                               0.3f,
                               true,
                               {{0.5f, 0.1f}},
                               {{0.5f, 0.5f}, {0.5f, 0.9f}}},
                      FillCase{"VerticalFromTop",
                               FillMethod::Vertical,
                               1,
                               0.3f,
                               true,
                               {{0.5f, 0.9f}},
                               {{0.5f, 0.5f}, {0.5f, 0.1f}}},
                      FillCase{"RadialQuarterFromTopClockwise",
                               FillMethod::Radial360,
                               2,
                               0.25f,
                               true,
                               {{0.8f, 0.8f}},
                               {{0.2f, 0.8f}, {0.2f, 0.2f}, {0.8f, 0.2f}}},
                      FillCase{"RadialThreeQuartersFromBottomCounterClockwise",
                               FillMethod::Radial360,
                               0,
                               0.75f,
                               false,
                               {{0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}},
                               {{0.2f, 0.2f}}},
                      FillCase{"Full", FillMethod::Radial360, 0, 1, true, {{0.2f, 0.2f}, {0.8f, 0.8f}}, {}},
                      FillCase{"RadialWithoutSprite",
                               FillMethod::Radial360,
                               1,
                               0.5f,
                               true,
                               {{0.2f, 0.2f}, {0.8f, 0.2f}},
                               {{0.2f, 0.8f}, {0.8f, 0.8f}},
                               false},
                      FillCase{"HorizontalWithoutSprite",
                               FillMethod::Horizontal,
                               0,
                               0.5f,
                               true,
                               {{0.1f, 0.5f}},
                               {{0.9f, 0.5f}},
                               false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(RenderTest, RectMaskClipsItsChildren) {
    // In the mask's coordinates the mask spans -100 to 100 in x and the child 50 to 250, so only
    // the child's first 50 units may show.
    Image* mask = scene.AddImage("Mask", RectDef{.sizeDelta = {200, 200}}, nullptr, Color::Hex(0x000000));
    mask->sceneObject()->AddComponent<RectMask>();
    Image* child = scene.AddImage("Child", RectDef{.anchoredPosition = {150, 0}, .sizeDelta = {200, 100}},
                                  mask->transform(), Color::Hex(0xff8800));
    Draw();
    // Child x of -90 is mask x of 60, inside the mask. The next probe, -10, is 140: still within
    // the child but past the mask's edge at 100, so only clipping can make it background.
    EXPECT_TRUE(PixelIs(target, Pixel(child->rectTransform(), {-90, 0}), Color::Hex(0xff8800)));
    EXPECT_TRUE(PixelIs(target, Pixel(child->rectTransform(), {-10, 0}), kBackground));
}

TEST_F(RenderTest, TextDrawsInsideItsRectangleInItsColour) {
    scene.camera->SetBackgroundColor(Color::Black());
    auto* rt = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = {600, 200}});
    rt->sceneObject()->AddComponent<Text>(TextDef{.text = "HHHH",
                                                  .fontSize = 120,
                                                  .color = Color::Hex(0x00ff00),
                                                  .alignment = TextAnchor::MiddleCenter});
    Draw();
    int green = 0, outside = 0;
    Rect r = rt->rect();
    // Local y points up and rows go down, so the top-left pixel comes from yMax and the
    // bottom-right one from yMin.
    Vec2 tl = Pixel(rt, {r.xMin(), r.yMax()}), br = Pixel(rt, {r.xMax(), r.yMin()});
    for (int y = 0; y < 1170; y += 2)
        for (int x = 0; x < 540; x += 2) {
            Color c = target.ReadPixel(x, y);
            // Half brightness is the limit, so the faint rim of smoothed glyph edges is not
            // counted on either side.
            bool lit = c.g > 0.5f;
            bool in = x >= tl.x && x < br.x && y >= tl.y && y < br.y;
            // Booleans are added as 0 or 1. The check on red keeps white or yellow text from
            // passing as green.
            green += lit && in && c.r < 0.1f;
            outside += lit && !in;
        }
    // The rectangle holds 150 by 50 samples. The limit is low because the exact coverage depends
    // on the font, while outside the rectangle not one lit sample is allowed.
    EXPECT_GT(green, 200);
    EXPECT_EQ(outside, 0);
}

TEST_F(RenderTest, EditedGlyphsDrawWhereTheEditPutsThem) {
    scene.camera->SetBackgroundColor(Color::Black());
    auto* rt = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = {600, 200}});
    auto* text = rt->sceneObject()->AddComponent<Text>(TextDef{
        .text = "HH", .fontSize = 120, .color = Color::Hex(0x00ff00), .alignment = TextAnchor::MiddleCenter});
    // No frame has run since the label was made, so the glyphs are laid out now, before the loop
    // moves them. Draw must then keep the edit rather than lay the text out afresh.
    text->ForceMeshUpdate();
    for (auto& g : text->EditGlyphs()) {
        // All four corners move by the same 400 units, so each glyph shifts up 200 pixels without
        // changing shape.
        for (Vec2* corner : {&g.bottomLeft, &g.topLeft, &g.topRight, &g.bottomRight}) *corner += Vec2{0, 400};
    }
    Draw();
    // Counts lit samples in a band of the label's own coordinates, 600 units wide, stepping 4
    // units or 2 pixels.
    auto litRows = [&](float fromY, float toY) {
        int lit = 0;
        for (float y = fromY; y < toY; y += 4)
            for (float x = -300; x < 300; x += 4)
                lit += target
                           .ReadPixel(static_cast<int>(Pixel(rt, {x, y}).x),
                                      static_cast<int>(Pixel(rt, {x, y}).y))
                           .g > 0.5f;
        return lit;
    };
    // The first band is the label's rectangle, where the text would have been; the second is the
    // same band 400 units higher. Glyphs found there also show that text is not cut to its
    // rectangle.
    EXPECT_EQ(litRows(-100, 100), 0);
    EXPECT_GT(litRows(300, 500), 20);
}

TEST_F(RenderTest, RotatedImagesAreDrawnTurned) {
    Image* img = scene.AddImage("Diamond", RectDef{.sizeDelta = {300, 300}}, nullptr, Color::Hex(0xff0000));
    img->transform()->SetLocalRotation(45);
    Draw();
    EXPECT_TRUE(PixelIs(target, Pixel(img->rectTransform(), {0, 0}), Color::Hex(0xff0000)));
    // The unrotated corner is outside the diamond; the turned corner is inside it.
    Vec2 corner = scene.camera->WorldToScreenPoint(scene.canvasRect->TransformPoint({140, 140, 0})).xy();
    // The point goes through the canvas, not the image, so it isn't turned. It lies 198 units from
    // the centre along the diagonal, where the turned square reaches only 150.
    EXPECT_TRUE(PixelIs(target, {corner.x, 1170 - corner.y}, kBackground));
    // The same numbers in the image's own coordinates turn with it and stay 10 units inside its
    // corner.
    EXPECT_TRUE(PixelIs(target, Pixel(img->rectTransform(), {140, 140}), Color::Hex(0xff0000)));
}

// A turned sprite far larger than the output (a zooming sunburst) is cut to the output before the
// software renderer sees it: it fills the screen, and the ASan build stays quiet.
TEST_F(RenderTest, TurnedImagesReachingFarPastTheOutputAreCutToIt) {
    // The frame is 4 of 64 pixels, so at 3000 units the blue part reaches 1312.5 units from the
    // centre on each side. The output's corners are about 1289 units away, so blue covers them at
    // any angle and green would mean wrong mapping after the cut.
    auto sprite = FramedSprite(64, 4, Color::Hex(0x00ff00), Color::Hex(0x0000ff));
    Image* img = scene.AddImage("Burst", RectDef{.sizeDelta = {3000, 3000}});
    img->SetSprite(sprite);
    img->transform()->SetLocalRotation(20);
    Draw();
    for (Vec2 p : {Vec2{2, 2}, Vec2{537, 2}, Vec2{270, 585}, Vec2{2, 1167}, Vec2{537, 1167}})
        EXPECT_TRUE(PixelIs(target, p, Color::Hex(0x0000ff), 0.1f)) << p.x << ", " << p.y;
}

TEST_F(RenderTest, UnchangedFramesReuseTheirTextures) {
    auto sprite = FramedSprite(128, 8, Color::Hex(0x111111), Color::Hex(0xeeeeee));
    // The icons are 90 units apart and 64 wide, from -400 to 410, so all ten are on screen and
    // none overlap.
    for (int i = 0; i < 10; ++i) {
        Image* img =
            scene.AddImage("Icon", RectDef{.anchoredPosition = {-400.0f + 90 * i, 0}, .sizeDelta = {64, 64}});
        img->SetSprite(sprite);
    }
    auto* label = RectTransform::Create("Label", scene.canvasRect, RectDef{.sizeDelta = {400, 100}});
    label->sceneObject()->AddComponent<Text>(TextDef{.text = "Cached"});
    Draw();
    // Kept by value, so the second Draw can't change the figures it is compared with.
    RenderStats first = target.renderer().stats();
    Draw();
    RenderStats second = target.renderer().stats();
    EXPECT_EQ(first.cachedTextures, 1u);  // ten icons of one size share one copy
    EXPECT_EQ(second.cachedTextures, first.cachedTextures);
    EXPECT_EQ(second.cachedTexts, 1u);
    // Ten icons and one label. The count covers one Draw alone; a running total would be 22 here.
    EXPECT_EQ(second.drawCalls, 11);
}

// Paging through many pictures: the cache drops the least recently used past its byte budget (8 MB)
// instead of keeping every copy for its three seconds.
TEST_F(RenderTest, CachedTexturesStayWithinTheirByteBudget) {
    // One image is given a new sprite each round, and the sizes run from 1024 to 1063, so no round
    // can reuse an earlier copy.
    Image* img = scene.AddImage("Picture", RectDef{.sizeDelta = {1000, 1000}});
    int64_t largest = 0;
    for (int i = 0; i < 40; ++i) {
        img->SetSprite(FramedSprite(1024 + i, 8, Color::Hex(0x111111), Color::Hex(0xeeeeee)));
        Draw();
        // The peak is taken after every Draw, since a total that went over the budget midway and
        // shrank again would not show at the end.
        largest = std::max(largest, target.renderer().stats().cachedBytes);
    }
    RenderStats stats = target.renderer().stats();
    // Fewer than 40 entries means some were dropped, and a byte count above zero means the cache
    // was in use, so the limit isn't met merely by caching nothing.
    EXPECT_LT(stats.cachedTextures, 40u);
    EXPECT_GT(stats.cachedBytes, 0);
    EXPECT_LE(largest, int64_t{8} << 20);
}

TEST(TextureTest, ScaledCopyAveragesWithoutDarkFringes) {
    Texture t(4, 4, Color::Clear());
    // The left two columns are opaque red and the right two stay clear. Halving the size turns
    // each 2 by 2 block into one pixel, so no block mixes the two here.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 2; ++x) t.SetPixel(x, y, Color::Hex(0xff0000));
    auto small = t.CopyScaled(2, 2);
    ASSERT_EQ(small->width(), 2);
    Color left = small->GetPixel(0, 0), right = small->GetPixel(1, 1);
    EXPECT_NEAR(left.r, 1, 1e-2f);
    EXPECT_NEAR(left.a, 1, 1e-2f);
    EXPECT_NEAR(right.a, 0, 1e-2f);
    auto half = std::make_shared<Texture>(2, 1, Color::Clear());
    half->SetPixel(0, 0, Color::Hex(0x00ff00));
    // One opaque green and one clear pixel merge. A plain average would give green 0.5; weighting
    // colour by alpha gives (1 x 1 + 0 x 0) / 1 = 1, while alpha itself averages to 0.5.
    Color mixed = half->CopyScaled(1, 1)->GetPixel(0, 0);
    EXPECT_NEAR(mixed.g, 1, 1e-2f);  // transparent neighbours add no black
    EXPECT_NEAR(mixed.a, 0.5f, 1e-2f);
}

TEST(TextureTest, ImagesLoadByResourceName) {
    Engine world;
    // The process id keeps test processes running at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("elements-ui-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Icons");
    Texture t(3, 2, Color::Hex(0x123456));
    ASSERT_TRUE(t.SavePNG((dir / "Icons" / "7.png").string()));
    // Names are looked up below this root and given without the extension, so "Icons/7" finds
    // Icons/7.png.
    Resources::SetRoots({dir.string()});
    auto sprite = Sprite::Load("Icons/7");
    // Must stop the test here, since the next lines dereference the sprite.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect().width, 3);
    EXPECT_TRUE(Near(sprite->texture()->GetPixel(2, 1), Color::Hex(0x123456)));
    EXPECT_EQ(Sprite::Load("Icons/8"), nullptr);
    // The roots are set through a static call rather than on a local object, so they are cleared
    // before the directory they name is deleted.
    Resources::SetRoots({});
    std::filesystem::remove_all(dir);
}

}  // namespace

// An output outside the game's allowed shapes shows the view centred between black bars; the layout
// and the pixel mapping only see the view.
TEST(RenderLetterbox, DrawsTheViewBetweenBarsAndMapsPointsIntoIt) {
    UiTestScene scene;
    scene.camera->SetBackgroundColor(kBackground);
    OffscreenTarget target{1000, 1000};
    // The screen must be told the target's size. This and the aspect range are set before Frame,
    // so that the layout already works with the narrowed view.
    Screen::SetResolution(1000, 1000);
    Screen::SetAspectRange(0.5f, 0.75f);
    // The output's width to height ratio is 1, above the allowed 0.75. The height stays at 1000,
    // the width becomes 750, and the spare 250 is split into two bars of 125.
    EXPECT_EQ(Screen::view(), (ScreenView{125, 0, 750, 1000}));
    EXPECT_EQ(Screen::width(), 750);
    Image* red = scene.AddImage("Red", RectDef::Stretch(), nullptr, Color::Hex(0xff0000));
    scene.Frame();
    target.renderer().Draw();
    EXPECT_TRUE(PixelIs(target, {60, 500}, Color::Black())) << "the left bar";
    EXPECT_TRUE(PixelIs(target, {940, 500}, Color::Black())) << "the right bar";
    // The view covers columns 125 to 874, so 130 and 869 lie just inside its two sides.
    EXPECT_TRUE(PixelIs(target, {130, 4}, Color::Hex(0xff0000))) << "the view, edge to edge";
    EXPECT_TRUE(PixelIs(target, {869, 995}, Color::Hex(0xff0000)));
    EXPECT_NEAR(red->rectTransform()->rect().width / red->rectTransform()->rect().height, 0.75f, 1e-3f);
    // Output point (125, 0) is the view's bottom-left corner.
    Vec2 p = Screen::OutputToView({125, 0});
    EXPECT_NEAR(p.x, 0, 1e-4f);
    EXPECT_NEAR(p.y, 0, 1e-4f);
}

struct AspectCase {
    int width, height;
    // Position and size in output pixels; y is the gap above the view.
    ScreenView view;
};

class ScreenAspect : public ::testing::TestWithParam<AspectCase> {};

TEST_P(ScreenAspect, TheViewIsTheNearestAllowedShapeCentred) {
    UiTestScene scene;
    Screen::SetAspectRange(9.0f / 21, 3.0f / 4);
    Screen::SetResolution(GetParam().width, GetParam().height);
    EXPECT_EQ(Screen::view(), GetParam().view);
    // The output size keeps the full window, while width() and height() describe the view.
    EXPECT_EQ(Screen::outputWidth(), GetParam().width);
    // The point at the view's top-right corner maps to (width, height) of the view.
    ScreenView v = GetParam().view;
    // Points count y upwards, so the gap above the view is subtracted from the output height. For
    // 400 by 1200 the point (400, 1067) must map to (400, 933).
    Vec2 topRight = Screen::OutputToView(
        {static_cast<float>(v.x + v.width), static_cast<float>(GetParam().height - v.y)});
    EXPECT_NEAR(topRight.x, static_cast<float>(Screen::width()), 1e-3f);
    EXPECT_NEAR(topRight.y, static_cast<float>(Screen::height()), 1e-3f);
}

// Too wide keeps the height: 1080 x 3/4 = 810, with (1920 - 810) / 2 = 555 on each side. Too tall
// keeps the width: 400 x 21/9 is 933 after dropping the fraction, and half of the spare 267 pixels
// gives 133 above.
INSTANTIATE_TEST_SUITE_P(Shapes, ScreenAspect,
                         ::testing::Values(AspectCase{540, 1170, {0, 0, 540, 1170}},     // 9:19.5, inside
                                           AspectCase{900, 1200, {0, 0, 900, 1200}},     // 3:4 exactly
                                           AspectCase{1920, 1080, {555, 0, 810, 1080}},  // landscape
                                           AspectCase{400, 1200, {0, 133, 400, 933}}));  // taller than 9:21
