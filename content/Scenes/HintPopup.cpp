/*
 * Builds three linked pieces of hint UI: the modal popup, the HUD button that opens it and the
 * flyer for received hints. The builders create and theme the objects, then store pointers to the
 * parts in HintUIHandler and HintButton, which run the behaviour. They go in a fixed order: the
 * popup first, then the button, which takes the popup, then the flyer, which takes both and fills
 * the popup's last two fields.
 */
#include "content/Scenes/HintPopup.h"

#include "content/Scenes/HintStyle.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/EffectTemplates.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Buttons/HintButton.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

namespace content {

using namespace engine;
using namespace HintStyle;
using namespace PopupParts;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::ReceiveHintFX;
using Tolvarin::Runtime::UI::Buttons::HintButton;
using Tolvarin::Runtime::UI::UIHandlers::HintUIHandler;

namespace {

// The subscription keeps a Ref instead of the raw pointer and asks it at each press, so a press
// that comes when the popup is gone finds null and does nothing.
void OnClick(Button* button, HintUIHandler* popup, void (HintUIHandler::*action)()) {
    button->onClick.Subscribe([ref = Ref<HintUIHandler>(popup), action] {
        if (HintUIHandler* p = ref.Get()) (p->*action)();
    });
}

// One offer row: what it gives and when on the left, its button on the right.
Button* OfferRow(const char* name, RectTransform* panel, float y, const char* buttonText, Text*& reward,
                 Text*& note) {
    auto* row = Box(name, panel, {0, y}, {kHintPanelSize.x - 80, kMinTouchTarget + 40});
    ThemeImage(row->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kBackgroundRole);
    // Offsets count from the centre of the 800-wide row. left is -360, so a 300-wide text centred
    // at left + 150 spans -360 to -60; right is 400 - 20 - 180 = 200, so the 360-wide button spans
    // 20 to 380, 80 clear of the texts.
    const float left = -(kHintPanelSize.x - 80) / 2 + 40;
    reward = Label("Reward", row, {left + 150, 22}, {300, 64},
                   {.fontSize = kOfferSize, .alignment = TextAnchor::MiddleLeft}, kPrimaryTextRole, 40);
    note = Label("Note", row, {left + 150, -30}, {300, 48},
                 {.fontSize = kOfferNoteSize, .alignment = TextAnchor::MiddleLeft}, kSecondaryTextRole, 36);
    const float right = (kHintPanelSize.x - 80) / 2 - 20 - kHintButtonWide.x / 2;
    return PillButton("Button", row, {right, 0}, kHintButtonWide, buttonText, kAccentRole, kAccentTextRole);
}

}  // namespace

HintUIHandler* BuildHintPopup(Transform* parent) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    ConstructionScope scope;
    RectTransform* root = ModalRoot("HintUIHandler", parent);
    auto* popup = root->sceneObject()->AddComponent<HintUIHandler>();

    // 860 tall and centred 330 above the middle, the panel spans -100 to 760. On a screen 1920
    // units high its lower edge is 860 above the bottom, 110 more than the 750 an advert may take.
    auto* panel = Box("Panel", root, {0, kHintPanelY}, kHintPanelSize);
    ThemeImage(panel->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
               kPanelRole);
    popup->popupScale = panel->sceneObject()->AddComponent<PopupScale>();
    // The y of the panel's upper edge, 430. What follows is placed down from it: the use button at
    // 130, the free offer at -70, the ad offer at -270.
    const float top = kHintPanelSize.y / 2;

    Label("Title", panel, {0, top - 80}, {600, 100},
          {.text = kHintTitle, .fontSize = kHintTitleSize, .alignment = TextAnchor::MiddleCenter},
          kPrimaryTextRole);
    popup->ownedTxt =
        Label("Owned", panel, {0, top - 170}, {600, 60},
              {.fontSize = kHintOwnedSize, .alignment = TextAnchor::MiddleCenter}, kSecondaryTextRole);
    popup->receiveFxStartPos = popup->ownedTxt->transform();

    // The use button, and over it the grey one while no hint is owned (it takes the press).
    const float useY = top - 300;
    Button* use =
        PillButton("UseButton", panel, {0, useY}, kUseButtonSize, kUseHint, kAccentRole, kAccentTextRole);
    OnClick(use, popup, &HintUIHandler::UseBtnClick);
    // Same place and size as the use button and created after it, since later siblings draw on top
    // and are hit first. It has an Image but no Button, so a press ends here without reaching
    // UseBtnClick.
    auto* gray = Box("GrayButton", panel, {0, useY}, kUseButtonSize);
    ThemeImage(
        gray->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced}),
        kBackgroundRole);
    Label("Label", gray, {}, {kUseButtonSize.x - 40, kUseButtonSize.y - 24},
          {.text = kNoHint, .fontSize = 42, .alignment = TextAnchor::MiddleCenter}, kSecondaryTextRole, 36);
    popup->hintGrayBtn = gray->sceneObject();

    Text* freeReward = nullptr;
    Text* freeNote = nullptr;
    Button* getFree = OfferRow("FreeOffer", panel, top - 500, kGetFree, freeReward, freeNote);
    popup->freeRewardTxt = freeReward;
    popup->freeDesTxt = freeNote;
    OnClick(getFree, popup, &HintUIHandler::GetFree);
    popup->getFreeBtn = getFree->sceneObject();
    // The running timer stands where the button is until it has run out.
    auto* mask =
        Box("TimerMask", getFree->transform()->parent(),
            getFree->sceneObject()->transformAs<RectTransform>()->anchoredPosition(), kHintButtonWide);
    // The mask is a later sibling of the button and takes its position and size, so it covers it
    // exactly even if the row layout changes. With raycasts off it hides the button without taking
    // the press.
    ThemeImage(mask->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kPanelRole);
    popup->timerTxt =
        Label("Timer", mask, {}, {kHintButtonWide.x - 40, kHintButtonWide.y - 24},
              {.fontSize = kTimerSize, .alignment = TextAnchor::MiddleCenter}, kPrimaryTextRole);
    popup->timerMask = mask->sceneObject();

    Text* adsReward = nullptr;
    Text* adsNote = nullptr;
    Button* watch = OfferRow("AdOffer", panel, top - 700, kWatchAd, adsReward, adsNote);
    popup->adsRewardTxt = adsReward;
    // Fixed text, so it is set here and not handed to the popup, unlike the free offer's note.
    adsNote->SetText(kWatchNote);
    OnClick(watch, popup, &HintUIHandler::GetByReward);

    // Anchored to the panel's upper-right corner: the centre sits at -144 / 2 - 8 = -80 both ways,
    // which leaves the square 8 units inside the edges.
    auto* cross =
        RectTransform::Create("Close", panel,
                              RectDef{.anchorMin = {1, 1},
                                      .anchorMax = {1, 1},
                                      .anchoredPosition = {-kCrossSize / 2 - 8, -kCrossSize / 2 - 8},
                                      .sizeDelta = {kCrossSize, kCrossSize}});
    // An invisible Image gives the Button an area to hit, 144 units wide around a cross of 56.
    // With nothing visible to tint, the transition is off.
    cross->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    Button* close =
        cross->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    Picture(Box("Icon", cross, {}, {kCrossArt, kCrossArt}), {.sprite = "UI/Cross"}, kSecondaryTextRole);
    OnClick(close, popup, &HintUIHandler::CloseBtnClick);
    popup->closeBtn = cross->sceneObject();

    MarkModalPopup(root->sceneObject());
    // Hidden once the fields for this tree are filled; receiveHintFX and receiveFxEndPos stay
    // unset until BuildHintFlyer runs.
    root->sceneObject()->SetActive(false);
    return popup;
}

HintButton* BuildHintButton(Transform* hud, HintUIHandler* popup) {
    RegisterUISprites();
    ConstructionScope scope;
    auto* rt = RectTransform::Create("HintButton", hud,
                                     RectDef{.anchorMin = {0, 0.5f},
                                             .anchorMax = {0, 0.5f},
                                             .anchoredPosition = {kHintButtonSize / 2, 0},
                                             .sizeDelta = {kHintButtonSize, kHintButtonSize}});
    ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot"}), kPanelRole);
    // No click is subscribed here: HintButton sits on the same object and holds the popup it
    // opens.
    rt->sceneObject()->AddComponent<Button>();
    auto* button = rt->sceneObject()->AddComponent<HintButton>();
    button->hintUIHandler = popup;
    // A shake every few seconds for as long as the free hints wait; the button enables it.
    auto* shake = rt->sceneObject()->AddComponent<Brasko::ShakeIcon>();
    shake->autoPlay = true;
    shake->loop = -1;
    shake->delay = kFreeHintShakeRest;
    shake->SetEnabled(false);
    button->shakeIcon = shake;

    auto* icon = Box("Icon", rt, {}, {kHintIconSize, kHintIconSize});
    Picture(icon, {.sprite = "UI/Hint", .color = kBulb, .preserveAspect = true});
    button->defaultIcon = icon->sceneObject();

    // Badge and bulb share the centre, so they must not show together. The badge starts hidden,
    // and HintButton holds both objects to swap them.
    auto* badge = Box("Free", rt, {}, kFreeBadgeSize);
    Picture(badge, {.sprite = "UI/Rounded", .type = ImageType::Sliced}, kAccentRole);
    Label("Label", badge, {}, kFreeBadgeSize,
          {.text = kFreeBadge, .fontSize = kFreeBadgeTextSize, .alignment = TextAnchor::MiddleCenter},
          kAccentTextRole, 36);
    badge->sceneObject()->SetActive(false);
    button->noti = badge->sceneObject();

    // From the button's centre, 72 - 36 + 6 = 42 both ways: the 72-unit badge spans 6 to 78 and
    // stands out 6 units past the button's upper and right edges.
    const float corner = kHintButtonSize / 2 - kCountBadgeSize / 2 + 6;
    auto* count = Box("Count", rt, {corner, corner}, {kCountBadgeSize, kCountBadgeSize});
    Picture(count, {.sprite = "UI/Dot"}, kAccentRole);
    button->hintAmountTxt =
        Label("Label", count, {}, {kCountBadgeSize, kCountBadgeSize},
              {.fontSize = kCountTextSize, .alignment = TextAnchor::MiddleCenter}, kAccentTextRole, 36);
    return button;
}

ReceiveHintFX* BuildHintFlyer(Transform* canvas, HintButton* button, HintUIHandler* popup) {
    auto* centre = RectTransform::Create("HintFlyerStart", canvas, RectDef{.sizeDelta = {0, 0}});
    ReceiveHintFX* flyer = BuildReceiveHintFX(canvas, centre, button->transform());
    // The popup shares this flyer but has its own ends: the start was set in BuildHintPopup, the
    // end is the hint button. The caller can hand the returned flyer to others too.
    popup->receiveHintFX = flyer;
    popup->receiveFxEndPos = button->transform();
    return flyer;
}

}  // namespace content
