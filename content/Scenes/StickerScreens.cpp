/*
 * Builds the sticker screens under the canvas, then the two buttons that lead to them, and returns
 * the pointers in one struct. The book comes first because the final-element popup and the HUD
 * button both take it. The buttons go into parents found by path, and a parent that is absent just
 * means no button. Links to the info popup and the board are set in a second call, since those
 * objects are made separately.
 */
#include "content/Scenes/StickerScreens.h"

#include "content/Scenes/CategoryPicker.h"
#include "content/Scenes/FinalElementPopup.h"
#include "content/Scenes/StickerBook.h"

#include "content/Scenes/StickerParts.h"
#include "content/Scenes/StickerSprites.h"
#include "content/Scenes/StickerStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Buttons/CategoryButton.h"
#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CategoryUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"

namespace content {

using namespace engine;
using namespace StickerStyle;
using namespace StickerParts;
using BoardStyle::kPanelRole;
using BoardStyle::kSecondaryTextRole;
using Tolvarin::Runtime::UI::Buttons::CategoryButton;
using Tolvarin::Runtime::UI::Buttons::CollectionButton;
using Tolvarin::Runtime::UI::UIHandlers::CategoryUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler;

namespace {

CollectionButton* BuildCollectionButton(Transform* hud, CollectionUIHandler* book) {
    // Measured from the row's right edge to the button's centre: -1 * (144 + 44) - 72 = -260. The
    // button then covers -332 to -188, which leaves room at the right for one button of the same
    // size and its gap.
    const float x = -kHudBookSlot * (kHudButtonSize + kHudGap) - kHudButtonSize / 2;
    auto* rt = RectTransform::Create("CollectionButton", hud,
                                     RectDef{.anchorMin = {1, 0.5f},
                                             .anchorMax = {1, 0.5f},
                                             .anchoredPosition = {x, 0},
                                             .sizeDelta = {kHudButtonSize, kHudButtonSize}});
    // Round like the hint and settings buttons beside it.
    ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot"}), kPanelRole);
    rt->sceneObject()->AddComponent<Button>();
    // An inset of 30 on each side leaves an 84-unit picture in the 144-unit circle. It takes no
    // hits, so presses reach the circle behind it.
    auto* icon = RectTransform::Create(
        "Icon", rt, RectDef::Stretch(kHudIconInset, kHudIconInset, kHudIconInset, kHudIconInset));
    Picture(icon, ImageDef{.sprite = "UI/Book", .preserveAspect = true}, BoardStyle::kAccentRole);
    // A slow breath of the book, so the player notices where found elements are collected.
    auto* pulse = icon->sceneObject()->AddComponent<IconScale>();
    // The pulse sits on the icon, not on the button, so the touch area keeps its size while the
    // book grows to 1.12.
    pulse->beginScale = Vec3::One();
    pulse->endScale = Vec3::One() * kBookPulseScale;
    pulse->timeScale = kBookPulseSeconds;
    // An empty box with no graphic: it marks the button's centre as a point for the script below.
    auto* centre = Box("MergeCenter", rt, {}, {10, 10});
    auto* burst = Box("Burst", rt, {}, {10, 10});
    // If the sprite can't be loaded, the particles get a null texture and the rest of the button
    // is still built.
    auto dot = Sprite::Load("UI/Dot");
    auto* particles = burst->sceneObject()->AddComponent<UIParticles>(
        UIParticlesDef{.texture = dot ? dot->texture() : nullptr,
                       .duration = 0.1f,
                       .burst = 12,
                       .lifetimeMin = 0.5f,
                       .lifetimeMax = 0.8f,
                       .speedMin = 200,
                       .speedMax = 500,
                       .spread = 360,
                       .sizeMin = 40,
                       .sizeMax = 64,
                       .endSize = 0.4f,
                       .playOnEnable = true});
    // The particles play on enable, so switching this object on is what fires the burst of 12. It
    // is off from the start to keep the button quiet until then.
    burst->sceneObject()->SetActive(false);
    auto* button = rt->sceneObject()->AddComponent<CollectionButton>();
    button->mergeCenter = centre;
    button->particleImage = particles;
    button->collectionUIHandler = book;
    button->iconScale = pulse;
    return button;
}

void BuildCategoryButton(Transform* tray, CategoryUIHandler* picker) {
    // The search bar ends where the category button's hit rectangle begins.
    if (auto* bar = dynamic_cast<RectTransform*>(tray->Find("SearchBar"))) {
        // Narrowing the bar by `room` and moving its centre left by half of that keeps the left
        // edge still. With a margin of 40, say, room is 240: a 1000-unit bar becomes 760 and its
        // centre moves by -120. The cut is made from the bar's current size, so a second call on
        // the same tray would take the room again.
        const float room = kCategoryButtonWidth + BoardStyle::kTrayMargin;
        bar->SetSizeDelta({bar->sizeDelta().x - room, bar->sizeDelta().y});
        bar->SetAnchoredPosition({bar->anchoredPosition().x - room / 2, bar->anchoredPosition().y});
    }
    // Hung from the tray's top right corner by the middle of its right edge; the vertical offset
    // is the margin plus half the bar's height, which puts the button on the search bar's centre
    // line.
    auto* rt = RectTransform::Create(
        "CategoryButton", tray,
        RectDef{.anchorMin = {1, 1},
                .anchorMax = {1, 1},
                .pivot = {1, 0.5f},
                .anchoredPosition = {-BoardStyle::kTrayMargin,
                                     -BoardStyle::kTrayMargin - BoardStyle::kSearchBarHeight / 2},
                .sizeDelta = {kCategoryButtonWidth, kHudButtonSize}});
    // The whole rectangle takes presses, while the visible pill is shorter by the overhang at top
    // and bottom. The pill, icon and chevron take no hits, so this clear image gets them all.
    ClearButton(rt);
    auto* pill = RectTransform::Create(
        "Pill", rt, RectDef::Stretch(0, BoardStyle::kSearchHitOverhang, 0, BoardStyle::kSearchHitOverhang));
    Rounded(pill, kPanelRole, false);
    // The icon stays 12 units clear of the pill's top and bottom if the pill is as high as the
    // bar. Its left edge sits at 18, since the position below adds half the icon's width.
    const float icon = BoardStyle::kSearchBarHeight - 24;
    Image* image = Picture(RectTransform::Create("Icon", pill,
                                                 RectDef{.anchorMin = {0, 0.5f},
                                                         .anchorMax = {0, 0.5f},
                                                         .anchoredPosition = {18 + icon / 2, 0},
                                                         .sizeDelta = {icon, icon}}),
                           ImageDef{.sprite = "UI/Book", .preserveAspect = true});
    Picture(RectTransform::Create("Chevron", pill,
                                  RectDef{.anchorMin = {1, 0.5f},
                                          .anchorMax = {1, 0.5f},
                                          .anchoredPosition = {-44, 0},
                                          .sizeDelta = {44, 44}}),
            ImageDef{.sprite = "UI/Chevron"}, kSecondaryTextRole);
    // The icon is handed over untinted, so the script can show a category's picture in its own
    // colours.
    auto* button = rt->sceneObject()->AddComponent<CategoryButton>();
    button->categoryIcon = image;
    button->categoryUIHandler = picker;
}

}  // namespace

StickerScreens BuildStickerScreens(RectTransform* canvas) {
    // Registration comes before any building because the builders ask for sprites by name, and the
    // HUD button loads "UI/Dot" on the spot for its particles.
    RegisterUISprites();
    RegisterStickerSprites();
    ConstructionScope scope;
    StickerScreens screens;
    // The order also sets the layers: siblings made later draw over earlier ones, so the popup and
    // the picker lie above the book.
    screens.book = BuildStickerBook(canvas);
    screens.finalPopup = BuildFinalElementPopup(canvas, screens.book);
    screens.picker = BuildCategoryPicker(canvas);
    // Without this row `collectionButton` stays null in the result, so callers must test it; the
    // screens themselves are built either way.
    if (Transform* hud = canvas->Find("Header/HudButtons"))
        screens.collectionButton = BuildCollectionButton(hud, screens.book);
    if (Transform* tray = canvas->Find("Tray")) BuildCategoryButton(tray, screens.picker);
    return screens;
}

// Call this once the info popup and the board exist. A null book or board is skipped, while `info`
// and the popup pointer are stored as they come, null included.
void ConnectStickerScreens(const StickerScreens& screens,
                           Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler* info,
                           Tolvarin::Runtime::UI::MainSceneUIController* board) {
    if (screens.book) screens.book->elementInforUIHandler = info;
    if (board) board->newFinalElementUIHandler = screens.finalPopup;
}

}  // namespace content
