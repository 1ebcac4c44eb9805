#include "content/Templates/EffectTemplates.h"

#include "content/Templates/BoardStyle.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"

namespace content {

using namespace engine;
using namespace BoardStyle;
using Tolvarin::Runtime::UI::ReceiveHintFX;

namespace {

constexpr Color kBulb = Color::Hex(0xffd54f);

}  // namespace

ReceiveHintFX* BuildReceiveHintFX(Transform* parent, Transform* startAnchor, Transform* endAnchor) {
    RegisterUISprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("ReceiveHintFX", parent, RectDef{.sizeDelta = kFlyerSize});
    auto* group =
        root->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0, .blocksRaycasts = false});
    Image* pill = root->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Rounded", .type = ImageType::Sliced, .raycastTarget = false});
    ThemeImage(pill, kAccentRole);

    auto* labelRect = RectTransform::Create("Content", root, RectDef::Stretch(30, 0, kFlyerIconSize + 30, 0));
    Text* label = labelRect->sceneObject()->AddComponent<Text>(
        TextDef{.fontSize = kFlyerTextSize,
                .alignment = TextAnchor::MiddleCenter,
                .horizontalOverflow = HorizontalWrapMode::Overflow,
                .raycastTarget = false});
    ThemeText(label, kAccentTextRole);

    auto* icon = RectTransform::Create(
        "HintIcon", root,
        RectDef::At({1, 0.5f}, {kFlyerIconSize, kFlyerIconSize}, {-kFlyerIconSize / 2 - 22, 0}));
    icon->SetPivot({0.5f, 0.5f});
    icon->sceneObject()->AddComponent<Image>(
        ImageDef{.sprite = "UI/Hint", .color = kBulb, .preserveAspect = true, .raycastTarget = false});

    auto* burstRect = RectTransform::Create("IconParticle", parent, RectDef{.sizeDelta = {10, 10}});
    auto glow = Sprite::Load("UI/Glow");
    auto* burst = burstRect->sceneObject()->AddComponent<UIParticles>(
        UIParticlesDef{.texture = glow ? glow->texture() : nullptr,
                       .duration = 0.2f,
                       .burst = 26,
                       .lifetimeMin = 0.45f,
                       .lifetimeMax = 0.8f,
                       .speedMin = 260,
                       .speedMax = 620,
                       .sizeMin = 36,
                       .sizeMax = 64,
                       .gravity = {0, -500},
                       .playOnEnable = false});
    burst->SetColor(kBulb);

    auto* fx = root->sceneObject()->AddComponent<ReceiveHintFX>();
    fx->content = label;
    fx->hintIcon = icon->sceneObject();
    fx->canvasGroup = group;
    fx->startPos = startAnchor;
    fx->defaultEndPos = endAnchor;
    fx->iconParticel = burst;
    return fx;
}

}  // namespace content
