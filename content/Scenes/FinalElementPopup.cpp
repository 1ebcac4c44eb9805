/*
 * Builds the whole popup in code and hands the finished parts to its handler. The full-screen dim
 * carries the one button, while the decor, the footer and the hand lie above it with fade groups
 * that let taps through to it. Those three are direct children of the root because
 * FadeAsParentGrows reads the parent's scale: as the root zooms on closing, they fade. Sprites are
 * registered before the pictures that name them, and the root is deactivated last.
 */
#include "content/Scenes/FinalElementPopup.h"

#include "content/Scenes/FadeAsParentGrows.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/StickerParts.h"
#include "content/Scenes/StickerSprites.h"
#include "content/Scenes/StickerStyle.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"
#include "game/Scripts/Runtime/UI/UIHandlers/NewFinalElementUIHandler.h"

namespace content {

using namespace engine;
using namespace StickerStyle;
using namespace StickerParts;
using BoardStyle::kAccentRole;
using BoardStyle::kAccentTextRole;
using MainSceneStyle::kOnDim;
using Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler;
using Tolvarin::Runtime::UI::UIHandlers::NewFinalElementUIHandler;

NewFinalElementUIHandler* BuildFinalElementPopup(Transform* parent, CollectionUIHandler* book) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterStickerSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("NewFinalElementUIHandler", parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* popup = root->sceneObject()->AddComponent<NewFinalElementUIHandler>();
    popup->collectionUIHandler = book;

    auto* dim = RectTransform::Create("Dim", root, RectDef::Stretch());
    dim->sceneObject()->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});
    // No transition, so a press does not change the look of the dim that covers the screen.
    Button* tap =
        dim->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});
    OnClick(tap, popup, &NewFinalElementUIHandler::TapToOpenBtnClick);

    // What pops in; it fades before the zoom of the close carries it past the screen's edges.
    auto* decor = Box("MiddleDecor", root, {0, 120}, {kFinalDecorSize * 1.6f, kFinalDecorSize * 1.9f});
    // This box is drawn over the dim, so with blocksRaycasts on it would swallow taps meant for
    // the button behind it.
    decor->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
    decor->sceneObject()->AddComponent<FadeAsParentGrows>();
    // Rays, star and badge overlap, so their order of creation is their depth: later siblings draw
    // on top. Positions are relative to the decor, which sits at 120, so an offset of 160 puts the
    // rays' centre 280 above the middle of the root.
    auto* rays = Box("Rays", decor, {0, 160}, {kFinalDecorSize * 1.6f, kFinalDecorSize * 1.6f});
    // Still: the software renderer draws a turning image this large with torn triangles.
    Picture(rays, ImageDef{.sprite = "UI/Rays", .color = MainSceneStyle::kRays, .preserveAspect = true});
    auto* star = Box("Star", decor, {0, 160}, {kFinalStarSize * 1.25f, kFinalStarSize * 1.25f});
    Picture(star, ImageDef{.sprite = "UI/Star", .color = kFinalStar, .preserveAspect = true});
    auto* badge = Box("Badge", decor, {0, 150}, {kFinalStarSize * 0.55f, kFinalStarSize * 0.55f});
    Picture(badge, ImageDef{.sprite = "UI/Dot"}, kAccentRole);
    // A child of the badge, so it stays centred on it; at 0.34 of the star size against the
    // badge's 0.55 it leaves a rim of accent colour.
    Picture(Box("Book", badge, {}, {kFinalStarSize * 0.34f, kFinalStarSize * 0.34f}),
            ImageDef{.sprite = "UI/Book", .preserveAspect = true}, kAccentTextRole);
    // Best fit may shrink the title from kFinalTitleSize down to 48 to keep it inside its 940 by
    // 110 box.
    Label("Title", decor, RectDef{.anchoredPosition = {0, -270}, .sizeDelta = {940, 110}},
          {.text = kFinalTitle,
           .font = MainSceneStyle::kTitleFont,
           .fontSize = kFinalTitleSize,
           .color = kOnDim,
           .alignment = TextAnchor::MiddleCenter,
           .bestFit = true,
           .bestFitMinSize = 48,
           .bestFitMaxSize = kFinalTitleSize},
          nullptr);
    Label("Line", decor, RectDef{.anchoredPosition = {0, -370}, .sizeDelta = {940, 70}},
          {.text = kFinalLine,
           .fontSize = kFinalLineSize,
           .color = kOnDim,
           .alignment = TextAnchor::MiddleCenter},
          nullptr);
    popup->middleDecor = decor;

    auto* footer = Box("TapToOpen", root, {0, -560}, {940, 70});
    footer->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
    footer->sceneObject()->AddComponent<FadeAsParentGrows>();
    Label("Text", footer, RectDef::Stretch(),
          {.text = kTapToOpen,
           .fontSize = kTapToOpenSize,
           .color = kOnDim,
           .alignment = TextAnchor::MiddleCenter},
          nullptr);
    // Shared by the box and the bobbing so that both use one rest position, 90 units above the
    // footer's centre.
    const Vec2 handAt{300, -470};
    auto* hand = Box("Hand", root, handAt, {MainSceneStyle::kHandSize, MainSceneStyle::kHandSize});
    Picture(hand, ImageDef{.sprite = "UI/Hand", .preserveAspect = true}, kAccentRole);
    hand->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.blocksRaycasts = false});
    hand->sceneObject()->AddComponent<FadeAsParentGrows>();
    Bob(hand, handAt, 26, 0.9f);
    // Hidden at build time; the handler gets the object itself, so it can switch the hand on.
    hand->sceneObject()->SetActive(false);
    popup->hand = hand->sceneObject();

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return popup;
}

}  // namespace content
