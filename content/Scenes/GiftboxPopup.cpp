/*
 * Draws the gift's sprites from distance functions, builds the popup around them and hands its
 * parts to OpenGiftboxUIHandler. The box moves by a Timeline whose integer "State" picks the idle
 * or the unbox clip. Unbox ends with an event meant for GiftboxAnimListener, and the subscription
 * made here passes the listener's onUnboxGiftboxSuccess on to the popup. Sprites have to be
 * registered before the parts that name them, and Animate has to run before the timeline and the
 * listener are fetched from the box.
 */
#include "content/Scenes/GiftboxPopup.h"

#include <cmath>

#include "content/Scenes/HintStyle.h"
#include "content/Scenes/MainSceneSprites.h"
#include "content/Scenes/MainSceneStyle.h"
#include "content/Scenes/PopupParts.h"
#include "content/Templates/BoardStyle.h"
#include "content/Templates/ModalPopups.h"
#include "content/Templates/SpriteShapes.h"
#include "content/Templates/UISprites.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Timeline.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/effects/UIParticles.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Runtime/UI/Tutorial/GiftboxAnimListener.h"
#include "game/Scripts/Runtime/UI/UIHandlers/OpenGiftboxUIHandler.h"

namespace content {

using namespace engine;
using namespace HintStyle;
using namespace PopupParts;
using namespace SpriteShapes;
using BoardStyle::kAccentRole;
using BoardStyle::kAccentTextRole;
using Tolvarin::Runtime::UI::Tutorial::GiftboxAnimListener;
using Tolvarin::Runtime::UI::UIHandlers::OpenGiftboxUIHandler;

namespace {

// The box below its lid, and the lid with its bow; white shapes, tinted by their images.
void RegisterGiftSprites() {
    // The body's centre lies 0.2 of the sprite below the middle and its half height is 0.28, so it
    // spans from -0.48 to 0.08, about -123 to 20 on the 256 scale.
    PutOnce("UI/GiftBody", [] {
        const float s = 256;
        return ShapeSprite(256, [=](Vec2 p) {
            return Coverage(RoundedBoxDistance(p - Vec2{0, -s * 0.2f}, {s * 0.36f, s * 0.28f}, s * 0.04f));
        });
    });
    PutOnce("UI/GiftLid", [] {
        const float s = 256;
        return ShapeSprite(256, [=](Vec2 p) {
            float lid = RoundedBoxDistance(p - Vec2{0, s * 0.0f}, {s * 0.42f, s * 0.08f}, s * 0.04f);
            float left = (p - Vec2{-s * 0.12f, s * 0.17f}).Length() - s * 0.1f;
            float right = (p - Vec2{s * 0.12f, s * 0.17f}).Length() - s * 0.1f;
            // The smallest distance wins, which joins the three shapes into one. The bow's circles
            // reach down to 0.17 - 0.1 = 0.07, just under the lid's top at 0.08, so no gap shows
            // between them.
            return Coverage(std::min({lid, left, right}));
        });
    });
}

// Puts the lid's lower edge at about 0.1 - 0.08 * 1.04 = 0.017 of the gift's size, below the
// body's top at 0.08, so the two overlap at rest. The layout and both clips share it, so the lid
// does not jump when a clip starts.
constexpr float kLidRestY = kGiftSize * 0.1f;

// Idle: a gentle breath. Unbox: a shake that grows, then the lid flies off and the box pops; the
// clip's last moment tells the popup the box is open.
void Animate(RectTransform* box, RectTransform* lid) {
    auto* timeline = box->sceneObject()->AddComponent<Timeline>(TimelineDef{.defaultClip = "Idle"});
    timeline->AddClip(TimelineClip{
        .name = "Idle", .length = 1.6f, .loop = true, .tracks = {[box, lid](float t) {
                                                          // One sine period fills the clip's 1.6 seconds, so
                                                          // the loop has no jump. At t = 0.4 the sine is 1:
                                                          // the box is 1.03 wide and 1 / 1.03, about 0.97,
                                                          // high, which keeps its area the same.
                                                          float s = 1 + 0.03f * std::sin(t / 1.6f * 2 * kPi);
                                                          box->SetLocalScale({s, 1 / s, 1});
                                                          // The rotation and lid resets undo what Unbox leaves
                                                          // behind, a flown and tilted lid, so the box is
                                                          // whole again when Idle plays after it.
                                                          box->SetLocalRotation(0);
                                                          lid->SetAnchoredPosition({0, kLidRestY});
                                                          lid->SetLocalRotation(0);
                                                      }}});
    timeline->AddClip(TimelineClip{
        .name = "Unbox",
        .length = kUnboxSeconds,
        .events = {{kUnboxSeconds, GiftboxAnimListener::kUnboxEvent}},
        .tracks = {[box, lid](float t) {
            // The swing's limit rises with the phase, to 5 degrees at 0.25 seconds, and the angle
            // is held at 0 from 0.5 on, where the pop and the lid's flight begin.
            float shake = Phase(t, 0, 0.5f, Ease::Linear);
            box->SetLocalRotation(t < 0.5f ? 10 * shake * std::sin(t * 60) : 0);
            // Rises to 1.12 by 0.65 seconds and is back at 1 by 0.9, as the second phase takes
            // away what the first added.
            float pop = 1 + 0.12f * Phase(t, 0.5f, 0.65f, Ease::OutQuad) -
                        0.12f * Phase(t, 0.65f, 0.9f, Ease::InOutSine);
            box->SetLocalScale({pop, pop, 1});
            float fly = Phase(t, 0.5f, 1.0f, Ease::OutCubic);
            lid->SetAnchoredPosition({fly * kGiftSize * 0.5f, kLidRestY + fly * kGiftSize * 0.8f});
            lid->SetLocalRotation(-40 * fly);
        }}});
    // The states are keyed by the handler's own enum values, so the two stay in step if the enum
    // is renumbered.
    timeline->AddState("State", static_cast<int>(OpenGiftboxUIHandler::State::Idle), "Idle");
    timeline->AddState("State", static_cast<int>(OpenGiftboxUIHandler::State::Unbox), "Unbox");
    box->sceneObject()->AddComponent<GiftboxAnimListener>();
}

UIParticles* Confetti(Transform* parent) {
    auto dot = Sprite::Load("UI/Dot");
    auto* rt = Box("RewardFx", parent, {0, kGiftY}, {10, 10});
    // Gravity of 1500 stops a piece thrown straight up at 1300 after about 0.87 seconds, so the
    // longer-lived pieces also fall back.
    auto* burst =
        rt->sceneObject()->AddComponent<UIParticles>(UIParticlesDef{.texture = dot ? dot->texture() : nullptr,
                                                                    .duration = 0.1f,
                                                                    .burst = 60,
                                                                    .lifetimeMin = 0.8f,
                                                                    .lifetimeMax = 1.3f,
                                                                    .speedMin = 500,
                                                                    .speedMax = 1300,
                                                                    .direction = 90,
                                                                    .spread = 160,
                                                                    .emitRadius = 80,
                                                                    .sizeMin = 18,
                                                                    .sizeMax = 34,
                                                                    .endSize = 0.6f,
                                                                    .gravity = {0, -1500},
                                                                    .seed = 5});
    burst->SetColor(kGiftRibbon);
    rt->sceneObject()->SetActive(false);
    return burst;
}

}  // namespace

OpenGiftboxUIHandler* BuildGiftboxPopup(Transform* parent) {
    RegisterUISprites();
    RegisterMainSceneSprites();
    RegisterGiftSprites();
    ConstructionScope scope;
    auto* root = RectTransform::Create("OpenGiftboxUIHandler", parent, RectDef::Stretch());
    root->sceneObject()->AddComponent<FadeGroup>();
    auto* popup = root->sceneObject()->AddComponent<OpenGiftboxUIHandler>();
    auto* dim = RectTransform::Create("Dim", root, RectDef::Stretch());
    dim->sceneObject()->AddComponent<Image>(ImageDef{.color = MainSceneStyle::kDim});
    popup->dimed = dim->sceneObject()->AddComponent<FadeGroup>();

    auto* box = Box("Giftbox", root, {0, kGiftY}, {kGiftSize, kGiftSize});
    Picture(Box("Body", box, {}, {kGiftSize, kGiftSize}), {.sprite = "UI/GiftBody", .color = kGiftBody});
    Picture(Box("Ribbon", box, {0, -kGiftSize * 0.2f}, {kGiftSize * 0.12f, kGiftSize * 0.56f}),
            {.color = kGiftRibbon});
    auto* lid = Box("Lid", box, {0, kLidRestY}, {kGiftSize * 1.04f, kGiftSize * 1.04f});
    Picture(lid, {.sprite = "UI/GiftLid", .color = kGiftRibbon});
    Animate(box, lid);
    popup->giftbox = box->sceneObject()->GetComponent<Timeline>();
    // Captures a Ref and tests it before the call, so the event is dropped when the popup can no
    // longer be reached.
    box->sceneObject()->GetComponent<GiftboxAnimListener>()->onUnboxGiftboxSuccess.Subscribe(
        [ref = Ref<OpenGiftboxUIHandler>(popup)] {
            if (OpenGiftboxUIHandler* p = ref.Get()) p->OnOpenGiftboxSuccess();
        });

    popup->rewardDes = Box("Reward", root, {0, kGiftRewardY}, {900, 110})
                           ->sceneObject()
                           ->AddComponent<Text>(TextDef{.font = MainSceneStyle::kTitleFont,
                                                        .fontSize = kGiftRewardSize,
                                                        .color = MainSceneStyle::kOnDim,
                                                        .alignment = TextAnchor::MiddleCenter,
                                                        .raycastTarget = false});
    popup->rewardDes->SetBestFit(true, 44, kGiftRewardSize);
    popup->openGiftboxBtn = PillButton("OpenButton", root, {0, kGiftButtonY}, kGiftButtonSize, kOpenGift,
                                       kAccentRole, kAccentTextRole);
    // Takes the same place and size as the open button and comes after it, so it must start hidden
    // or it would cover that button.
    Button* end = PillButton("EndButton", root, {0, kGiftButtonY}, kGiftButtonSize, kCollectGift, kAccentRole,
                             kAccentTextRole);
    end->sceneObject()->SetActive(false);
    popup->endBtn = end;
    popup->rewardFx = Confetti(root);

    // Centred 20 units in from the open button's right edge and 90 below its middle.
    auto* hand =
        Box("Hand", root, {kGiftButtonSize.x / 2 - 20, kGiftButtonY - 90}, {kGiftHandSize, kGiftHandSize});
    Picture(hand, {.sprite = "UI/Hand", .preserveAspect = true}, kAccentRole);
    Bob(hand, 22, 0.9f);
    popup->hands.push_back(hand->sceneObject());

    MarkModalPopup(root->sceneObject());
    root->sceneObject()->SetActive(false);
    return popup;
}

}  // namespace content
