/*
 * Assembles the picker's object tree and wires it to a CategoryUIHandler, which gets the column to
 * fill, the template for its rows and the panel's PopupScale. The order goes from back to front:
 * the dim, then the area that follows the advert, then the panel with its title, cross and column.
 * The behaviour lies in the handler and in CategorySelector; here only their fields and the close
 * click are set.
 */
#include "content/Scenes/CategoryPicker.h"

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/StickerParts.h"
#include "content/Scenes/StickerSprites.h"
#include "content/Scenes/StickerStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/AvoidElement/IgnorBottomMrecArea.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategorySelector.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CategoryUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

namespace content {

using namespace engine;
using namespace StickerStyle;
using namespace StickerParts;
using BoardStyle::kAccentRole;
using BoardStyle::kBackgroundRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using Tolvarin::Runtime::UI::CategorySelector;
using Tolvarin::Runtime::UI::UIHandlers::CategoryUIHandler;

namespace {

// Describes one row of the column. Icon, name and progress are created without a category; the
// CategorySelector receives pointers to them, so whoever makes a row can fill it through that
// component.
Template SelectorTemplate() {
    return Template("CategorySelector", [](Transform* parent, const std::string& name) {
        auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = {0, kSelectorHeight}});
        // The root's own width is 0 and its height is stated twice: as the rectangle's size and as
        // the preferred height that a layout reads.
        root->sceneObject()->AddComponent<LayoutElement>(
            LayoutElementDef{.preferredHeight = kSelectorHeight});
        Rounded(root, kBackgroundRole);
        root->sceneObject()->AddComponent<Button>();
        auto* selector = root->sceneObject()->AddComponent<CategorySelector>();
        const CategoryRowParts parts = CategoryRow(root, kSelectorIconSize, 28, 120);
        selector->categoryIcon = parts.icon;
        selector->categoryName = parts.name;
        selector->processTxt = parts.progress;
        auto* check = RectTransform::Create("Check", root,
                                            RectDef{.anchorMin = {1, 0.5f},
                                                    .anchorMax = {1, 0.5f},
                                                    .anchoredPosition = {-64, 0},
                                                    .sizeDelta = {kCheckSize, kCheckSize}});
        Picture(check, ImageDef{.sprite = "UI/Check"}, kAccentRole);
        // The selector keeps the object itself, so it can show the mark later although it is
        // switched off on the next line.
        selector->check = check->sceneObject();
        check->sceneObject()->SetActive(false);
        // Rows made from the template start inactive, so whoever makes one must also activate it.
        root->sceneObject()->SetActive(false);
        return root->sceneObject();
    });
}

}  // namespace

CategoryUIHandler* BuildCategoryPicker(Transform* parent) {
    // The sprites must be registered before the parts below refer to them by name.
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterStickerSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("CategoryUIHandler", parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* picker = root->sceneObject()->AddComponent<CategoryUIHandler>();
    // Raycasts are switched on for the dim so that it catches taps beside the panel, which would
    // otherwise reach the screen behind.
    Picture(RectTransform::Create("Dim", root, RectDef::Stretch()), ImageDef{.color = MainSceneStyle::kDim})
        ->SetRaycastTarget(true);

    // The panel reaches from the top margin down to the MREC's top edge.
    auto* area = RectTransform::Create("Area", root, RectDef::Stretch(0, 24, 0, kPickerTop));
    area->sceneObject()->AddComponent<IgnorBottomMrecArea>();
    // The panel has a fixed width but takes its height from the area through its anchors, so it
    // follows when the area is resized for the advert.
    auto* panel = RectTransform::Create(
        "Panel", area,
        RectDef{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {kPickerWidth, 0}});
    Rounded(panel, kPanelRole);
    picker->popupScale = panel->sceneObject()->AddComponent<PopupScale>();
    // The title is narrower than the panel by 120 plus the cross's size, and its shift of 40 to
    // the left makes the right margin 80 wider than the left one. That keeps the text clear of the
    // cross. Vertically it leaves 20 units of the header free above and below.
    Label("Title", panel,
          RectDef{.anchorMin = {0, 1},
                  .anchorMax = {1, 1},
                  .pivot = {0.5f, 1},
                  .anchoredPosition = {-40, -20},
                  .sizeDelta = {-2 * 60 - kStickerHit, kPickerHeaderHeight - 40}},
          {.text = kPickerTitle,
           .font = MainSceneStyle::kTitleFont,
           .fontSize = kPickerTitleSize,
           .alignment = TextAnchor::MiddleLeft,
           .bestFit = true,
           .bestFitMinSize = 44,
           .bestFitMaxSize = kPickerTitleSize},
          kPrimaryTextRole);
    // The y offset centres the cross in the header: a cross of 100 in a header of 160 would hang
    // 30 below the top edge.
    Button* close = CrossButton("Close", panel,
                                RectDef{.anchorMin = {1, 1},
                                        .anchorMax = {1, 1},
                                        .pivot = {1, 1},
                                        .anchoredPosition = {-20, -(kPickerHeaderHeight - kStickerHit) / 2},
                                        .sizeDelta = {kStickerHit, kStickerHit}});
    OnClick(close, picker, &CategoryUIHandler::CloseBtnClick);

    // The top inset is the header's height, so rows scroll below the title and the cross and not
    // under them.
    RectTransform* content = ScrollingColumn(panel, RectDef::Stretch(30, 30, 30, kPickerHeaderHeight),
                                             "Content", kSelectorSpacing);
    picker->content = content;
    picker->categorySelectorPref = SelectorTemplate();

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return picker;
}

}  // namespace content
