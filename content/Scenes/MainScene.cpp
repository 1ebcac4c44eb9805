/*
 * Assembles the main scene in code: services and camera first, then one canvas with the header,
 * tray, board, popups and overlays, and then the MainSceneUIController that joins them. Order
 * matters twice over. Children of the canvas draw in the order they are built, so a later one lies
 * over an earlier one, and several builders take what earlier ones returned. Links that would run
 * in a circle, or that need the controller, are filled in once both ends exist.
 */
#include "content/Scenes/MainScene.h"

#include "content/Scenes/BoardDragThreshold.h"
#include "content/Scenes/BoardEmptyHint.h"
#include "content/Scenes/BoardKeepInside.h"
#include "content/Scenes/DebugPanel.h"
#include "content/Scenes/DiscoveredCounter.h"
#include "content/Scenes/GiftboxPopup.h"
#include "content/Scenes/HiddenElementsScreen.h"
#include "content/Scenes/HintPopup.h"
#include "content/Scenes/InfoPopup.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/MissionPopup.h"
#include "content/Scenes/NoInternetPanel.h"
#include "content/Scenes/RatePopup.h"
#include "content/Scenes/RevealPopup.h"
#include "content/Scenes/SettingsPopup.h"
#include "content/Scenes/StickerScreens.h"
#include "content/Scenes/TeaBreakPopup.h"
#include "content/Scenes/TutorialLayer.h"
#include "content/Sdk/AdvertLayerBuilder.h"
#include "content/Services/GlobalServicesStarter.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ElementTemplates.h"
#include "content/Templates/ListTemplates.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/play/PlayHooks.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/PlayTimeHandler.h"
#include "game/Scripts/Runtime/UI/AdsBreak/AdsBreakController.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidArea.h"
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"
#include "game/Scripts/Runtime/UI/Board/GameScroll.h"
#include "game/Scripts/Runtime/UI/Board/MainSceneUIController.h"
#include "game/Scripts/Runtime/UI/Board/MergeResultFX.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"
#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"
#include "game/Scripts/Runtime/UI/Buttons/HintButton.h"
#include "game/Scripts/Runtime/UI/Commands/CommandHandler.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/HintUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/TeaBreakUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"
#include "game/Scripts/Utils/FpsCounter.h"
#include "game/Scripts/Utils/Splash/DirectOpenRemoteWait.h"

namespace content {

using namespace engine;
using namespace MainSceneStyle;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::ChildPopupHandler;
using Tolvarin::Runtime::UI::CommandHandler;
using Tolvarin::Runtime::UI::MainSceneUIController;
using Tolvarin::Runtime::UI::MergeResultFX;
using Tolvarin::Runtime::UI::AvoidElement::AvoidArea;
using Tolvarin::Runtime::UI::AvoidElement::AvoidAreaHandler;

namespace {

// Raycasts are forced off whatever the caller's def says, so a label can't take a press or drag
// meant for what lies behind it. The colour comes from the theme role, not from def.
Text* Label(const char* name, Transform* parent, const RectDef& rect, TextDef def, const char* role) {
    def.raycastTarget = false;
    Text* text = RectTransform::Create(name, parent, rect)->sceneObject()->AddComponent<Text>(std::move(def));
    ThemeText(text, role);
    return text;
}

// A strip as wide as its parent, hung from the parent's upper edge: with the pivot at the top, y
// is where the strip's own top goes, negative for down. In the header, {-60, 100} covers 60 to 160
// below the edge and {-164, 56} covers 164 to 220, so title and counter stay 4 apart.
RectDef TopStrip(float y, float height) {
    return {.anchorMin = {0, 1},
            .anchorMax = {1, 1},
            .pivot = {0.5f, 1},
            .anchoredPosition = {0, y},
            .sizeDelta = {0, height}};
}

void BuildHeader(RectTransform* canvas) {
    auto* header = RectTransform::Create("Header", canvas,
                                         RectDef{.anchorMin = {0, 1},
                                                 .anchorMax = {1, 1},
                                                 .pivot = {0.5f, 1},
                                                 .sizeDelta = {-2 * (kMargin + 24), kHeaderHeight}});
    Label("Title", header, TopStrip(-60, 100),
          {.text = kTitle, .fontSize = kTitleSize, .alignment = TextAnchor::MiddleLeft}, kPrimaryTextRole);
    Text* count = Label("Discovered", header, TopStrip(-164, 56),
                        {.fontSize = kCounterSize, .alignment = TextAnchor::MiddleLeft}, kSecondaryTextRole);
    // The counter's text starts empty; this component is given the label to write into.
    header->sceneObject()->AddComponent<DiscoveredCounter>()->label = count;
    // Where the hint, sticker-book and settings buttons go.
    RectTransform::Create("HudButtons", header,
                          RectDef{.anchorMin = {1, 1},
                                  .anchorMax = {1, 1},
                                  .pivot = {1, 1},
                                  .anchoredPosition = {0, -50},
                                  .sizeDelta = kHudButtonsSize});
}

// The tray of discovered cards. The list's scroll view decides per drag between scrolling and letting
// the board pull a card; the recycling list takes it as its scroll view when it wakes.
Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle* BuildTray(RectTransform* canvas) {
    // The strip height passed here is also part of the board's lower limit in BuildBoard, so tray
    // and board have to use the same one.
    auto* list = BuildCardTray(canvas, kBannerStripHeight);
    list->sceneObject()->AddComponent<GameScroll>();
    return list;
}

RectTransform* BuildBoard(RectTransform* canvas) {
    // The board stretches with the canvas, less a fixed band at the top and bottom. Its size
    // shrinks by both bands and its centre moves by half their difference. With bands of 300 and
    // 500 on a canvas 1920 high, it would be 1120 tall and centred at +100, spanning -460 to 660:
    // 500 above the bottom and 300 below the top. The lower band counts two margins, one under the
    // tray and one over it.
    const float top = kHeaderHeight, bottom = kBannerStripHeight + kTrayHeight + 2 * kMargin;
    auto* board = RectTransform::Create("Board", canvas,
                                        RectDef{.anchorMin = {0, 0},
                                                .anchorMax = {1, 1},
                                                .anchoredPosition = {0, (bottom - top) / 2},
                                                .sizeDelta = {-2 * kMargin, -(top + bottom)}});
    board->sceneObject()->AddComponent<BoardKeepInside>();
    // Surface and frame are separate layers so that each has its own alpha, held by a FadeGroup
    // while the theme role colours the Image. Neither takes raycasts, so they don't get in the way
    // of dragging pieces.
    auto* surface = RectTransform::Create("Surface", board, RectDef::Stretch());
    surface->sceneObject()->AddComponent<FadeGroup>(
        FadeGroupDef{.alpha = kBoardSurfaceAlpha, .blocksRaycasts = false});
    ThemeImage(surface->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kPanelRole);
    auto* frame = RectTransform::Create("Frame", board, RectDef::Stretch());
    frame->sceneObject()->AddComponent<FadeGroup>(
        FadeGroupDef{.alpha = kBoardFrameAlpha, .blocksRaycasts = false});
    ThemeImage(frame->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Frame", .type = ImageType::Sliced, .raycastTarget = false}),
               kSecondaryTextRole);
    // BuildMainScene finds this object by its name to add BoardEmptyHint, since the controller
    // that component needs doesn't exist yet. A new name here must be changed there too.
    auto* hint = RectTransform::Create("EmptyHint", board, RectDef{.sizeDelta = {900, 160}});
    hint->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
    Label("Text", hint, RectDef::Stretch(),
          {.text = kEmptyBoardHint,
           .fontSize = kEmptyBoardHintSize,
           .alignment = TextAnchor::MiddleCenter,
           .lineSpacing = 1.2f},
          kSecondaryTextRole);
    return board;
}

// The round clear button in the board's lower-right corner; no piece may lie under it.
void BuildClearButton(RectTransform* board, MainSceneUIController* controller) {
    // The centre is half the button's size plus 36 in from the corner, so its edges stay 36 units
    // off the board's right and lower edges.
    auto* rt = RectTransform::Create(
        "ClearButton", board,
        RectDef{.anchorMin = {1, 0},
                .anchorMax = {1, 0},
                .anchoredPosition = {-36 - kClearButtonSize / 2, 36 + kClearButtonSize / 2},
                .sizeDelta = {kClearButtonSize, kClearButtonSize}});
    ThemeImage(rt->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot"}), kPanelRole);
    auto* button = rt->sceneObject()->AddComponent<Button>();
    // The Ref turns a press into nothing once the controller is gone.
    button->onClick.Subscribe([ref = Ref<MainSceneUIController>(controller)] {
        if (MainSceneUIController* owner = ref.Get()) owner->ClearBtnClick();
    });
    ThemeImage(
        RectTransform::Create(
            "Icon", rt, RectDef::Stretch(kClearIconInset, kClearIconInset, kClearIconInset, kClearIconInset))
            ->sceneObject()
            ->AddComponent<Image>(
                ImageDef{.sprite = "UI/Bin", .preserveAspect = true, .raycastTarget = false}),
        kSecondaryTextRole);
    rt->sceneObject()->AddComponent<AvoidArea>()->autoResigter = true;
}

}  // namespace

void BuildMainScene() {
    RegisterUISprites();
    RegisterMainSceneSprites();
    // Set-up first: the advert layer (analytics, remote config) when this is the first scene (after
    // the launch screen it already runs), with the launch's remote-config wait, then the run-wide
    // services.
    if (BuildAdvertLayerIfAbsent())
        SceneObject::Create("DirectOpenRemoteWait")->AddComponent<DirectOpenRemoteWait>();
    GlobalServicesStarter::Build();
    SceneObject::Create("PlayTimeHandler")->AddComponent<Tolvarin::Runtime::PlayTimeHandler>();
    SceneObject::Create("FpsCounter")->AddComponent<FpsCounter>();  // F3 shows it

    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = kCameraSize});
    cameraObject->AddComponent<FixCamSize>();
    cameraObject->AddComponent<BoardDragThreshold>();

    // The UI root: the canvas, with the popup registry, the avoid areas and the popup queue beside
    // the board.
    auto* canvas = RectTransform::Create("Canvas", nullptr);
    SceneObject* root = canvas->sceneObject();
    root->AddComponent<Canvas>(
        CanvasDef{.referenceResolution = kReference, .matchWidthOrHeight = kMatchWidthOrHeight});
    root->AddComponent<ScaleScreenController>();
    // Kept in a local for the open-popup counter registered at the end.
    auto* popups = root->AddComponent<ChildPopupHandler>();
    root->AddComponent<AvoidAreaHandler>();
    root->AddComponent<CommandHandler>();
    ThemeImage(RectTransform::Create("Background", canvas, RectDef::Stretch())
                   ->sceneObject()
                   ->AddComponent<Image>(ImageDef{.raycastTarget = false}),
               kBackgroundRole);

    BuildHeader(canvas);
    // Built after the background and header but before the tray and board, so it can darken the
    // first two while the others stay bright above it.
    SceneObject* tutorialDim = BuildTutorialDim(canvas);
    auto* list = BuildTray(canvas);
    // The board after the tray, so a card pulled out of the list is drawn above it.
    RectTransform* board = BuildBoard(canvas);
    // The ring is the board's: a halo behind the piece it marks, under the piece being dragged.
    auto* bubble = BuildTargetBubble(board);
    // Over the board, so the merge preview isn't hidden by pieces, and under the popups that
    // follow.
    auto* preview = RectTransform::Create("MergeResultFX", canvas, RectDef::Stretch());
    auto* fx = preview->sceneObject()->AddComponent<MergeResultFX>();
    fx->fxPref = PreviewIconTemplate();
    const StickerScreens stickers = BuildStickerScreens(canvas);
    RectTransform* tutorialGuides = BuildTutorialGuides(canvas);
    auto* missionBar = BuildMissionBar(canvas);
    // Built after the sticker screens, so a card opened from one of them appears on top of it.
    auto* info = BuildInfoPopup(canvas);
    auto* reveal = BuildRevealPopup(canvas);
    BuildHiddenElementsScreen(canvas, board);
    BuildMissionPopups(canvas, missionBar);
    auto* rate = BuildRatePopup(canvas);
    auto* hint = BuildHintPopup(canvas);
    auto* giftbox = BuildGiftboxPopup(canvas);
    // The tea break takes the gift box, so the gift box has to be built first.
    auto* teaBreak = BuildTeaBreakPopup(canvas, giftbox);
    // Looked up by the names BuildHeader gives its objects. Renaming either one breaks this path,
    // and nothing would show it at compile time.
    auto* hintButton = BuildHintButton(canvas->Find("Header/HudButtons"), hint);
    // One flyer serves two owners: BuildHintFlyer stores it in the hint popup and the result goes
    // to the gift box. It comes after both popups so that the hints fly over them.
    giftbox->receiveHintFX = BuildHintFlyer(canvas, hintButton, hint);
    BuildSettings(canvas);

    auto* controller = root->AddComponent<MainSceneUIController>();
    controller->mergeArea = board;
    controller->elementEntityPref = ElementPieceTemplate();
    // The same GameScroll that BuildTray put on the list's object; without that step there would
    // be none to find.
    controller->gameScroll = list->sceneObject()->GetComponent<GameScroll>();
    controller->targetBubble = bubble;
    controller->mergeResultFX = fx;
    controller->unlockedElementUIHandler = reveal;
    controller->elementInforUIHandler = info;
    // The sticker screens were built before the info popup and the controller, so their links to
    // both are made here.
    ConnectStickerScreens(stickers, info, controller);
    root->AddComponent<Tolvarin::Runtime::UI::AdsBreak::AdsBreakController>()->teaBreakUIHandler = teaBreak;
    // Takes the parts the tutorial works with, from the dim and guides built earlier to the hint
    // button's transform, so it has to follow them in this function.
    controller->tutorialWindow = BuildTutorial(
        canvas, {tutorialDim, tutorialGuides, board, list, reveal, giftbox, hint, hintButton->transform()});
    // Filled in afterwards because the two depend on each other: the tutorial needs the hint
    // button's transform, and the button needs the tutorial window.
    hintButton->tutorialWindow = controller->tutorialWindow;
    // The collection button may be absent from the sticker screens, hence the check; the scene
    // works on without the link.
    if (stickers.collectionButton) stickers.collectionButton->tutorialWindow = controller->tutorialWindow;
    controller->ratePopupController = rate;
    // Waits for the controller, whose ClearBtnClick it calls. As a late child of the board it
    // draws over the surface, the frame and the empty-board text.
    BuildClearButton(board, controller);
    board->Find("EmptyHint")->sceneObject()->AddComponent<BoardEmptyHint>()->board = controller;
    // Last under the canvas, so these two can show over the popups, the no-internet panel above
    // the debug panel.
    BuildDebugPanel(canvas);
    BuildNoInternetPanel(canvas);

    // PlayHooks is reached through a global accessor and can outlive this scene, so the counter
    // holds a Ref to the registry. Once the canvas is destroyed it reports 0 open popups instead
    // of reading a dead pointer; until then it gives the registry's own count.
    PlayHooks::Get().SetOpenPopupCounter([ref = Ref<ChildPopupHandler>(popups)] {
        const ChildPopupHandler* registry = ref.Get();
        return registry ? registry->GetChildCount() : 0;
    });
}

}  // namespace content
