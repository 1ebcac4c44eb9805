// A sticker row as the recycling list hands it out again and again, at different stickers per row,
// and the peel's mask when a fold misses the sticker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiTestScene.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Runtime/UI/Board/BoardFakes.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryBar.h"
#include "game/Scripts/Runtime/UI/Collection/CellView.h"
#include "game/Scripts/Runtime/UI/Collection/ElementSticker.h"
#include "game/Scripts/Runtime/UI/Collection/Peel.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"

namespace {

using namespace engine;
using Tolvarin::Runtime::UI::Peel;
using Tolvarin::Runtime::UI::Collection::CellView;
using Tolvarin::Runtime::UI::Collection::Data;
using Tolvarin::Runtime::UI::Collection::ElementSticker;

// A sticker of 40 units with its icon, silhouette and peel parts.
Template TestSticker() {
    // The builder runs once per copy, so each sticker view gets its own parts. The Peel is given
    // no images here; its poses are checked on a full layout in PeelPoseTest.
    return Template("Sticker", [](Transform* parent, const std::string& name) {
        auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = {40, 40}});
        root->sceneObject()->AddComponent<Image>();
        root->sceneObject()->AddComponent<Button>();
        auto* sticker = root->sceneObject()->AddComponent<ElementSticker>();
        sticker->iconBack = RectTransform::Create("IconBack", root)->sceneObject()->AddComponent<Image>();
        sticker->icon = RectTransform::Create("Icon", root)->sceneObject()->AddComponent<Image>();
        root->sceneObject()->AddComponent<Peel>();
        return root->sceneObject();
    });
}

// Holds one row view whose content lays its stickers out side by side, 10 units apart. The small
// catalogue and the recording sound handler go into global stores, so they are put in place before
// the row and its stickers exist.
class StickerRowViewTest : public ::testing::Test {
  protected:
    StickerRowViewTest() {
        // The cache outlives a test, so an earlier catalogue could be served instead of the one
        // set on the next line.
        Resources::ClearCache();
        Resources::SetText("ElementsSO", kSmallCatalogue);
        ServiceContainer::Global().Register<Tolvarin::Core::Interfaces::ISoundHandler>(sound);
        auto* rowRect = RectTransform::Create("Row", scene.canvasRect, RectDef{.sizeDelta = {400, 50}});
        auto* content = RectTransform::Create("Content", rowRect, RectDef{.sizeDelta = {0, 40}});
        content->sceneObject()->AddComponent<HorizontalLayoutGroup>(LinearLayoutDef{.spacing = 10});
        // Delays the row's wake-up until its sticker template and content are set.
        ConstructionScope scope;
        row = rowRect->sceneObject()->AddComponent<CellView>();
        row->elementStickerPref = TestSticker();
        row->content = content;
    }
    // Removes the catalogue and the art a test has put in the cache, so neither reaches the next
    // test.
    ~StickerRowViewTest() override {
        Resources::ClearOverrides();
        Resources::ClearCache();
    }

    // Members are destroyed in reverse order, so the scene goes before the data folder.
    TempDataFolder data;
    uitest::UiTestScene scene;
    std::shared_ptr<boardtest::Sound> sound = std::make_shared<boardtest::Sound>();
    CellView* row = nullptr;
};

TEST_F(StickerRowViewTest, ARecycledRowGrowsToTheCurrentCountAndShowsOnlyWhatItHolds) {
    // Each fill in turn, as one row view is handed out for rows of other widths and lengths.
    struct Fill {
        // Stickers per row, which sets the content width even where there are fewer ids: four
        // views of 40 with three gaps of 10 make 190.
        int maxSticker;
        std::vector<int> ids;
        size_t stickers;           // views the row holds afterwards
        std::vector<bool> shown;   // per view
        std::vector<int> lookups;  // ids asked for with GetElementSticker ...
        std::vector<int> answers;  // ... and the index of the view answered, -1 for none
        float contentWidth;
    };
    const std::vector<Fill> fills{
        {4, {1, 2, 3}, 4, {true, true, true, false}, {1, 3, 15}, {0, 2, -1}, 4 * 40 + 3 * 10},
        {6, {1, 2, 3, 4, 14, 15}, 6, {true, true, true, true, true, true}, {15}, {5}, 6 * 40 + 5 * 10},
        // A narrower view: the list keeps its six, shows two, and answers none past them.
        {2, {16, 17, 18, 19}, 6, {true, true, false, false, false, false}, {17, 18}, {1, -1}, 2 * 40 + 10},
        {3, {}, 6, {false, false, false, false, false, false}, {16}, {-1}, 3 * 40 + 2 * 10},
    };
    for (size_t f = 0; f < fills.size(); ++f) {
        const Fill& fill = fills[f];
        // The same row is refilled without a reset, so views and ids from the previous fill are
        // still there when the next one arrives.
        row->SetData(Data{fill.ids}, fill.maxSticker);
        SCOPED_TRACE("fill " + std::to_string(f));
        // The number of views only grows: 4, then 6, then still 6 for the fills of 2 and 3.
        ASSERT_EQ(row->Stickers().size(), fill.stickers);
        for (size_t i = 0; i < fill.stickers; ++i) {
            ElementSticker* sticker = row->Stickers()[i].Get();
            ASSERT_TRUE(sticker);
            EXPECT_EQ(sticker->sceneObject()->activeSelf(), fill.shown[i]) << "view " << i;
            if (fill.shown[i]) EXPECT_EQ(sticker->Id(), fill.ids[i]) << "view " << i;
        }
        for (size_t q = 0; q < fill.lookups.size(); ++q) {
            // A lookup must ignore hidden views: 18 is in the third fill but past its two shown
            // views, and 16 was in view 0 before the empty fill, yet both give null.
            ElementSticker* found = row->GetElementSticker(fill.lookups[q]);
            ElementSticker* expected =
                fill.answers[q] < 0 ? nullptr : row->Stickers()[static_cast<size_t>(fill.answers[q])].Get();
            EXPECT_EQ(found, expected) << "id " << fill.lookups[q];
        }
        EXPECT_FLOAT_EQ(row->content.Get()->sceneObject()->transformAs<RectTransform>()->sizeDelta().x,
                        fill.contentWidth);
    }
}

TEST_F(StickerRowViewTest, DiscoveredStickersShowTheirIconAndOnlyTheyTakeTaps) {
    row->SetData(Data{{1, 15}}, 4);  // 1 is discovered on a fresh game, 15 is not
    ElementSticker* water = row->GetElementSticker(1);
    ElementSticker* steam = row->GetElementSticker(15);
    ASSERT_TRUE(water && steam);
    EXPECT_EQ(water->CurrentState(), ElementSticker::State::Enable);
    EXPECT_TRUE(water->icon.Get()->sceneObject()->activeSelf());
    EXPECT_EQ(steam->CurrentState(), ElementSticker::State::Disable);
    EXPECT_FALSE(steam->icon.Get()->sceneObject()->activeSelf());
    EXPECT_TRUE(steam->iconBack.Get()->sceneObject()->activeSelf()) << "the silhouette stays";

    std::vector<int> tapped;
    ScopedSubscription listener =
        ElementSticker::OnClickSticker().Subscribe([&](int id) { tapped.push_back(id); });
    // The tap on the undiscovered sticker comes first, so a stray event or sound from it would
    // show in the checks below.
    steam->OnClick();
    water->OnClick();
    EXPECT_EQ(tapped, std::vector<int>{1});
    ASSERT_EQ(sound->played.size(), 1u);
    EXPECT_EQ(sound->played[0].first, "CLICK_BUTTON");
}

TEST_F(StickerRowViewTest, APeelSwitchedOffHalfWayRestsAsPeeledIn) {
    row->SetData(Data{{15}}, 1);
    ElementSticker* steam = row->GetElementSticker(15);
    ASSERT_TRUE(steam);
    // Starts the peel directly on a sticker that is still undiscovered, so its icon was hidden
    // beforehand and must be left showing at the end.
    steam->PlayEnableAnim();
    EXPECT_TRUE(steam->PeelAniming());
    for (int i = 0; i < 20; ++i) scene.Frame();
    EXPECT_TRUE(steam->PeelAniming());
    // Switching the object off must end the peel at once, with no further frame to finish it.
    steam->sceneObject()->SetActive(false);
    EXPECT_FALSE(steam->PeelAniming()) << "nothing may wait for a peel that no longer runs";
    EXPECT_TRUE(steam->icon.Get()->sceneObject()->activeSelf());
}

TEST_F(StickerRowViewTest, ACategoryBarShowsItsProgressAndItsOwnSpriteWhenTheCatalogueHasNoIcon) {
    // The small catalogue names icons for "All" (Water) and "Nature" (Earth), none for "Liquids".
    auto fallback = std::make_shared<Sprite>(std::make_shared<Texture>(4, 4, Color::White()));
    // Art for both icons the catalogue names, with sprites other than the fallback, so the pointer
    // comparison below tells which one the bar used.
    for (const char* name : {"Icons/1", "Icons/3"}) {
        auto art = std::make_shared<Tolvarin::Runtime::DataAssets::ElementImage>();
        art->name = name;
        art->sprite = std::make_shared<Sprite>(std::make_shared<Texture>(4, 4, Color::Black()));
        Resources::Put<Tolvarin::Runtime::DataAssets::ElementImage>(name, art);
    }
    Tolvarin::Runtime::Category::CategoryPack pack;
    struct Row {
        size_t category;
        const char* name;
        const char* progress;  // a fresh game: ids 1, 2, 3, 4, 14 discovered (2 is in no category)
        bool fallsBack;
    };
    for (const Row& row :
         {Row{0, "All", "4/12", false}, Row{1, "Nature", "2/5", false}, Row{2, "Liquids", "1/4", true}}) {
        // A new bar for each row, so an icon set by one category can't carry over to the next.
        CategoryBar* bar = nullptr;
        Image* icon = nullptr;
        {
            ConstructionScope scope;  // the bar wakes with its parts, and takes its default sprite then
            auto* rt = RectTransform::Create("Bar", scene.canvasRect);
            bar = rt->sceneObject()->AddComponent<CategoryBar>();
            icon = RectTransform::Create("Icon", rt)->sceneObject()->AddComponent<Image>();
            icon->SetSprite(fallback);
            bar->categoryIcon = icon;
            bar->categoryName = RectTransform::Create("Name", rt)->sceneObject()->AddComponent<Text>();
            bar->categoryProgress =
                RectTransform::Create("Progress", rt)->sceneObject()->AddComponent<Text>();
        }
        // Runs after the scope has closed, because the bar must already have taken its default
        // sprite to fall back on.
        bar->Initialize(pack.Categories()[row.category]);
        EXPECT_EQ(bar->categoryName.Get()->text(), row.name);
        EXPECT_EQ(bar->categoryProgress.Get()->text(), row.progress) << row.name;
        EXPECT_EQ(icon->sprite() == fallback, row.fallsBack) << row.name;
    }
}

// A peel laid out as the sticker template lays it out, on a 100-unit sticker.
class PeelPoseTest : public ::testing::Test {
  protected:
    // The face and the flap are children of the mask, so they move and turn with it unless the
    // peel corrects them.
    PeelPoseTest() {
        auto* root = RectTransform::Create("Sticker", scene.canvasRect, RectDef{.sizeDelta = {100, 100}});
        auto* mask = RectTransform::Create("Mask", root);
        auto* face = RectTransform::Create("Face", mask, RectDef{.sizeDelta = {100, 100}});
        auto* flap = RectTransform::Create("Flap", mask);
        peel = root->sceneObject()->AddComponent<Peel>();
        peel->rootImg = root->sceneObject()->AddComponent<Image>();
        peel->mask = mask->sceneObject()->AddComponent<Image>();
        peel->lowerImg = face->sceneObject()->AddComponent<Image>();
        peel->upperImg = flap->sceneObject()->AddComponent<Image>();
        // One frame lets the new layout settle before a test reads positions.
        Frame();
    }
    void Frame() { scene.Frame(); }
    Vec2 MaskPosition() const { return peel->mask.Get()->transform()->position().xy(); }

    TempDataFolder data;
    uitest::UiTestScene scene;
    Peel* peel = nullptr;
};

TEST_F(PeelPoseTest, TheMaskSitsOnTheFoldOrKeepsItsPoseWhenTheFoldMissesTheSticker) {
    // Corners run bottom-left, top-left, top-right, bottom-right, so index 3 is the corner that
    // the fold is measured from.
    const std::array<Vec3, 4> corners = peel->rootImg.Get()->rectTransform()->GetWorldCorners();
    const Vec2 br = corners[3].xy();
    const float width = corners[3].x - corners[0].x;
    peel->deltaPerStep = width / 10;
    peel->UpdateStep(3);  // the fold meets the bottom edge 3 tenths in from the corner
    EXPECT_NEAR(MaskPosition().x, br.x - 0.3f * width, 1e-3f);
    EXPECT_NEAR(MaskPosition().y, br.y, 1e-3f);
    // The fold climbs twice as far as it runs, 0.6 widths up for 0.3 along, so its angle is the
    // arctangent of 2, about 63.43 degrees.
    EXPECT_NEAR(peel->mask.Get()->transform()->rotation(), 63.4349f, 1e-3f);
    EXPECT_NEAR(peel->lowerImg.Get()->transform()->rotation(), 0, 1e-3f) << "the face stays upright";

    const Vec2 kept = MaskPosition();
    // The fold leaves this square sticker once it passes the top-left corner, at 1 + 1/2 widths,
    // which is step 15 here; step 40 is well beyond.
    peel->UpdateStep(40);  // 4 widths out: past the far corner
    EXPECT_EQ(MaskPosition(), kept) << "no meeting point: the last pose stays";

    // The flap's corner is the sticker's corner mirrored across the fold.
    peel->UpdateStep(5);
    // Step 5 starts the fold half a width along the bottom and ends it a full width up the right
    // side, again at a slope of 2. The mirrored corner then lies 0.8 widths left of the sticker's
    // corner and 0.4 above it.
    const Vec2 a = br - Vec2{0.5f * width, 0}, b = br + Vec2{0, width};
    const Vec2 mirrored = Peel::GetSymmetricPoint(a, b, br);
    const Vec2 flapAt = peel->upperImg.Get()->transform()->position().xy();
    EXPECT_NEAR(flapAt.x, mirrored.x, 1e-3f);
    EXPECT_NEAR(flapAt.y, mirrored.y, 1e-3f);
}

TEST_F(PeelPoseTest, ThePeelFoldsBackToOneStepInOneSecondOfGameTime) {
    RoutineHandle run = peel->StartRoutine(peel->PeelAnimation_IE(70));
    // StartRoutine already runs the routine's opening part, so the start step is set before any
    // frame passes.
    EXPECT_EQ(peel->step, 70);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(peel->step, 1);
    EXPECT_LT(peel->step, 70);
    // 30 + 31 frames make 61, one more than the 60 in a second, which leaves room for the routine
    // to finish.
    for (int i = 0; i < 31; ++i) Frame();
    EXPECT_EQ(peel->step, 1);
    EXPECT_FALSE(run.IsRunning()) << "no shine: the routine ends with the fold";
}

}  // namespace
