#include "content/Templates/ElementTemplates.h"

#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/Board/ElementEntity.h"
#include "game/Scripts/Runtime/UI/Board/TargetBubble.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::ElementCard;
using Tolvarin::Runtime::UI::ElementEntity;
using Tolvarin::Runtime::UI::TargetBubble;

namespace {

Image* AddImage(RectTransform* rt, ImageDef def) {
    return rt->sceneObject()->AddComponent<Image>(std::move(def));
}

SceneObject* BuildPiece(Transform* parent, const std::string& name) {
    RegisterUISprites();
    auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = kPieceSize});
    root->sceneObject()->AddComponent<FadeGroup>();

    auto* glow = RectTransform::Create("Light", root, RectDef{.sizeDelta = {kPieceGlowSize, kPieceGlowSize}});
    AddImage(glow, {.sprite = "UI/Glow", .color = kGlow, .raycastTarget = false});
    glow->sceneObject()->SetActive(false);

    auto* visual = RectTransform::Create("Visual", root, RectDef::Stretch());
    auto* tile = RectTransform::Create("Background", visual, RectDef::Stretch());
    float inset = kPieceSize.x * kPieceIconInset;
    auto* icon = RectTransform::Create("Icon", visual, RectDef::Stretch(inset, inset, inset, inset));

    auto* piece = root->sceneObject()->AddComponent<ElementEntity>();
    piece->visual = visual;
    piece->background = AddImage(tile, {.preserveAspect = true});
    piece->icon = AddImage(icon, {.preserveAspect = true, .raycastTarget = false});
    piece->lightFx = glow->sceneObject();
    piece->withBackground = true;
    return root->sceneObject();
}

SceneObject* BuildCard(Transform* parent, const std::string& name) {
    RegisterUISprites();
    auto* root = RectTransform::Create(name, parent, RectDef{.sizeDelta = kCardSize});
    Image* panel = AddImage(root, {.sprite = "UI/Rounded", .type = ImageType::Sliced});
    ThemeImage(panel, kPanelRole);

    // The tile keeps its square shape in whatever cell the card gets; the name sits below it.
    auto* tile = RectTransform::Create("Background", root,
                                       RectDef{.anchorMin = {0.08f, 0},
                                               .anchorMax = {0.92f, 1},
                                               .pivot = {0.5f, 1},
                                               .anchoredPosition = {0, -8},
                                               .sizeDelta = {0, -(kCardNameHeight + 14)}});
    auto* icon = RectTransform::Create("Icon", tile, RectDef::Stretch(18, 18, 18, 18));
    auto* label = RectTransform::Create("Name", root,
                                        RectDef{.anchorMin = {0, 0},
                                                .anchorMax = {1, 0},
                                                .pivot = {0.5f, 0},
                                                .anchoredPosition = {0, 6},
                                                .sizeDelta = {-10, kCardNameHeight}});

    auto* card = root->sceneObject()->AddComponent<ElementCard>();
    card->background = AddImage(tile, {.preserveAspect = true, .raycastTarget = false});
    card->icon = AddImage(icon, {.preserveAspect = true, .raycastTarget = false});
    Text* text = label->sceneObject()->AddComponent<Text>(TextDef{.font = kCardNameFont,
                                                                  .alignment = TextAnchor::MiddleCenter,
                                                                  .lineSpacing = 0.9f,
                                                                  .raycastTarget = false,
                                                                  .bestFit = true,
                                                                  .bestFitMinSize = kCardNameMinSize,
                                                                  .bestFitMaxSize = kCardNameMaxSize});
    ThemeText(text, kPrimaryTextRole);
    card->elementName = text;
    return root->sceneObject();
}

SceneObject* BuildPreviewIcon(Transform* parent, const std::string& name) {
    auto* rt =
        RectTransform::Create(name, parent, RectDef{.sizeDelta = {kPreviewIconSize, kPreviewIconSize}});
    AddImage(rt, {.preserveAspect = true, .raycastTarget = false});
    return rt->sceneObject();
}

}  // namespace

const Template& ElementPieceTemplate() {
    static const Template piece("ElementEntity", BuildPiece);
    return piece;
}

const Template& ElementCardTemplate() {
    static const Template card("ElementCard", BuildCard);
    return card;
}

const Template& PreviewIconTemplate() {
    static const Template icon("PreviewIcon", BuildPreviewIcon);
    return icon;
}

TargetBubble* BuildTargetBubble(Transform* parent) {
    RegisterUISprites();
    ConstructionScope scope;
    auto* rt =
        RectTransform::Create("TargetBubble", parent, RectDef{.sizeDelta = {kBubbleSize, kBubbleSize}});
    Image* ring = AddImage(rt, {.sprite = "UI/Ring", .raycastTarget = false});
    ThemeImage(ring, kAccentRole);
    auto* bubble = rt->sceneObject()->AddComponent<TargetBubble>();
    rt->SetLocalScale({0, 0, 0});
    rt->sceneObject()->SetActive(false);
    return bubble;
}

}  // namespace content
