/*
 * Builds the demo screen in a fixed 1080 x 1800 column, where Block places each row by its
 * distance from the column's top. Objects are made before the behaviours that need them: the
 * status label before the draggable badge, and the button, toggle and card before
 * UIDemoController, which goes on the canvas last and receives pointers to them. The button's
 * label and the drag status are created without text, because those components write it when they
 * wake.
 */
#include "content/Demo/UIDemoScene.h"
#include "content/Demo/DemoBuilders.h"

#include <string>

#include "content/Demo/DemoSprites.h"
#include "content/Demo/UIDemoController.h"
#include "content/Demo/UIDemoDraggable.h"
#include "content/Demo/UIDemoStyle.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"

namespace content {
namespace {

using namespace engine;

using namespace UIDemoStyle;

// Anchor and pivot both sit at the top centre, so top is the gap between the parent's upper edge
// and the block's, negated because y grows upwards. The button at 930 with height 160 ends at
// 1090, and the toggle row at 1160 leaves 70 between them.
RectTransform* Block(const char* name, Transform* parent, float top, Vec2 size, float x = 0) {
    return RectTransform::Create(name, parent,
                                 RectDef{.anchorMin = {0.5f, 1},
                                         .anchorMax = {0.5f, 1},
                                         .pivot = {0.5f, 1},
                                         .anchoredPosition = {x, -top},
                                         .sizeDelta = size});
}

using DemoBuilders::Label;
using DemoBuilders::Rounded;

}  // namespace

void BuildUIDemoScene() {
    // Registered first, because the images below ask for their sprites by name, such as
    // "Demo/Badge".
    RegisterDemoSprites();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(
        CanvasDef{.referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0});
    // The canvas follows the screen's width on tall screens and its height on wide ones, so the
    // whole column stays in view when the window is resized.
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();
    // Everything hangs from a column in the middle, so taller screens get even margins.
    auto* canvas = RectTransform::Create("Column", canvasRect, RectDef{.sizeDelta = {1080, 1800}});

    Label("Title", Block("TitleRow", canvas, 110, {960, 120}), RectDef::Stretch(),
          {.text = "<b>Canvas toolkit</b>",
           .fontSize = 80,
           .color = kTextLight,
           .alignment = TextAnchor::MiddleCenter});

    auto* image = Block("Image", canvas, 290, {360, 360});
    image->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "Demo/Badge", .preserveAspect = true});
    // The badge can be dragged; the row above the title says which drag events it got.
    Text* dragStatus = Label("Status", Block("DragRow", canvas, 10, {960, 80}), RectDef::Stretch(),
                             {.fontSize = 40, .color = kTextMuted, .alignment = TextAnchor::MiddleCenter});
    image->sceneObject()->AddComponent<UIDemoDraggable>(UIDemoDraggableDef{.status = dragStatus});

    // The markup holds its colour as text, so ffd54f has to be kept equal to kHighlight in the
    // style header by hand.
    Label("Label", Block("LabelRow", canvas, 700, {960, 170}), RectDef::Stretch(),
          {.text = "An image, a <color=#ffd54f>label</color>, a button,\na toggle and a <b>fade group</b>.",
           .fontSize = 50,
           .color = kTextMuted,
           .alignment = TextAnchor::MiddleCenter});

    auto* buttonRect = Block("Button", canvas, 930, {640, 160});
    Rounded(buttonRect, kAccent);
    auto* button = buttonRect->sceneObject()->AddComponent<Button>();
    Text* buttonLabel = Label("Label", buttonRect, RectDef::Stretch(),
                              {.fontSize = 56, .color = kTextLight, .alignment = TextAnchor::MiddleCenter});

    auto* toggleRow = Block("ToggleRow", canvas, 1160, {640, 120});
    // The box takes the left 120 units of the row and the label starts at 160, which leaves a gap
    // of 40.
    auto* boxRect = RectTransform::Create("Box", toggleRow, RectDef::At({0, 0.5f}, {120, 120}));
    Rounded(boxRect, kToggleBox);
    auto* checkRect = RectTransform::Create("Check", boxRect, RectDef::Stretch(14, 14, 14, 14));
    // The check is only a picture: it lets pointer input through to the box, which carries the
    // Toggle.
    auto* check = checkRect->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "Demo/Check", .color = kCheck, .raycastTarget = false});
    // UIDemoController reads this starting state when it wakes and applies it to the card, so "on"
    // here means a card at full alpha.
    auto* toggle =
        boxRect->sceneObject()->AddComponent<Toggle>(ToggleDef{.isOn = true, .checkGraphic = check});
    Label(
        "Label", toggleRow, RectDef::Stretch(160, 0, 0, 0),
        {.text = "Show the card", .fontSize = 52, .color = kTextLight, .alignment = TextAnchor::MiddleLeft});

    auto* cardRect = Block("Card", canvas, 1340, {900, 480});
    Rounded(cardRect, kCard);
    // The group sits on the card's root, so the track, ring and texts beneath it dim together with
    // the background.
    auto* card = cardRect->sceneObject()->AddComponent<FadeGroup>();
    auto* track = RectTransform::Create("Track", cardRect, RectDef::At({0, 0.5f}, {300, 300}, {60, 0}));
    track->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "Demo/Ring", .color = kTrack, .raycastTarget = false});
    // The ring lies exactly over the track and uses the same sprite, so 0.7 of the circle shows
    // the accent and the other 0.3 shows the track. The 70% label is plain text and has to follow
    // fillAmount by hand.
    auto* ring = RectTransform::Create("Ring", track, RectDef::Stretch());
    ring->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "Demo/Ring",
                                                      .color = kAccent,
                                                      .type = ImageType::Filled,
                                                      .fillMethod = FillMethod::Radial360,
                                                      .fillOrigin = 2,
                                                      .fillAmount = 0.7f,
                                                      .raycastTarget = false});
    Label("Percent", track, RectDef::Stretch(),
          {.text = "<b>70%</b>", .fontSize = 64, .color = kTextLight, .alignment = TextAnchor::MiddleCenter});
    // The track ends at 60 + 300 = 360, so the caption's left inset of 420 keeps 60 units clear of
    // it.
    Label("Caption", cardRect, RectDef::Stretch(420, 40, 50, 40),
          {.text = "This card is a fade group: the toggle dims it.",
           .fontSize = 46,
           .color = kTextLight,
           .alignment = TextAnchor::MiddleLeft});

    // fadeSeconds is left out, so the fade takes its default of 0.25 seconds.
    canvasRect->sceneObject()->AddComponent<UIDemoController>(
        UIDemoControllerDef{.button = button,
                            .buttonLabel = buttonLabel,
                            .toggle = toggle,
                            .card = card,
                            .dimmedAlpha = kDimmedAlpha});
}

}  // namespace content
