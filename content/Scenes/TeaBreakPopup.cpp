/*
 * Builds the tea-break popup from its dimmed root down to the countdown bar, fills in the
 * handler's links on the way and returns the handler with the popup switched off. The handler
 * reaches the bar through `cooldownFill`, so the fill image must stay a Filled one for its amount
 * to show.
 */
#include "content/Scenes/TeaBreakPopup.h"

#include "content/Scenes/HintStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/TeaBreakUIHandler.h"

namespace content {

using namespace engine;
using namespace HintStyle;
using namespace PopupParts;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::TeaBreakUIHandler;

TeaBreakUIHandler* BuildTeaBreakPopup(Transform* parent, OpenGiftboxUIHandler* giftbox) {
    RegisterUISprites();
    ConstructionScope scope;
    RectTransform* root = ModalRoot("TeaBreakUIHandler", parent);
    auto* popup = root->sceneObject()->AddComponent<TeaBreakUIHandler>();
    popup->openGiftboxUIHandler = giftbox;

    auto* panel = Box("Panel", root, {}, kTeaPanelSize);
    Picture(panel, {.sprite = "UI/Rounded", .type = ImageType::Sliced}, kPanelRole);
    const float top = kTeaPanelSize.y / 2;
    Label("Title", panel, {0, top - 110}, {760, 110},
          {.text = kTeaTitle, .fontSize = kTeaTitleSize, .alignment = TextAnchor::MiddleCenter},
          kPrimaryTextRole, 52);
    Label("Line", panel, {0, top - 240}, {760, 70},
          {.text = kTeaLine, .fontSize = kTeaLineSize, .alignment = TextAnchor::MiddleCenter},
          kSecondaryTextRole, 42);

    auto* track = Box("Bar", panel, {0, -top + 130}, kTeaBarSize);
    Picture(track, {}, kBackgroundRole);
    // As large as the track, so a full bar covers it completely and the track shows as the fill
    // shrinks.
    popup->cooldownFill =
        Picture(Box("Fill", track, {}, kTeaBarSize),
                {.type = ImageType::Filled, .fillMethod = FillMethod::Horizontal}, kAccentRole);

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return popup;
}

}  // namespace content
