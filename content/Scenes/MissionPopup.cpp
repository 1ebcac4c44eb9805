/*
 * Builds the mission bar and the three mission popup bodies, and wires them to the scripts that
 * run them. The bar comes first, because the popup builder takes its pointer and gives it to both
 * the handler and the visual on the canvas. The bodies share one holder under one dimmed root;
 * each is listed in the handler by its type, and its buttons call the handler's methods. Names and
 * icons are left empty here and are reached through the fields set on the bar and the handler.
 */
#include "content/Scenes/MissionPopup.h"

#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/EffectTemplates.h"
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
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Effects/UIElementToggler.h"
#include "game/Scripts/Runtime/UI/Mission/MissionBar.h"
#include "game/Scripts/Runtime/UI/Mission/MissionVisual.h"
#include "game/Scripts/Runtime/UI/UIHandlers/MissionUIHandler.h"
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using namespace PopupParts;
using Tolvarin::Runtime::UI::UIElementToggler;
using Tolvarin::Runtime::UI::Mission::MissionBar;
using Tolvarin::Runtime::UI::Mission::MissionVisual;
using Tolvarin::Runtime::UI::UIHandlers::MissionUIHandler;
using PopupType = MissionUIHandler::PopupType;

namespace {

// The bar: below the header, over the board's top edge.
constexpr Vec2 kBarSize{640, 150};
constexpr float kBarIconSize = 118;
// 12 units under the header, so the bar's top edge lies 262 units below the canvas's.
constexpr float kBarTop = MainSceneStyle::kHeaderHeight + 12;
// The bodies sit above the centre, clear of the bottom MREC (250 dp) that the offer and the failure
// ask for.
constexpr Vec2 kBodySize{860, 980};
// With a height of 980 the bodies reach from 820 above the canvas's centre to 160 below it. On the
// 1920 reference that leaves 140 units free at the top and 800 at the bottom.
constexpr float kBodyY = 330;
constexpr float kTargetIconSize = 300;
constexpr float kTitleSize = 64;
constexpr float kNameSize = 76;
constexpr float kNameMinSize = 48;
constexpr float kLineSize = 40;
constexpr Vec2 kButtonSize{460, 144};
// The button's lower edge stays 60 units above the body's: -490 + 60 + 72 puts its centre at -358.
constexpr float kButtonY = -kBodySize.y / 2 + 60 + kButtonSize.y / 2;

// One line of a body, with y counted from the body's centre. The default width of 740 leaves 60
// units free on each side.
RectDef Row(float y, float height, float width = kBodySize.x - 120) {
    return RectDef{.anchoredPosition = {0, y}, .sizeDelta = {width, height}};
}

}  // namespace

MissionBar* BuildMissionBar(RectTransform* canvas) {
    RegisterUISprites();
    // The toggler's target, one bar height above the canvas's top edge. The bar's pivot is its own
    // top edge, so with its pivot at this point its lower edge just touches the top of the screen.
    // Change the two together if the bar's height or pivot changes.
    auto* anchor = RectTransform::Create(
        "MissionBarHidden", canvas,
        RectDef{.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .anchoredPosition = {0, kBarSize.y}});
    auto* rt = RectTransform::Create("MissionBar", canvas,
                                     RectDef{.anchorMin = {0.5f, 1},
                                             .anchorMax = {0.5f, 1},
                                             .pivot = {0.5f, 1},
                                             .anchoredPosition = {0, -kBarTop},
                                             .sizeDelta = kBarSize});
    ThemeImage(rt->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kBackgroundRole);  // set off from the board's panel surface under it
    auto* bar = rt->sceneObject()->AddComponent<MissionBar>();
    rt->sceneObject()->AddComponent<UIElementToggler>()->target = anchor;
    Image* background = nullptr;
    // The icon's centre is at -320 + 16 + 59 = -245: 16 units from the left edge, the same gap
    // that a 118 plate leaves above and below in a bar 150 high. Asking for the plate also keeps
    // IconPlate from putting a theme colour on it.
    bar->icon =
        IconPlate("Target", rt, kBarIconSize, {-kBarSize.x / 2 + 16 + kBarIconSize / 2, 0}, &background);
    bar->iconBackground = background;
    // Both texts start at 16 + 118 + 20 = 154 and are 462 wide, which leaves 24 units at the right
    // end.
    const float textLeft = 16 + kBarIconSize + 20;
    // The name covers -2 to 58 around the bar's middle line and the timer -59 to -9, so the two
    // rows do not touch. A long name shrinks from 44 to 36 at the least.
    bar->elementName = Label("Name", rt,
                             RectDef{.anchorMin = {0, 0.5f},
                                     .anchorMax = {0, 0.5f},
                                     .pivot = {0, 0.5f},
                                     .anchoredPosition = {textLeft, 28},
                                     .sizeDelta = {kBarSize.x - textLeft - 24, 60}},
                             "", 44, kPrimaryTextRole, 36, MainSceneStyle::kTitleFont);
    // Label centres its text, so the alignment has to be changed after the call.
    bar->elementName->SetAlignment(TextAnchor::MiddleLeft);
    bar->timer = Label("Timer", rt,
                       RectDef{.anchorMin = {0, 0.5f},
                               .anchorMax = {0, 0.5f},
                               .pivot = {0, 0.5f},
                               .anchoredPosition = {textLeft, -34},
                               .sizeDelta = {kBarSize.x - textLeft - 24, 50}},
                       "", 42, kAccentRole);
    bar->timer->SetAlignment(TextAnchor::MiddleLeft);
    rt->sceneObject()->SetActive(false);
    return bar;
}

namespace {

// Makes the parts the three popups share: the panel, its entry in the handler's list and its
// title. The caller adds the rest to the returned body.
RectTransform* Body(MissionUIHandler* handler, RectTransform* root, const char* name, PopupType type,
                    const char* title) {
    // Each opening puts the body back at its parent's origin: the holder sets where that is.
    Transform* holder = root->Find("Bodies");
    // Made by the first of the three builders and found by name by the other two, so all the
    // bodies share one origin.
    if (!holder)
        holder = RectTransform::Create("Bodies", root,
                                       RectDef{.anchoredPosition = {0, kBodyY}, .sizeDelta = kBodySize});
    RectTransform* body = Panel(name, holder, kBodySize);
    // The list is how the handler gets from a popup type to its object, so a further popup needs a
    // type of its own here.
    handler->popupRefs.push_back({type, body->sceneObject()});
    Label("Title", body, Row(kBodySize.y / 2 - 100, 90), title, kTitleSize, kPrimaryTextRole, 44,
          MainSceneStyle::kTitleFont);
    return body;
}

void BuildOffer(MissionUIHandler* handler, RectTransform* root) {
    RectTransform* body = Body(handler, root, "NewMission", PopupType::NewMission, "New mission");
    // Fixed text: nothing here reads the mission's real length, so a change of that length has to
    // be made here as well. The same goes for the reward and the extra seconds in the other two
    // popups.
    Label("Goal", body, Row(kBodySize.y / 2 - 180, 60), "Discover it within 2 minutes", kLineSize,
          kSecondaryTextRole, 30);
    handler->iconTargetNewMission = IconPlate("Target", body, kTargetIconSize, {0, 80});
    handler->nameTargetNewMission = Label("Name", body, Row(-140, 100), "", kNameSize, kPrimaryTextRole,
                                          kNameMinSize, MainSceneStyle::kTitleFont);
    Button* accept = AccentButton("Accept", body, Row(kButtonY, kButtonSize.y, kButtonSize.x),
                                  "<b>Accept</b>", Call(handler, &MissionUIHandler::AcceptBtnClick));
    Button* close = CrossButton(body, Call(handler, &MissionUIHandler::CloseBtnNewMissionClick));
    handler->closeBtnNewMission = close->sceneObject();
    // The hand's centre is 20 units past the button's right end and 50 below its middle. It is 120
    // wide, so it covers the last 40 units of the button, but it takes no raycasts and taps there
    // still reach the button.
    auto* hand = PointingHand(body, {kButtonSize.x / 2 + 20, kButtonY - 50});
    handler->handNewMission = hand->sceneObject();
    (void)accept;
}

void BuildComplete(MissionUIHandler* handler, RectTransform* root) {
    RectTransform* body =
        Body(handler, root, "MissionComplete", PopupType::MissionComplete, "Mission complete!");
    // This body and the failure's get a PopupScale that shows when enabled; the offer's gets none
    // here.
    body->sceneObject()->AddComponent<PopupScale>()->showWhenEnabled = true;
    Image* background = nullptr;
    // The plate is asked for, so it gets no theme colour and goes to the handler along with the
    // icon. The offer's plate keeps the theme's background colour instead.
    handler->iconTargetComplete = IconPlate("Target", body, kTargetIconSize, {0, 110}, &background);
    handler->backgroundTargetComplete = background;
    handler->nameTargetComplete = Label("Name", body, Row(-110, 100), "", kNameSize, kPrimaryTextRole,
                                        kNameMinSize, MainSceneStyle::kTitleFont);
    Label("Reward", body, Row(-190, 60), "Your reward: 4 hints", kLineSize, kSecondaryTextRole, 30);
    Button* claim = AccentButton("Claim", body, Row(kButtonY, kButtonSize.y, kButtonSize.x), "<b>Claim</b>",
                                 Call(handler, &MissionUIHandler::ClaimBtnClick));
    handler->claimBtnComplete = claim->transform();
}

void BuildFailed(MissionUIHandler* handler, RectTransform* root) {
    RectTransform* body = Body(handler, root, "MissionFaild", PopupType::MissionFaild, "Time's up");
    body->sceneObject()->AddComponent<PopupScale>()->showWhenEnabled = true;
    Label("Text", body, Row(110, 260), "Watch a short video to see\nthe recipe and get 60 more seconds.", 44,
          kPrimaryTextRole);
    // Raised 150 units above the place the other popups use for their button, which leaves room
    // for the quiet refusal under it.
    AccentButton("Formula", body, Row(kButtonY + 150, kButtonSize.y, kButtonSize.x + 80),
                 "<b>Show the recipe</b>", Call(handler, &MissionUIHandler::FormulaBtnClick));
    // The quiet button and the cross both call CloseBtnFailedClick, so the two ways of refusing
    // cannot come to differ.
    QuietButton("GiveUp", body, Row(kButtonY - 10, kMinTouchTarget, 360), "No, thanks",
                Call(handler, &MissionUIHandler::CloseBtnFailedClick));
    CrossButton(body, Call(handler, &MissionUIHandler::CloseBtnFailedClick));
}

}  // namespace

// Needs the bar from BuildMissionBar. The header has to be on the canvas already too, because the
// flyer's goal is looked up by its path.
void BuildMissionPopups(RectTransform* canvas, MissionBar* bar) {
    RegisterUISprites();
    RegisterMainSceneSprites();

    auto* root = RectTransform::Create("MissionUIHandler", canvas, RectDef::Stretch());
    // This group spans the dim and the bodies together, while the dim's own group below lets the
    // handler fade the dim by itself.
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* handler = root->sceneObject()->AddComponent<MissionUIHandler>();
    FadeGroup* dim = nullptr;
    // Made before the bodies: later siblings are drawn on top, so the dim stays behind them.
    Dim(root, &dim);
    handler->dimedFadeGroup = dim;
    handler->missionBar = bar;
    BuildOffer(handler, root);
    BuildComplete(handler, root);
    BuildFailed(handler, root);
    MarkModalPopup(root->sceneObject());
    // Only the root is switched off. The bodies keep their own active state, so which of them
    // shows is settled through popupRefs.
    root->sceneObject()->SetActive(false);

    // The flyer outlives the popup's close, so it is the canvas's, drawn over the popup.
    auto* start =
        RectTransform::Create("MissionFlyerStart", canvas, RectDef{.anchoredPosition = {0, kBodyY}});
    // If the HUD buttons are not there yet, the flyer gets its start as its end too and has no way
    // to go.
    Transform* end = canvas->Find("Header/HudButtons");
    handler->receiveHintFX = BuildReceiveHintFX(canvas, start, end ? end : start);

    // Put on the canvas and not on the popup's root, which starts out inactive.
    auto* visual = canvas->sceneObject()->AddComponent<MissionVisual>();
    visual->missionUIHandler = handler;
    visual->missionBar = bar;
}

}  // namespace content
