/*
 * Steps the merge-result icon effect through a board test scene frame by frame and checks one
 * icon's flight and fade, then the reuse of finished icons. The fixture gives the effect a
 * template that counts its builds, so a test can tell a fresh copy from a reused one. Timing is
 * counted in frames, 60 to the second: the flight takes the first 30 and the fade the last 30.
 */
#include <memory>

#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "game/Runtime/UI/Board/BoardTestWorld.h"
#include "game/Scripts/Runtime/DataAssets/ElementArt.h"
#include "game/Scripts/Runtime/UI/Board/MergeResultFX.h"

using namespace engine;
using Tolvarin::Runtime::UI::MergeResultFX;

namespace {

class MergeResultFXTest : public BoardTestWorld {
  protected:
    MergeResultFXTest() {
        fx = RectTransform::Create("Preview", scene.canvasRect)->sceneObject()->AddComponent<MergeResultFX>();
        fx->fxPref = Template("PreviewIcon", [this](Transform* parent, const std::string& name) {
            ++built;
            auto* rt = RectTransform::Create(name, parent, RectDef{.sizeDelta = {80, 80}});
            rt->sceneObject()->AddComponent<Image>();
            return rt->sceneObject();
        });
    }
    // Valid only once ShowFx has run: the fixture starts the effect with no children, and the
    // first icon built becomes child 0.
    Image* Icon() const { return fx->transform()->GetChild(0)->sceneObject()->GetComponent<Image>(); }

    MergeResultFX* fx;
    int built = 0;
};

TEST_F(MergeResultFXTest, AnIconFliesOutGrowingThenFadesAndReturnsAfterOneSecond) {
    using Tolvarin::Runtime::DataAssets::ElementImage;
    auto steam = std::make_shared<Sprite>(nullptr);
    Resources::Put<ElementImage>("Icons/15", std::make_shared<ElementImage>(ElementImage{"steam", steam}));

    fx->ShowFx(15, {0, 0}, {1, 0.5f});
    Image* icon = Icon();
    EXPECT_EQ(icon->sprite(), steam);
    EXPECT_EQ(fx->InFlightCount(), 1u);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 0);

    Frames(15);
    // The path runs from x 0 to x 1, so the position equals the eased fraction: halfway through,
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(icon->transform()->position().x, EaseValue(Ease::OutQuad, 0.5f), 1e-4f);
    Frames(15);
    EXPECT_NEAR(icon->transform()->position().x, 1, 1e-4f);
    EXPECT_NEAR(icon->transform()->position().y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(icon->transform()->localScale().x, 1);
    EXPECT_FLOAT_EQ(icon->color().a, 1);

    Frames(15);
    // InQuad at half time is 0.25, so alpha is 0.75.
    EXPECT_NEAR(icon->color().a, 1 - EaseValue(Ease::InQuad, 0.5f), 1e-4f) << "fading in place";
    EXPECT_NEAR(icon->transform()->position().x, 1, 1e-4f);
    Frames(14);
    EXPECT_EQ(fx->InFlightCount(), 1u);
    EXPECT_TRUE(icon->sceneObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(fx->InFlightCount(), 0u);
    EXPECT_EQ(fx->FreeCount(), 1u);
    EXPECT_FALSE(icon->sceneObject()->activeSelf());
}

TEST_F(MergeResultFXTest, FreeIconsAreReusedAndBusyOnesAreNot) {
    fx->ShowFx(15, {0, 0}, {1, 0});
    fx->ShowFx(16, {0, 0}, {-1, 0});
    EXPECT_EQ(built, 2) << "two icons in flight need two copies";
    Frames(60);
    ASSERT_EQ(fx->FreeCount(), 2u);
    fx->ShowFx(17, {0, 0}, {0, 1});
    EXPECT_EQ(built, 2);
    Image* reused = nullptr;
    // Both icons stay children of the effect when free, so the active one is the copy just reused.
    for (Transform* child : fx->transform()->children())
        if (child->sceneObject()->activeSelf()) reused = child->sceneObject()->GetComponent<Image>();
    ASSERT_NE(reused, nullptr);
    EXPECT_FLOAT_EQ(reused->color().a, 1) << "a reused icon is opaque again";
    EXPECT_FLOAT_EQ(reused->transform()->localScale().x, 0);
}

}  // namespace
