/*
 * Builds the board's pieces, cards, bubble, hint flyer and popup markers from their content
 * templates and checks both their starting state and how they react. The fixture supplies an
 * engine, a canvas to parent them to, the real catalogue, and a temporary data folder in place of
 * the application's own. A test instantiates a template, sets an element id or starts an effect,
 * steps frames where time matters, and then reads the public parts of the widget.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/ContentRegistry.h"
#include "content/Templates/EffectTemplates.h"
#include "content/Templates/ElementTemplates.h"
#include "content/Templates/ModalPopups.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"

using namespace engine;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::UI::ElementCard;
using Tolvarin::Runtime::UI::ElementEntity;

namespace {

// The shipped catalogue and art, a canvas, and a save of its own.
class BoardTemplatesTest : public ::testing::Test {
  protected:
    // Order matters: the old data path is read before it is overwritten, and the new one is in
    // place before resources and widgets are touched, so what they save goes to the temporary
    // folder. The process id in the folder name keeps test processes running side by side apart.
    BoardTemplatesTest() {
        dataDir = std::filesystem::temp_directory_path() / ("board-templates-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dataDir);
        previous = Application::persistentDataPath();
        Application::SetPersistentDataPath(dataDir.string());
        content::AddResourceRoots();
        canvas = RectTransform::Create("Canvas", nullptr);
        canvas->sceneObject()->AddComponent<Canvas>();
    }
    // This body runs before the members are destroyed, so the engine still exists while the path
    // is restored and the folder is deleted.
    ~BoardTemplatesTest() override {
        Application::SetPersistentDataPath(previous);
        std::filesystem::remove_all(dataDir);
    }
    // Steps whole frames of a sixtieth of a second, so 15 frames are a quarter of a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }

    // Declared first, so the engine is up before the constructor body creates the canvas, and it
    // is the last member to go.
    Engine world;
    std::filesystem::path dataDir;
    std::string previous;
    RectTransform* canvas = nullptr;
};

TEST_F(BoardTemplatesTest, ThePieceShowsItsElementOnItsTileWithAHiddenGlow) {
    auto* piece = content::ElementPieceTemplate().Instantiate<ElementEntity>(canvas);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->name(), "ElementEntity");
    ASSERT_NE(piece->CanvasGroup(), nullptr);
    // A fatal check, because the lines below dereference these parts.
    ASSERT_TRUE(piece->visual && piece->icon && piece->background && piece->lightFx);
    EXPECT_FALSE(piece->lightFx->activeSelf());
    EXPECT_TRUE(piece->withBackground);
    piece->SetID(5);
    ASSERT_NE(piece->icon->sprite(), nullptr) << "the generated icon of Steam";
    // A copy at the size the piece draws it, not the full art.
    const engine::Texture& shown = *piece->icon->sprite()->texture();
    const engine::Texture& art = *ElementsSO::Instance().GetIconById(5)->sprite->texture();
    // The width in canvas units times the canvas scale gives the width in output pixels, the size
    // the copy has to cover.
    const float drawn = piece->icon->rectTransform()->rect().width * piece->icon->canvas()->scaleFactor();
    EXPECT_LT(shown.width(), art.width());
    EXPECT_GE(static_cast<float>(shown.width()), drawn);
    // Asking the catalogue again for the same pixel width must return the very sprite the piece
    // holds, not an equal second copy. The cast drops the fraction, so the request is for whole
    // pixels.
    EXPECT_EQ(piece->icon->sprite(), ElementsSO::Instance().GetIconById(5, static_cast<int>(drawn))->sprite)
        << "every piece of Steam shares one copy";
    EXPECT_EQ(piece->background->sprite(), ElementsSO::Instance().GetBackgroundById(5)->sprite);
    EXPECT_TRUE(piece->background->raycastTarget()) << "the board picks pieces by their tile";
}

TEST_F(BoardTemplatesTest, TheCardNamesItsElementInTheThemeColours) {
    auto* card = content::ElementCardTemplate().Instantiate<ElementCard>(canvas);
    ASSERT_NE(card, nullptr);
    card->SetID(51);
    EXPECT_EQ(card->elementName->text(), *ElementsSO::Instance().GetNameById(51));
    auto* panel = card->sceneObject()->GetComponent<Image>();
    EXPECT_EQ(panel->color(), Color::Hex(0xFFFFFF)) << "the light panel of the red theme";
    EXPECT_EQ(card->elementName->color(), Color::Hex(0x2B1D1F));
    // The card is not rebuilt or given its id again: a card already on the canvas has to follow
    // the change of mode by itself.
    ColorModeManagerSO::Instance().ChangeColorMode(Tolvarin::Core::Enums::ColorModeEnum::Dark);
    EXPECT_EQ(panel->color(), Color::Hex(0x2A2022));
    EXPECT_EQ(card->elementName->color(), Color::Hex(0xF6ECEC));
}

TEST_F(BoardTemplatesTest, TheBubbleStartsHiddenAndMarksAPiece) {
    auto* bubble = content::BuildTargetBubble(canvas);
    EXPECT_FALSE(bubble->sceneObject()->activeSelf());
    auto* piece = content::ElementPieceTemplate().Instantiate(canvas);
    bubble->Follow(piece->transform());
    // A quarter of a second is enough for the bubble to appear and reach full scale.
    Frames(15);
    EXPECT_TRUE(bubble->sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(bubble->transform()->localScale().x, 1);
}

TEST_F(BoardTemplatesTest, TheFlyerIsInvisibleUntilShownAndFadesAway) {
    // The two ends lie 1200 units apart vertically, from -500 to 700.
    auto* start = RectTransform::Create("Start", canvas, RectDef{.anchoredPosition = {0, -500}});
    auto* end = RectTransform::Create("End", canvas, RectDef{.anchoredPosition = {0, 700}});
    auto* fx = content::BuildReceiveHintFX(canvas, start, end);
    EXPECT_FLOAT_EQ(fx->canvasGroup->alpha(), 0);
    EXPECT_FALSE(fx->canvasGroup->blocksRaycasts()) << "an idle flyer never takes a tap";
    fx->Show(3, nullptr, nullptr, true);
    EXPECT_EQ(fx->content->text(), "You get 3");
    // After 70 frames, about 1.17 seconds, the icon has given way to the particles; after 20 more,
    // at 1.5 seconds in all, the flyer is transparent again.
    Frames(70);
    EXPECT_TRUE(fx->iconParticel->isPlaying());
    EXPECT_FALSE(fx->hintIcon->activeSelf());
    Frames(20);
    EXPECT_FLOAT_EQ(fx->canvasGroup->alpha(), 0);
}

TEST_F(BoardTemplatesTest, OnlyTheTablesPopupsGetTheMarker) {
    auto* root = SceneObject::Create("UI Root");
    auto* registry = root->AddComponent<Tolvarin::Runtime::UI::ChildPopupHandler>();
    SceneObject* hint = SceneObject::Create("HintUIHandler", root->transform(), false);
    SceneObject* tutorial = SceneObject::Create("TutorialWindow", root->transform(), false);
    EXPECT_TRUE(content::MarkModalPopup(hint));
    // The second call still returns true: the result says that the popup belongs to the table, not
    // that a marker was added just now.
    EXPECT_TRUE(content::MarkModalPopup(hint)) << "marking twice adds one marker";
    EXPECT_EQ(hint->GetComponents<Tolvarin::Runtime::UI::ChildPopup>().size(), 1u);
    EXPECT_FALSE(content::MarkModalPopup(tutorial));
    // Both windows are activated only after the marking, and just the marked one reaches the
    // registry, so the count is 1 and not 2.
    hint->SetActive(true);
    tutorial->SetActive(true);
    EXPECT_EQ(registry->GetChildCount(), 1);
}

}  // namespace
