/*
 * Builds the whole scene in one pass: sprites and advert layer, camera, themed canvas, card, then
 * status lines. BuildAdvertCard creates the card's objects and hands them to the NativeAdsUI
 * through its public fields; the advert's own texts and pictures stay empty for the view to fill.
 * The parts whose taps count also get a collider from Clickable. The controller on the canvas
 * receives the view and the three labels, and keeps those labels current once the scene runs.
 */
#include "content/Demo/NativeAdDemoScene.h"

#include "content/Demo/NativeAdDemoController.h"
#include "content/Demo/NativeAdDemoStyle.h"
#include "content/Sdk/AdvertLayerBuilder.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/events/Collider2D.h"
#include "game/Scripts/Utils/Brasko/ScaleScreenController.h"
#include "game/Scripts/Utils/FixCamSize.h"
#include "game/VeskoSDK/Native/NativeAdsUI.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
namespace style = NativeAdDemoStyle;

namespace {

// A fixed-size rectangle hung from a corner of its parent, `offset` from it.
RectTransform* Place(const char* name, Transform* parent, Vec2 anchor, Vec2 size, Vec2 offset) {
    return RectTransform::Create(name, parent, RectDef::At(anchor, size, offset));
}

// The advert network tracks taps on a display object through its collider, laid over the object's
// rectangle (at least a touch target's size).
void Clickable(RectTransform* rt, Vec2 size) {
    const Vec2 hit{std::max(size.x, kMinTouchTarget), std::max(size.y, kMinTouchTarget)};
    auto* collider = rt->sceneObject()->AddComponent<BoxCollider2D>(hit);
    const Vec2 pivot = rt->pivot();
    // The offset leads from the pivot to the rectangle's middle: a pivot of (0, 1) with size 220 x
    // 220 gives (110, -110). It uses size, not hit, so an enlarged collider stays centred on what
    // is drawn.
    collider->SetOffset({(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y});
}

Text* Label(RectTransform* rt, TextDef def, const char* role) {
    // The definition is taken by value, so this can be forced off whatever the caller passed; a
    // label then does not catch pointer input meant for what lies beneath it.
    def.raycastTarget = false;
    Text* text = rt->sceneObject()->AddComponent<Text>(std::move(def));
    ThemeText(text, role);
    return text;
}

Image* Rounded(RectTransform* rt, const char* role) {
    Image* image = rt->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false});
    ThemeImage(image, role);
    return image;
}

Image* RawImage(RectTransform* rt) {
    // No theme role here, unlike Rounded: the picture comes from the advert and keeps its own
    // proportions inside the rectangle.
    return rt->sceneObject()->AddComponent<Image>(ImageDef{.preserveAspect = true, .raycastTarget = false});
}

// The advert's layout: icon and texts in the top row, the AdChoices logo in the top-right corner,
// the call to action as a wide button along the bottom.
void BuildAdvertCard(NativeAdsUI* view, RectTransform* card) {
    auto* content = RectTransform::Create("Content", card, RectDef::Stretch());
    Rounded(content, kPanelRole);
    view->_content = content->sceneObject();

    auto* icon = Place("Icon", content, {0, 1}, style::kIconSize, {style::kPadding, -style::kPadding});
    view->_icon = RawImage(icon);
    Clickable(icon, style::kIconSize);

    // Both offsets are negative because the logo hangs from the top-right corner: on the 960 wide
    // card it covers x 864 to 936.
    const Vec2 choicesAt{-style::kAdChoicesInset, -style::kAdChoicesInset};
    auto* choices = Place("AdChoices", content, {1, 1}, style::kAdChoicesSize, choicesAt);
    view->_adChoices = RawImage(choices);
    Clickable(choices, style::kAdChoicesSize);

    // A text width of 548 starting at 292 ends at 840, which leaves 24 units before the AdChoices
    // logo. The height of 136 appears again in the collider and in rowY below, so the three change
    // together.
    auto* headline =
        Place("Headline", content, {0, 1}, {style::kTextWidth, 136}, {style::kTextLeft, -style::kPadding});
    view->_adHeadline = Label(headline,
                              {.fontSize = 56,
                               .alignment = TextAnchor::UpperLeft,
                               .bestFit = true,
                               .bestFitMinSize = 40,
                               .bestFitMaxSize = 60},
                              kPrimaryTextRole);
    Clickable(headline, {style::kTextWidth, 136});

    // The row starts 20 below the headline: -40 - 136 - 20 = -196. With the badge's height of 52
    // it ends at -248, still above the icon's lower edge at -260.
    const float rowY = -style::kPadding - 136 - 20;
    auto* badge = Place("AdBadge", content, {0, 1}, style::kBadgeSize, {style::kTextLeft, rowY});
    Rounded(badge, kAccentRole);
    Label(RectTransform::Create("Label", badge, RectDef::Stretch()),
          {.text = style::kBadge, .fontSize = 36, .alignment = TextAnchor::MiddleCenter}, kAccentTextRole);

    // The advertiser takes what the badge leaves of the row: it starts at 292 + 84 + 18 = 394 and
    // is 960 - 394 - 40 = 526 wide.
    const float advertiserLeft = style::kTextLeft + style::kBadgeSize.x + 18;
    const Vec2 advertiserSize{style::kCardSize.x - advertiserLeft - style::kPadding, style::kBadgeSize.y};
    auto* advertiser = Place("Advertiser", content, {0, 1}, advertiserSize, {advertiserLeft, rowY});
    view->_adAdvertiser = Label(advertiser,
                                {.fontSize = 40,
                                 .alignment = TextAnchor::MiddleLeft,
                                 .horizontalOverflow = HorizontalWrapMode::Wrap,
                                 .bestFit = true,
                                 .bestFitMinSize = 36,
                                 .bestFitMaxSize = 42},
                                kSecondaryTextRole);
    Clickable(advertiser, advertiserSize);

    auto* button =
        Place("CallToActionButton", content, {0.5f, 0}, style::kCallToActionSize, {0, style::kPadding});
    Rounded(button, kAccentRole);
    // The view and the collider get this label, not the button's background, so it is made as
    // large as the button to let a tap anywhere on the button land on it.
    auto* callToAction = Place("CallToAction", button, {0.5f, 0.5f}, style::kCallToActionSize, {});
    view->_adCallToAction = Label(callToAction,
                                  {.fontSize = 56,
                                   .alignment = TextAnchor::MiddleCenter,
                                   .bestFit = true,
                                   .bestFitMinSize = 40,
                                   .bestFitMaxSize = 60},
                                  kAccentTextRole);
    Clickable(callToAction, style::kCallToActionSize);
}

// Best fit lets a long text, such as a failure with its error, shrink from 44 to 36 to stay within
// 960 x 70 units.
Text* StatusLine(const char* name, Transform* parent, float y, const char* text, const char* role) {
    auto* rt =
        RectTransform::Create(name, parent, RectDef{.anchoredPosition = {0, y}, .sizeDelta = {960, 70}});
    return Label(rt,
                 {.text = text,
                  .fontSize = 44,
                  .alignment = TextAnchor::MiddleCenter,
                  .bestFit = true,
                  .bestFitMinSize = 36,
                  .bestFitMaxSize = 44},
                 role);
}

}  // namespace

void BuildNativeAdDemoScene() {
    RegisterUISprites();
    BuildAdvertLayer();
    auto* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    cameraObject->AddComponent<Camera>(CameraDef{.orthographicSize = 5});
    cameraObject->AddComponent<FixCamSize>();

    auto* canvas = RectTransform::Create("Canvas", nullptr);
    canvas->sceneObject()->AddComponent<Canvas>(CanvasDef{.referenceResolution = {1080, 1920}});
    canvas->sceneObject()->AddComponent<ScaleScreenController>();
    ThemeImage(
        RectTransform::Create("Background", canvas, RectDef::Stretch())->sceneObject()->AddComponent<Image>(),
        kBackgroundRole);

    Label(RectTransform::Create("Title", canvas,
                                RectDef{.anchoredPosition = {0, 600}, .sizeDelta = {960, 110}}),
          {.text = style::kTitle, .fontSize = 80, .alignment = TextAnchor::MiddleCenter}, kPrimaryTextRole);
    Label(RectTransform::Create("Subtitle", canvas,
                                RectDef{.anchoredPosition = {0, 470}, .sizeDelta = {920, 120}}),
          {.text = style::kSubtitle, .fontSize = 40, .alignment = TextAnchor::MiddleCenter},
          kSecondaryTextRole);

    auto* card = RectTransform::Create(
        "NativeAd", canvas, RectDef{.anchoredPosition = style::kCardPosition, .sizeDelta = style::kCardSize});
    // The view has to exist before BuildAdvertCard runs, which writes into its fields.
    auto* view = card->sceneObject()->AddComponent<NativeAdsUI>();
    BuildAdvertCard(view, card);

    // The controller reads its view once, in Start, to subscribe, so these fields have to be
    // filled before Start runs.
    auto* controller = canvas->sceneObject()->AddComponent<NativeAdDemoController>();
    controller->view = view;
    controller->status = StatusLine("Status", canvas, -350, style::kLoading, kPrimaryTextRole);
    controller->impression = StatusLine("Impression", canvas, -450, style::kNoImpression, kSecondaryTextRole);
    controller->clicks =
        StatusLine("Clicks", canvas, -540, NativeAdDemoController::ClickText(0).c_str(), kSecondaryTextRole);
}

}  // namespace content
