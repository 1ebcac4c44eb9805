/*
 * Builds the card that shows one element's details and returns its handler. The tree is a
 * full-screen dim with the panel over it; the icon and four text lines are left empty and handed
 * to ElementInforUIHandler to fill. The dim, the cross and the close button lead to the same
 * CloseBtnClick. The icon and the lines are stacked down from the panel's upper edge, so a line's
 * place depends on the heights above it.
 */
#include "content/Scenes/InfoPopup.h"

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

namespace content {

using namespace engine;
using namespace MainSceneStyle;
using BoardStyle::kAccentRole;
using BoardStyle::kAccentTextRole;
using BoardStyle::kBackgroundRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using BoardStyle::kSecondaryTextRole;
using Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler;

namespace {

// The box is 120 narrower than the panel, 60 on either side. No string is set here: the popup's
// handler keeps the returned pointer and writes it.
Text* Line(const char* name, Transform* parent, float y, float height, float size, const char* role,
           const char* font = "Fonts/UI") {
    auto* rt = RectTransform::Create(
        name, parent, RectDef{.anchoredPosition = {0, y}, .sizeDelta = {kInfoPanelSize.x - 120, height}});
    Text* text = rt->sceneObject()->AddComponent<Text>(TextDef{
        .font = font, .fontSize = size, .alignment = TextAnchor::MiddleCenter, .raycastTarget = false});
    ThemeText(text, role);
    return text;
}

void CloseOnClick(Button* button, ElementInforUIHandler* popup) {
    // The Ref is read at press time, so a press after the popup is destroyed calls nothing instead
    // of using a dead pointer.
    button->onClick.Subscribe([ref = Ref<ElementInforUIHandler>(popup)] {
        if (ElementInforUIHandler* info = ref.Get()) info->CloseBtnClick();
    });
}

}  // namespace

ElementInforUIHandler* BuildInfoPopup(Transform* parent) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("ElementInforUIHandler", parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* info = root->sceneObject()->AddComponent<ElementInforUIHandler>();

    // Created before the panel, so it draws beneath it. It covers the whole screen and is itself a
    // button, which is how a tap outside the card closes the popup.
    auto* dim = RectTransform::Create("Dim", root, RectDef::Stretch());
    dim->sceneObject()->AddComponent<Image>(ImageDef{.color = kDim});
    Button* dimButton =
        dim->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});

    auto* panel = RectTransform::Create("Panel", root, RectDef{.sizeDelta = kInfoPanelSize});
    // This Image also takes the presses on the card; without it they would fall through to the dim
    // and close the popup.
    ThemeImage(panel->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
               kPanelRole);
    info->popupScale = panel->sceneObject()->AddComponent<PopupScale>();

    const float top = kInfoPanelSize.y / 2;
    auto* plate = RectTransform::Create("Plate", panel,
                                        RectDef{.anchoredPosition = {0, top - 60 - kInfoIconSize / 2},
                                                .sizeDelta = {kInfoIconSize, kInfoIconSize}});
    ThemeImage(
        plate->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .raycastTarget = false}),
        kBackgroundRole);
    // An inset of 16 % per side leaves the icon 68 % of the plate's width. A square fits inside a
    // circle up to about 70.7 % of its diameter, so even a square icon stays within the round
    // plate.
    float inset = kInfoIconSize * 0.16f;
    info->icon = RectTransform::Create("Icon", plate, RectDef::Stretch(inset, inset, inset, inset))
                     ->sceneObject()
                     ->AddComponent<Image>(ImageDef{.preserveAspect = true, .raycastTarget = false});

    // y is a running centre line, lowered inside the argument lists below, so the order of the
    // four calls matters. The 100-tall name starts 20 under the plate; the steps after it leave 9,
    // 20 and 16 units between the boxes, for example 130 - 25 - 85 = 20 above the description. A
    // changed height needs its neighbouring steps changed too.
    float y = top - 60 - kInfoIconSize - 70;
    info->elementNameTxt = Line("Name", panel, y, 100, kInfoNameSize, kPrimaryTextRole, kTitleFont);
    // A long name shrinks to fit its box, down to kInfoNameMinSize; a short one keeps the full
    // size.
    info->elementNameTxt->SetBestFit(true, kInfoNameMinSize, kInfoNameSize);
    info->categoryTxt = Line("Category", panel, y -= 84, 50, kInfoLineSize, kSecondaryTextRole);
    info->descriptionTxt = Line("Description", panel, y -= 130, 170, kInfoDescriptionSize, kPrimaryTextRole);
    info->progressTxt = Line("Progress", panel, y -= 126, 50, kInfoLineSize, kAccentRole);

    // Measured up from the panel's lower edge, not from the lines above: the button's bottom is 50
    // over that edge, so taller texts can run into it.
    auto* close = RectTransform::Create(
        "Close", panel,
        RectDef{.anchoredPosition = {0, -top + 50 + kInfoCloseSize.y / 2}, .sizeDelta = kInfoCloseSize});
    ThemeImage(close->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
               kAccentRole);
    Button* closeButton = close->sceneObject()->AddComponent<Button>();
    Text* closeText = RectTransform::Create("Label", close, RectDef::Stretch())
                          ->sceneObject()
                          ->AddComponent<Text>(TextDef{.text = kInfoClose,
                                                       .fontSize = kInfoCloseTextSize,
                                                       .alignment = TextAnchor::MiddleCenter,
                                                       .raycastTarget = false});
    ThemeText(closeText, kAccentTextRole);

    auto* cross = RectTransform::Create("Cross", panel,
                                        RectDef{.anchorMin = {1, 1},
                                                .anchorMax = {1, 1},
                                                .anchoredPosition = {-70, -70},
                                                .sizeDelta = {kInfoCrossSize, kInfoCrossSize}});
    cross->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    Button* crossButton =
        cross->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    ThemeImage(RectTransform::Create("Icon", cross, RectDef{.sizeDelta = {kInfoCrossArt, kInfoCrossArt}})
                   ->sceneObject()
                   ->AddComponent<Image>(ImageDef{.sprite = "UI/Cross", .raycastTarget = false}),
               kSecondaryTextRole);

    for (Button* button : {dimButton, closeButton, crossButton}) CloseOnClick(button, info);
    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return info;
}

}  // namespace content
