/*
 * Builds the advert demo as one flat canvas: a title, a readiness line, two buttons and an outcome
 * line, from top to bottom. Sprites and the advert layer are set up before the widgets. The
 * controller sits on the canvas object and receives references to the widgets as they are created,
 * then drives them by itself.
 */
#include "content/Demo/AdDemoScene.h"

#include "content/Demo/AdDemoController.h"
#include "content/Demo/DemoBuilders.h"
#include "content/Demo/DemoSprites.h"
#include "content/Demo/UIDemoStyle.h"
#include "content/Sdk/AdvertLayerBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace content {

using namespace engine;
using namespace DemoBuilders;
using namespace UIDemoStyle;

namespace {

// The panel keeps its raycast target on while Label turns its own off, so a press on the text
// lands on the object that holds the Button.
Button* DemoButton(const char* name, Transform* parent, float y, const char* text) {
    auto* rect =
        RectTransform::Create(name, parent, RectDef{.anchoredPosition = {0, y}, .sizeDelta = {720, 170}});
    Rounded(rect, kAccent);
    auto* button = rect->sceneObject()->AddComponent<Button>();
    Label("Label", rect, RectDef::Stretch(),
          {.text = text, .fontSize = 60, .color = kTextLight, .alignment = TextAnchor::MiddleCenter});
    return button;
}

}  // namespace

void BuildAdDemoScene() {
    RegisterDemoSprites();
    BuildAdvertLayer();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5, .backgroundColor = kBackground});

    auto* canvas = RectTransform::Create("Canvas", nullptr);
    canvas->sceneObject()->AddComponent<Canvas>(CanvasDef{.referenceResolution = {1080, 1920}});
    Label("Title", canvas, RectDef{.anchoredPosition = {0, 640}, .sizeDelta = {960, 120}},
          {.text = "<b>Adverts</b>",
           .fontSize = 84,
           .color = kTextLight,
           .alignment = TextAnchor::MiddleCenter});
    // Added while its references are still empty, so they must be filled before Start runs: it
    // subscribes once and skips a button it cannot reach.
    auto* controller = canvas->sceneObject()->AddComponent<AdDemoController>();
    controller->readiness =
        Label("Readiness", canvas, RectDef{.anchoredPosition = {0, 460}, .sizeDelta = {1000, 80}},
              {.fontSize = 44, .color = kTextMuted, .alignment = TextAnchor::MiddleCenter});
    // Rows 240 apart with buttons 170 tall leave a gap of 70.
    controller->interstitialButton = DemoButton("Interstitial", canvas, 180, "Show interstitial");
    controller->rewardedButton = DemoButton("Rewarded", canvas, -60, "Show rewarded");
    controller->outcome =
        Label("Outcome", canvas, RectDef{.anchoredPosition = {0, -300}, .sizeDelta = {1000, 80}},
              {.fontSize = 48, .color = kTextLight, .alignment = TextAnchor::MiddleCenter});
}

}  // namespace content
