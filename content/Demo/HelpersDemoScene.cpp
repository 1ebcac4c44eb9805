/*
 * Lays out one column of rows, each showing helper components on widgets made for them. The
 * builder registers sprites, makes the camera, counter and canvas, then a 1080 by 1800 column;
 * each row function hangs its own Block at a fixed distance from the column's top. The builder
 * keeps no state afterwards: the components added here carry the behaviour.
 */
#include "content/Demo/HelpersDemoScene.h"

#include "content/Demo/DemoBuilders.h"
#include "content/Demo/DemoSprites.h"
#include "content/Demo/UIDemoStyle.h"
#include "content/Demo/WarpOnLayout.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectMask.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/ScrollView.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/Brasko/ShakeIcon.h"
#include "game/Scripts/Utils/FixCamSize.h"
#include "game/Scripts/Utils/FpsCounter.h"
#include "game/Scripts/Utils/Icons/IconScale.h"
#include "game/Scripts/Utils/Icons/IconSwipe.h"
#include "game/Scripts/Utils/ScrollView/ScrollViewSwipeHandler.h"
#include "game/Scripts/Utils/WarpText.h"

namespace content {
namespace {

using namespace engine;
using namespace UIDemoStyle;
using DemoBuilders::Label;
using DemoBuilders::Rounded;

// One colour per card. Changing the number of cards means changing this array, the loop bound and
// the 5 and 6 in the strip's width together.
constexpr Color kCards[] = {Color::Hex(0x4f8cff), Color::Hex(0x2e9e5b), Color::Hex(0xffd54f),
                            Color::Hex(0xe8463c), Color::Hex(0x9b6bff)};
constexpr float kCardWidth = 360, kCardGap = 40;

// Anchor and pivot both sit at the parent's top centre, so top is the distance down to the block's
// upper edge; it is negated because y grows upward. A top of 640 with a height of 420 covers 640
// to 1060.
RectTransform* Block(const char* name, Transform* parent, float top, Vec2 size) {
    return RectTransform::Create(name, parent,
                                 RectDef{.anchorMin = {0.5f, 1},
                                         .anchorMax = {0.5f, 1},
                                         .pivot = {0.5f, 1},
                                         .anchoredPosition = {0, -top},
                                         .sizeDelta = size});
}

void BentText(RectTransform* column) {
    auto* rt = Block("Warped", column, 260, {960, 260});
    Label("Text", rt, RectDef::Stretch(),
          {.text = "Letters that follow a curve",
           .fontSize = 64,
           .color = kHighlight,
           .alignment = TextAnchor::MiddleCenter});
    SceneObject* text = rt->Find("Text")->sceneObject();
    text->AddComponent<WarpText>()->CurveScale = 30;
    text->AddComponent<WarpOnLayout>();
}

// Five cards in a masked strip; a drag's end brings the card nearest the strip's middle onto it.
void SnappingStrip(RectTransform* column) {
    auto* view = Block("Strip", column, 640, {960, 420});
    // This panel keeps its raycast target and the cards below give theirs up, so a drag that
    // starts on a card reaches the object with the ScrollView and the swipe handler.
    Rounded(view, kTrack);
    view->sceneObject()->AddComponent<RectMask>();
    // 5 * 360 + 6 * 40 = 2040, with a gap on both sides of every card; against the 960 wide view
    // that leaves 1080 to scroll.
    const float width = 5 * kCardWidth + 6 * kCardGap;
    auto* content = RectTransform::Create(
        "Content", view,
        RectDef{
            .anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .sizeDelta = {width, 360}});
    for (int i = 0; i < 5; ++i) {
        // Centre of card i from the content's left edge: 220, 620, 1020, 1420, 1820. The last card
        // ends at 2000, which leaves the final gap of 40.
        const float x = kCardGap + kCardWidth / 2 + (kCardWidth + kCardGap) * static_cast<float>(i);
        auto* card = RectTransform::Create("Card", content,
                                           RectDef{.anchorMin = {0, 0.5f},
                                                   .anchorMax = {0, 0.5f},
                                                   .anchoredPosition = {x, 0},
                                                   .sizeDelta = {kCardWidth, 320}});
        Rounded(card, kCards[i], false);
    }
    // Parented to the view rather than the content, so the line stays put while the cards move.
    // The third card, at 1020, lies under it when the content is at 480 - 1020 = -540.
    auto* middle = RectTransform::Create("Middle", view, RectDef{.sizeDelta = {8, 380}});
    middle->sceneObject()->AddComponent<Image>(
        ImageDef{.color = Color::Hex(0xffffff, 0.5f), .raycastTarget = false});
    // With inertia off, the scroll view does not go on moving the content after release, while the
    // swipe handler snaps it.
    view->sceneObject()->AddComponent<ScrollView>(ScrollViewDef{
        .content = content, .vertical = false, .movementType = ScrollMovement::Clamped, .inertia = false});
    auto* swipe = view->sceneObject()->AddComponent<ScrollViewSwipeHandler>();
    swipe->contentRect = content;
    swipe->target = middle;
    Label("Hint", Block("StripHint", column, 1080, {1000, 80}), RectDef::Stretch(),
          {.text = "Drag the cards: the nearest snaps to the line",
           .fontSize = 40,
           .color = kTextMuted,
           .alignment = TextAnchor::MiddleCenter});
}

void Icons(RectTransform* column) {
    auto* row = Block("Icons", column, 1240, {960, 300});
    auto* shake = RectTransform::Create("Shake", row, RectDef::At({0.2f, 0.5f}, {220, 220}));
    shake->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "Demo/Badge", .preserveAspect = true});
    auto* shaking = shake->sceneObject()->AddComponent<Brasko::ShakeIcon>();
    shaking->autoPlay = true;
    shaking->loop = -1;
    shaking->delay = 1;
    auto* pulse = RectTransform::Create("Pulse", row, RectDef::At({0.5f, 0.5f}, {180, 180}));
    pulse->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Dot", .color = kAccent});
    auto* scale = pulse->sceneObject()->AddComponent<IconScale>();
    // At these two scales the 180 pixel dot measures 144 and 198.
    scale->beginScale = {0.8f, 0.8f, 1};
    scale->endScale = {1.1f, 1.1f, 1};
    auto* track = RectTransform::Create("Swipe", row, RectDef::At({0.8f, 0.5f}, {240, 200}));
    auto* hand =
        RectTransform::Create("Hand", track, RectDef{.anchoredPosition = {60, 0}, .sizeDelta = {120, 120}});
    hand->sceneObject()->AddComponent<Image>(ImageDef{.sprite = "UI/Hand", .color = kTextLight});
    hand->sceneObject()->AddComponent<IconSwipe>();
}

}  // namespace

void BuildHelpersDemoScene() {
    // The rows name their sprites as strings, such as "Demo/Badge" and "UI/Hand", so the
    // registrations come before any row is built.
    RegisterDemoSprites();
    RegisterUISprites();
    RegisterMainSceneSprites();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});
    cameraObject->AddComponent<FixCamSize>();
    SceneObject::Create("FpsCounter")->AddComponent<FpsCounter>();

    auto* canvasRect = RectTransform::Create("Canvas", nullptr);
    canvasRect->sceneObject()->AddComponent<Canvas>(CanvasDef{.referenceResolution = {1080, 1920}});
    canvasRect->sceneObject()->AddComponent<ScaleScreenController>();
    auto* column = RectTransform::Create("Column", canvasRect, RectDef{.sizeDelta = {1080, 1800}});
    Label("Title", Block("TitleRow", column, 90, {960, 120}), RectDef::Stretch(),
          {.text = "<b>Scene helpers</b>",
           .fontSize = 80,
           .color = kTextLight,
           .alignment = TextAnchor::MiddleCenter});
    // Rows measured from the column's top: title 90 to 210, warped text 260 to 520, strip 640 to
    // 1060, hint 1080 to 1160, icons 1240 to 1540. Nothing stacks them, so a row that grows means
    // moving those below by hand.
    BentText(column);
    SnappingStrip(column);
    Icons(column);
}

}  // namespace content
