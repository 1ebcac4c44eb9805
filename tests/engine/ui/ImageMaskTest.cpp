#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "UiTestScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/ImageMask.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/EventSystem.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

constexpr Color kBackground = Color::Hex(0x102030);
constexpr Color kChild = Color::Hex(0xff4000);

bool Near(Color a, Color b, float tolerance = 6.0f / 255) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

enum class ChildKind { Plain, Sprite, Label };

struct MaskCase {
    const char* name;
    ChildKind kind;
    float rotation;  // of the mask, degrees
};

// A 300-unit square mask (150 pixels at this canvas scale) turned by `rotation`, over a child that is
// much larger than it, drawn by the software renderer and saved as a PNG the way a headless run does.
class RotatedMask : public ::testing::TestWithParam<MaskCase> {
  protected:
    RotatedMask() { scene.camera->SetBackgroundColor(kBackground); }
    ~RotatedMask() override { std::filesystem::remove(path); }

    void Build(const MaskCase& c, RectTransform* parent = nullptr) {
        auto* maskRect = RectTransform::Create("Mask", parent ? parent : scene.canvasRect,
                                               RectDef{.sizeDelta = {300, 300}});
        maskRect->SetLocalRotation(c.rotation);
        mask = maskRect->sceneObject()->AddComponent<ImageMask>();
        auto* childRect = RectTransform::Create("Child", maskRect, RectDef{.sizeDelta = {900, 900}});
        child = childRect->sceneObject();
        if (c.kind == ChildKind::Label) {
            // Solid blocks of ink: full-height glyphs over every line.
            std::string lines;
            for (int i = 0; i < 8; ++i)
                lines += "\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\xe2\x96\x88\n";
            childRect->sceneObject()->AddComponent<Text>(TextDef{
                .text = lines, .fontSize = 120, .color = kChild, .alignment = TextAnchor::MiddleCenter});
        } else {
            auto* img = childRect->sceneObject()->AddComponent<Image>(ImageDef{.color = kChild});
            if (c.kind == ChildKind::Sprite) {
                img->SetColor(Color::White());
                img->SetSprite(std::make_shared<Sprite>(std::make_shared<Texture>(32, 32, kChild)));
            }
        }
    }
    void Shoot() {
        scene.Frame();
        target.renderer().Draw();
        ASSERT_TRUE(target.renderer().SavePNG(path));
        shot = Texture::LoadFile(path);
        ASSERT_TRUE(shot);
    }
    // The screenshot pixel under a point given in canvas units from the screen centre (unrotated axes).
    Color At(Vec2 canvasPoint) {
        Vec2 s = scene.camera->WorldToScreenPoint(scene.canvasRect->TransformPoint(Vec3(canvasPoint))).xy();
        return shot->GetPixel(static_cast<int>(s.x),
                              static_cast<int>(static_cast<float>(Screen::height()) - s.y));
    }
    // A point of the mask's own square, in canvas units.
    Vec2 InMask(Vec2 maskLocal) {
        return scene.canvasRect->InverseTransformPoint(mask->transform()->TransformPoint(Vec3(maskLocal)))
            .xy();
    }

    UiTestScene scene;
    OffscreenTarget target{540, 1170};
    std::string path =
        (std::filesystem::temp_directory_path() / ("mask-" + std::to_string(::getpid()) + ".png")).string();
    std::shared_ptr<Texture> shot;
    ImageMask* mask = nullptr;
    SceneObject* child = nullptr;
};

TEST_P(RotatedMask, ChildShowsOnlyInsideTheTurnedSquare) {
    const MaskCase& c = GetParam();
    Build(c);
    Shoot();
    // Inside the square, near each of its corners and in the middle.
    for (Vec2 p : {Vec2{0, 0}, Vec2{130, 130}, Vec2{-130, 130}, Vec2{130, -130}, Vec2{-130, -130}})
        EXPECT_TRUE(Near(At(InMask(p)), kChild)) << p.x << "," << p.y;
    // Just outside each edge of the square, though inside its upright bounds when it is turned.
    for (Vec2 p : {Vec2{0, 165}, Vec2{0, -165}, Vec2{165, 0}, Vec2{-165, 0}})
        EXPECT_TRUE(Near(At(InMask(p)), kBackground)) << p.x << "," << p.y;
    // Nothing of the child anywhere outside the square.
    int outside = 0;
    for (int y = 0; y < shot->height(); y += 3)
        for (int x = 0; x < shot->width(); x += 3) {
            if (!Near(shot->GetPixel(x, y), kChild, 0.25f)) continue;
            Vec2 world =
                scene.camera
                    ->ScreenToWorldPoint({static_cast<float>(x), static_cast<float>(Screen::height() - y), 0})
                    .xy();
            Vec2 local = mask->transform()->InverseTransformPoint(Vec3(world)).xy();
            outside += std::fabs(local.x) > 153 || std::fabs(local.y) > 153;
        }
    EXPECT_EQ(outside, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RotatedMask,
                         ::testing::Values(MaskCase{"PlainRectangleAt30", ChildKind::Plain, 30},
                                           MaskCase{"SpriteAt45", ChildKind::Sprite, 45},
                                           MaskCase{"TextAt63", ChildKind::Label, 63.43f},
                                           MaskCase{"PlainUpright", ChildKind::Plain, 0}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

TEST_F(RotatedMask, ClippedPartsTakeNoHitsAndTheMaskGraphicCanBeHidden) {
    Build({"", ChildKind::Plain, 45});
    auto* frame = mask->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0x00ff00)});
    mask->SetShowMaskGraphic(false);
    Shoot();
    auto hit = [&](Vec2 canvasPoint) {
        Vec2 s = scene.camera->WorldToScreenPoint(scene.canvasRect->TransformPoint(Vec3(canvasPoint))).xy();
        auto hits = EventSystem::Get().RaycastAll(s);
        return hits.empty() ? nullptr : hits.front().gameObject;
    };
    EXPECT_EQ(hit(InMask({100, 0})), child);
    // A corner of the child's upright bounds that the turned square cuts off: the hit is nobody's.
    EXPECT_EQ(hit({150, 150}), nullptr);
    // The hidden frame is not drawn but still takes hits where the child is clipped away... nowhere
    // here, as the child covers the whole mask; with the child gone the frame is hit.
    EXPECT_TRUE(Near(At(InMask({0, 0})), kChild));
    child->SetActive(false);
    Shoot();
    EXPECT_TRUE(Near(At(InMask({0, 0})), kBackground));
    EXPECT_EQ(hit(InMask({0, 0})), frame->sceneObject());
}

TEST_F(RotatedMask, NestedInsideAnUprightMaskClipsToBoth) {
    // The outer mask spans canvas y 50..350; the turned square is centred on its lower edge.
    auto* outer = RectTransform::Create("Outer", scene.canvasRect,
                                        RectDef{.anchoredPosition = {0, 200}, .sizeDelta = {1000, 300}});
    outer->sceneObject()->AddComponent<RectMask>();
    Build({"", ChildKind::Plain, 45}, outer);
    static_cast<RectTransform*>(mask->transform())->SetAnchoredPosition({0, -150});
    Shoot();
    EXPECT_TRUE(Near(At({0, 90}), kChild));
    EXPECT_TRUE(Near(At({0, 10}), kBackground));  // inside the square, below the outer mask
    EXPECT_TRUE(Near(At({0, 250}), kChild));
    EXPECT_TRUE(Near(At({150, 200}), kBackground));  // inside both masks' bounds, outside the square
}

}  // namespace
