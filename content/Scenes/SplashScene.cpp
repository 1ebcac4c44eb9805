/*
 * Assembles the launch scene in code: the sprites and the advert layer, then the camera and two
 * root canvases. The backdrop canvas belongs to the scene, while the loading canvas is marked to
 * survive the load and carries the SplashCanvasController. The builders hand that controller its
 * working parts through its fields: the holder, the fill image, the icon's rectangle and the
 * percentage text. Nothing here advances the progress; the code sets the starting state, with the
 * loading canvas at alpha 0 and its holder switched off.
 */
#include "content/Scenes/SplashScene.h"

#include "content/Scenes/SplashStyle.h"
#include "content/Sdk/AdvertLayerBuilder.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/ThemedLabel.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/Splash/SplashCanvasController.h"

namespace content {

using namespace engine;
using namespace SplashStyle;
using BoardStyle::kAccentRole;
using BoardStyle::kBackgroundRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using BoardStyle::kSecondaryTextRole;

namespace {

// A null parent makes the canvas a root object, so the loading canvas can outlive the scene while
// the backdrop does not. Both canvases share this reference size and scaler, which keeps their
// layouts in step.
RectTransform* UiCanvas(const char* name, int sortingOrder) {
    auto* canvas = RectTransform::Create(name, nullptr);
    canvas->sceneObject()->AddComponent<Canvas>(CanvasDef{
        .referenceResolution = {1080, 1920}, .matchWidthOrHeight = 0, .sortingOrder = sortingOrder});
    canvas->sceneObject()->AddComponent<ScaleScreenController>();
    return canvas;
}

Image* Picture(const char* name, Transform* parent, RectDef rect, const char* sprite) {
    return RectTransform::Create(name, parent, rect)
        ->sceneObject()
        ->AddComponent<Image>(ImageDef{.sprite = sprite, .preserveAspect = true, .raycastTarget = false});
}

void BuildBar(Transform* holder, SplashCanvasController* controller) {
    auto* bar =
        RectTransform::Create("Bar", holder, RectDef{.anchoredPosition = {0, kBarY}, .sizeDelta = kBarSize});
    ThemeImage(bar->sceneObject()->AddComponent<Image>(
                   ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false}),
               kPanelRole);
    // An inset of 12 on each side leaves a fill area of 816 x 40 inside the 840 x 64 bar.
    auto* fillRect =
        RectTransform::Create("Fill", bar, RectDef::Stretch(kFillInset, kFillInset, kFillInset, kFillInset));
    // The Filled type draws a fraction of the picture and leaves the rectangle at its full width,
    // so the icon can be placed against a fixed 816: at progress 0.25 its x is 204.
    Image* fill = fillRect->sceneObject()->AddComponent<Image>(ImageDef{.type = ImageType::Filled,
                                                                        .fillMethod = FillMethod::Horizontal,
                                                                        .fillAmount = 0,
                                                                        .raycastTarget = false});
    ThemeImage(fill, kAccentRole);
    controller->imgLoadingFill = fill;
    // The icon's x is the fill's width times the progress, from the fill's left edge.
    auto* icon = Picture("Icon", fillRect,
                         RectDef{.anchorMin = {0, 0.5f},
                                 .anchorMax = {0, 0.5f},
                                 .sizeDelta = {kBarIconSize, kBarIconSize}},
                         kBarIcon)
                     ->rectTransform();
    controller->_iconRect = icon;
    // The text hangs from the holder, not the bar, so kPercentY is measured like kBarY. With
    // centres at -530 and -420, the text's top edge is at -490, 10 units clear of the icon, which
    // reaches down to -480.
    controller->percent = ThemedLabel(
        "Percent", holder, RectDef{.anchoredPosition = {0, kPercentY}, .sizeDelta = kPercentSize},
        {.text = SplashCanvasController::LoadingText(0), .fontSize = kPercentTextSize}, kSecondaryTextRole);
}

// The loading canvas: kept across the load, faded in by the controller and out after the handover.
void BuildLoadingCanvas() {
    // The scope stays open until the function returns, so the controller's fields, including those
    // set in BuildBar, are filled in while it is in force.
    ConstructionScope scope;
    auto* canvas = UiCanvas("SplashCanvas", kSortingOrder);
    SceneObject* root = canvas->sceneObject();
    SceneObject::DontDestroyOnLoad(root);
    root->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
    auto* controller = root->AddComponent<SplashCanvasController>();

    auto* holder = RectTransform::Create("LoadingHolder", canvas, RectDef::Stretch());
    // Hidden as a whole: the bar and labels are built under an inactive parent, and the controller
    // gets the holder so that it can switch it on.
    holder->sceneObject()->SetActive(false);
    controller->loadingHolder = holder->sceneObject();
    ThemeImage(holder->sceneObject()->AddComponent<Image>(ImageDef{}), kBackgroundRole);
    Picture("Logo", holder, RectDef{.anchoredPosition = {0, kLogoY}, .sizeDelta = {kLogoSize, kLogoSize}},
            kLogoIcon);
    ThemedLabel("Title", holder, RectDef{.anchoredPosition = {0, kTitleY}, .sizeDelta = kTitleSize},
                {.text = kTitle,
                 .font = "Fonts/Title",
                 .fontSize = kTitleMaxSize,
                 .bestFit = true,
                 .bestFitMinSize = kTitleMinSize,
                 .bestFitMaxSize = kTitleMaxSize},
                kPrimaryTextRole);
    ThemedLabel("Tagline", holder, RectDef{.anchoredPosition = {0, kTaglineY}, .sizeDelta = {960, 70}},
                {.text = kTagline, .fontSize = kTaglineSize}, kSecondaryTextRole);
    BuildBar(holder, controller);
}

}  // namespace

void BuildSplashScene() {
    RegisterUISprites();
    // The advert layer first: its manager starts analytics, and the consent flow asks at once.
    BuildAdvertLayer();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5});
    // The scene's own backdrop, under the loading canvas while that fades in; it goes with the scene.
    auto* backdrop = UiCanvas("Backdrop", kSortingOrder - 1);
    // Sorted at 9999, one below the loading canvas, and not a target for touches.
    ThemeImage(RectTransform::Create("Background", backdrop, RectDef::Stretch())
                   ->sceneObject()
                   ->AddComponent<Image>(ImageDef{.raycastTarget = false}),
               kBackgroundRole);
    BuildLoadingCanvas();
}

}  // namespace content
