#include <gtest/gtest.h>

#include <memory>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/effects/ShineEffect.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

constexpr Color kRed = Color::Hex(0xc00000);

// A red sprite with a transparent frame, drawn 400 units (200 pixels) wide, with a shine on it.
class ShineEffectTest : public ::testing::Test {
  protected:
    ShineEffectTest() {
        scene.camera->SetBackgroundColor(Color::Black());
        auto texture = std::make_shared<Texture>(40, 40, Color::Clear());
        for (int y = 8; y < 32; ++y)
            for (int x = 8; x < 32; ++x) texture->SetPixel(x, y, kRed);
        Image* image = scene.AddImage("Sticker", RectDef{.sizeDelta = {400, 400}});
        image->SetSprite(std::make_shared<Sprite>(texture));
        shine = image->sceneObject()->AddComponent<ShineEffect>(
            ShineDef{.duration = 1, .interval = 1, .width = 0.5f});
    }
    Color Centre() {
        target.renderer().Draw();
        return target.ReadPixel(270, 585);
    }
    Color Frame() {
        target.renderer().Draw();
        return target.ReadPixel(270 - 90, 585);  // in the transparent frame, left of the red square
    }

    UiTestScene scene;
    OffscreenTarget target{540, 1170};
    ShineEffect* shine = nullptr;
};

TEST_F(ShineEffectTest, SweepsOverTheOpaquePartWhileEnabled) {
    EXPECT_NEAR(Centre().r, kRed.r, 0.02f);  // the band starts outside the image
    uitest::Wait(scene, 0.5f);
    EXPECT_NEAR(shine->progress(), 0.5f, 0.02f);
    Color lit = Centre();
    EXPECT_GT(lit.g, 0.4f);            // white over red
    EXPECT_NEAR(Frame().g, 0, 0.02f);  // the transparent frame stays dark
    uitest::Wait(scene, 0.75f);        // resting between sweeps
    EXPECT_NEAR(Centre().g, 0, 0.02f);
    uitest::Wait(scene, 1.25f);  // half-way through the next sweep
    EXPECT_GT(Centre().g, 0.4f);
    shine->SetEnabled(false);
    EXPECT_NEAR(Centre().g, 0, 0.02f);
    // Enabling again starts from the beginning.
    shine->SetEnabled(true);
    EXPECT_NEAR(shine->progress(), 0, 1e-6f);
}

}  // namespace
