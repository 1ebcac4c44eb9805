/*
 * Builds the reveal as one hidden tree: a full-screen dim that is itself the continue button, and
 * over it a body holding rays, confetti, sheet, card, stamp, hint and hand. The body's Show
 * timeline drives the entrance by writing scales, alphas and a position straight into those parts,
 * and its named events go to the NewElementPopupEvent on the same object. The parts that change
 * per element are handed to UnlockedElementUIHandler at the end. Pictures and texts take no hits,
 * so a tap on them falls through to the dim. The helpers here share names with PopupParts, so that
 * namespace is used by qualified name.
 */
#include "content/Scenes/RevealPopup.h"

#include <algorithm>
#include <cmath>

#include "content/Scenes/FadeAsParentGrows.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/ThemedColor.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Popups/NewElementPopupEvent.h"
#include "game/Scripts/Runtime/UI/Popups/WriterEffect.h"
#include "game/Scripts/Runtime/UI/UIHandlers/UnlockedElementUIHandler.h"

namespace content {

using namespace engine;
using namespace MainSceneStyle;
using BoardStyle::kAccentRole;
using BoardStyle::kPanelRole;
using BoardStyle::kPrimaryTextRole;
using BoardStyle::kSecondaryTextRole;
using Tolvarin::Runtime::UI::NewElementPopupEvent;
using Tolvarin::Runtime::UI::UIHandlers::UnlockedElementUIHandler;

namespace {

// 0 before `from`, eased up to 1 at `to`.
float Phase(float t, float from, float to, Ease ease) {
    // The clamp limits the input, not the result, so an ease such as OutBack can still pass 1 on
    // its way. `from` and `to` must differ, or this divides by zero. With 0.05 and 0.5, t = 0.275
    // gives 0.5 before easing.
    return EaseValue(ease, std::clamp((t - from) / (to - from), 0.0f, 1.0f));
}

RectTransform* Box(const char* name, Transform* parent, Vec2 centre, Vec2 size) {
    return RectTransform::Create(name, parent, RectDef{.anchoredPosition = centre, .sizeDelta = size});
}

Text* Label(const char* name, Transform* parent, Vec2 centre, Vec2 size, TextDef def) {
    // Forced whatever the caller set, because a label that took hits would block the tap on the
    // dim behind it.
    def.raycastTarget = false;
    return Box(name, parent, centre, size)->sceneObject()->AddComponent<Text>(std::move(def));
}

Image* Picture(RectTransform* rt, ImageDef def) {
    def.raycastTarget = false;
    return rt->sceneObject()->AddComponent<Image>(std::move(def));
}

// A looping turn of `degreesPerSecond`, for as long as the object is on.
void Spin(RectTransform* rt, float degreesPerSecond) {
    // One full turn per loop: 14 degrees per second gives about 25.7 seconds. The clip ends at 360
    // degrees and restarts at 0, so no jump shows. A negative speed turns the other way with the
    // same period; zero would divide by zero.
    float period = 360 / std::fabs(degreesPerSecond);
    rt->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{
            .name = "Spin", .length = period, .loop = true, .tracks = {[rt, degreesPerSecond](float t) {
                                                                rt->SetLocalRotation(t * degreesPerSecond);
                                                            }}}},
        .defaultClip = "Spin"});
}

// One emitter per colour of kConfetti, each throwing a single burst of 14 pieces from the card's
// centre. The "UI/Dot" sprite has to be registered beforehand; if it fails to load, the emitters
// are still made, without a texture.
void Confetti(Transform* parent) {
    auto dot = Sprite::Load("UI/Dot");
    int seed = 1;
    // The seed counts up from 1, so the colours do not all fly along the same paths.
    for (Color colour : kConfetti) {
        auto* rt = Box("Confetti", parent, {0, kRevealCardY}, {10, 10});
        auto* burst = rt->sceneObject()->AddComponent<UIParticles>(
            UIParticlesDef{.texture = dot ? dot->texture() : nullptr,
                           .duration = 0.1f,
                           .burst = 14,
                           .lifetimeMin = 0.9f,
                           .lifetimeMax = 1.5f,
                           .speedMin = 500,
                           .speedMax = 1100,
                           .direction = 90,
                           .spread = 150,
                           .emitRadius = 60,
                           .sizeMin = 18,
                           .sizeMax = 30,
                           .endSize = 0.6f,
                           .gravity = {0, -1400},
                           .seed = static_cast<uint64_t>(seed++)});
        burst->SetColor(colour);
    }
}

}  // namespace

UnlockedElementUIHandler* BuildRevealPopup(Transform* parent) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    // Lives until the function returns, so it spans the whole build, including the wiring of the
    // handler and the two SetActive(false) calls.
    ConstructionScope scope;
    auto* root = RectTransform::Create("UnlockedElementUIHandler", parent, RectDef::Stretch());

    // The whole screen continues: the dim is the button.
    auto* dim = RectTransform::Create("TapToContinue", root, RectDef::Stretch());
    // Added first under the root, so the body lies over it. It takes the taps that nothing in the
    // body catches.
    dim->sceneObject()->AddComponent<Image>(ImageDef{.color = kDim});
    auto* tapToContinue =
        dim->sceneObject()->AddComponent<Button>(SelectableDef{.transition = SelectableTransition::None});

    // What pops in is grouped here, apart from the dim, so moving, scaling or fading the body
    // leaves the dim as it is.
    auto* bodyRect = Box("Body", root, {0, 110}, kRevealBodySize);
    auto* body = bodyRect->sceneObject()->AddComponent<FadeGroup>();

    auto* rays = Box("Rays", bodyRect, {0, kRevealCardY}, {kRaysSize, kRaysSize});
    Picture(rays, {.sprite = "UI/Rays", .color = kRays, .preserveAspect = true});
    Spin(rays, 14);
    // Starts at 0, as do the card's scale and the alphas of texts and hint. These match the Show
    // clip at t = 0, so nothing flashes at full size or strength before its first step.
    auto* raysGroup = rays->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
    Confetti(bodyRect);

    auto* sheet = Box("Sheet", bodyRect, {0, kSheetY}, kSheetSize);
    ThemeImage(Picture(sheet, {.sprite = "UI/Rounded", .type = ImageType::Sliced}), kPanelRole);
    // The popup zooms out as it closes; the wide sheet leaves before it reaches the screen's edges.
    sheet->sceneObject()->AddComponent<FadeGroup>();
    sheet->sceneObject()->AddComponent<FadeAsParentGrows>();
    // A group of their own, because the Show clip writes the texts' alpha while the sheet's group
    // serves the closing fade. The text boxes do not overlap: title 180 to 250, name 35 to 175,
    // description -265 to -5.
    auto* texts = RectTransform::Create("Texts", sheet, RectDef::Stretch());
    auto* textsGroup = texts->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
    ThemeText(
        Label("Title", texts, {0, 215}, {760, 70},
              {.text = kRevealTitle, .fontSize = kRevealTitleSize, .alignment = TextAnchor::MiddleCenter}),
        kAccentRole);
    // No text yet: the handler gets this label below. The name may shrink down to
    // kRevealNameMinSize, and Overflow keeps it from wrapping onto a second line.
    Text* name = Label("Name", texts, {0, 105}, {820, 140},
                       {.font = kTitleFont,
                        .alignment = TextAnchor::MiddleCenter,
                        .horizontalOverflow = HorizontalWrapMode::Overflow,
                        .bestFit = true,
                        .bestFitMinSize = kRevealNameMinSize,
                        .bestFitMaxSize = kRevealNameSize});
    ThemeText(name, kPrimaryTextRole);
    auto* descriptionRect = Box("Description", texts, {0, -135}, {760, 260});
    // Aligned to the top, so the first line stays in place while the typed text grows downwards.
    Text* description =
        descriptionRect->sceneObject()->AddComponent<Text>(TextDef{.fontSize = kRevealDescriptionSize,
                                                                   .alignment = TextAnchor::UpperCenter,
                                                                   .lineSpacing = 1.15f,
                                                                   .raycastTarget = false});
    ThemeText(description, kSecondaryTextRole);
    auto* writer = descriptionRect->sceneObject()->AddComponent<WriterEffect>();
    writer->effTime = kTypeSeconds;
    // Covers the description with a clear catcher. A tap here goes to tapToComplete instead of the
    // dim's tapToContinue, so the two can have different effects. It has to take hits, unlike the
    // text under it.
    auto* completeRect =
        RectTransform::Create("TapToCompleteDescription", descriptionRect, RectDef::Stretch());
    completeRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Clear()});
    auto* tapToComplete = completeRect->sceneObject()->AddComponent<Button>(
        SelectableDef{.transition = SelectableTransition::None});

    // Background and icon are made without sprites; both images are passed to the handler.
    auto* card = Box("Card", bodyRect, {0, kRevealCardY}, {kRevealCardSize, kRevealCardSize});
    Image* background = Picture(card, {.preserveAspect = true});
    // 14% off each side leaves the icon 72% of the card's width and height.
    float inset = kRevealCardSize * 0.14f;
    Image* icon = Picture(RectTransform::Create("Icon", card, RectDef::Stretch(inset, inset, inset, inset)),
                          {.preserveAspect = true});
    card->SetLocalScale({0, 0, 1});

    // Near the card's upper-right corner, which lies at 0.5 of the size both ways. The stamp is a
    // child of the body, not of the card, so it does not take on the card's scale; that is why
    // kRevealCardY is added by hand.
    auto* stamp = Box("Stamp", bodyRect, {kRevealCardSize * 0.46f, kRevealCardY + kRevealCardSize * 0.42f},
                      {kStampSize, kStampSize});
    Picture(stamp, {.sprite = "UI/Dot", .color = kStamp});
    Text* stampText = Label("Count", stamp, {0, 4}, {kStampSize, kStampSize},
                            {.fontSize = kStampTextSize,
                             .color = Color::White(),
                             .alignment = TextAnchor::MiddleCenter,
                             .horizontalOverflow = HorizontalWrapMode::Overflow});
    stamp->SetLocalRotation(-14);
    // It slams down from large when it shows.
    stamp->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{.name = "Slam", .length = 0.3f, .tracks = {[stamp](float t) {
                                                                   // Goes from 1.8 down to 1. OutBack passes its end
                                                                   // value, so the scale dips a little below 1 before
                                                                   // settling.
                                                                   float s =
                                                                       1.8f - 0.8f * Phase(t, 0, 0.3f,
                                                                                           Ease::OutBack);
                                                                   stamp->SetLocalScale({s, s, 1});
                                                               }}}},
        .defaultClip = "Slam"});
    // Off until the show reaches its stamp event, so that the slam plays then and not together
    // with the card.
    stamp->sceneObject()->SetActive(false);

    // Its centre is 90 units below the sheet's lower edge. It hangs on the body, so the sheet's
    // rise does not carry it along.
    auto* hint = RectTransform::Create(
        "TapHint", bodyRect,
        RectDef{.anchoredPosition = {0, kSheetY - kSheetSize.y / 2 - 90}, .sizeDelta = {820, 70}});
    auto* hintGroup = hint->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0});
    hint->sceneObject()->AddComponent<Text>(TextDef{.text = kTapToContinue,
                                                    .fontSize = kTapToContinueSize,
                                                    .color = kOnDim,
                                                    .alignment = TextAnchor::MiddleCenter,
                                                    .raycastTarget = false});

    // In the sheet's free lower corner, on the popup itself: it points at nothing behind it. Drawn
    // in the accent colour so it reads on the sheet in either theme.
    const Vec2 handAt{kHandX, kSheetY - kSheetSize.y / 2 + kHandFromSheetBottom};
    // Kept after the sheet and the card in the body, so it is drawn over them.
    auto* hand = Box("TapHand", bodyRect, handAt, {kHandSize, kHandSize});
    ThemeImage(Picture(hand, {.sprite = "UI/Hand", .preserveAspect = true}), kAccentRole);
    hand->sceneObject()->AddComponent<FadeGroup>();
    hand->sceneObject()->AddComponent<FadeAsParentGrows>();
    PopupParts::Bob(hand, 26, 0.9f);
    hand->sceneObject()->SetActive(false);

    // The show: rays and card pop in, then the texts; the events at their moments.
    auto* events = bodyRect->sceneObject()->AddComponent<NewElementPopupEvent>();
    events->stampMask = stamp->sceneObject();
    events->stampContent = stampText;
    events->tapHand = hand->sceneObject();
    // The parts overlap in time: rays 0 to 0.4, card 0.05 to 0.5, texts 0.2 to 0.55, hint from 0.8
    // to the end. kShowSeconds must therefore stay above 0.8. The captured raw pointers belong to
    // objects inside this body.
    bodyRect->sceneObject()->AddComponent<Timeline>(TimelineDef{
        .clips = {TimelineClip{
            .name = "Show",
            .length = kShowSeconds,
            .events = {{kSpeakAt, "OnPlaySound"}, {kStampAt, "OnShowStamp"}, {kHandAt, "OnShowTapHand"}},
            .tracks = {
                [card](float t) {
                    float s = Phase(t, 0.05f, 0.5f, Ease::OutBack);
                    card->SetLocalScale({s, s, 1});
                },
                [raysGroup](float t) { raysGroup->SetAlpha(Phase(t, 0, 0.4f, Ease::OutQuad)); },
                [textsGroup, sheet](float t) {
                    // One value drives both, so the sheet arrives just as its texts reach full
                    // strength. It starts 60 units low; at k = 0.5 it is 30 below kSheetY.
                    float k = Phase(t, 0.2f, 0.55f, Ease::OutCubic);
                    textsGroup->SetAlpha(k);
                    sheet->SetAnchoredPosition({0, kSheetY - 60 * (1 - k)});
                },
                [hintGroup](float t) { hintGroup->SetAlpha(Phase(t, 0.8f, kShowSeconds, Ease::Linear)); }}}},
        .defaultClip = "Show"});

    // Added last, when the parts it refers to exist. The description is handed over as the
    // WriterEffect, not as the Text, so it is typed out.
    auto* reveal = root->sceneObject()->AddComponent<UnlockedElementUIHandler>();
    reveal->popup = body;
    reveal->elementIcon = icon;
    reveal->elementBackground = background;
    reveal->elementName = name;
    reveal->description = writer;
    reveal->tapToContinue = tapToContinue;
    reveal->tapToCompleteDescription = tapToComplete;
    MarkModalPopup(root->sceneObject());
    // Body and root are switched off separately, so both must be on before anything of the body
    // shows. The body's own switch lets the show begin apart from the root.
    bodyRect->sceneObject()->SetActive(false);
    root->sceneObject()->SetActive(false);
    return reveal;
}

}  // namespace content
