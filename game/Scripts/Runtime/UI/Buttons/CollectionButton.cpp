/*
 * Opens the sticker book on a tap and runs the burst as a loop of two halves. PlayFx sets the
 * particles' texture and place and activates them; their finish event, subscribed in Awake, puts
 * them back to rest and punches the button. Update works apart from this, setting the icon's pulse
 * each frame.
 */
#include "game/Scripts/Runtime/UI/Buttons/CollectionButton.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Tutorial/TutorialWindow.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CollectionUIHandler.h"

namespace Tolvarin::Runtime::UI::Buttons {

namespace {

constexpr engine::Vec3 kPunch{20, 20, 20};
constexpr float kPunchSeconds = 0.5f;

}  // namespace

void CollectionButton::Awake() {
    if (engine::UIParticles* particles = particleImage.Get())
        finishListener = particles->onFinished.Subscribe([this] { OnParticalFinish(); });
    ButtonAbstract::Awake();
}

void CollectionButton::Update() {
    const Tutorial::TutorialWindow* tutorial = tutorialWindow.Get();
    const bool pointedAt = tutorial && tutorial->PointsAt(transform());
    if (IconScale* pulse = iconScale.Get()) pulse->SetEnabled(!pointedAt);
}

void CollectionButton::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (UIHandlers::CollectionUIHandler* book = collectionUIHandler.Get()) book->ShowByBtn();
}

void CollectionButton::PlayFx(int id) {
    engine::UIParticles* particles = particleImage.Get();
    if (!particles) return;
    std::shared_ptr<DataAssets::ElementImage> icon = DataAssets::ElementsSO::Instance().GetIconById(id);
    // An id without an icon or sprite clears the texture, so the burst does not show the previous
    // element's.
    particles->SetTexture(icon && icon->sprite ? icon->sprite->texture() : nullptr);
    if (engine::Transform* centre = mergeCenter.Get())
        particles->transform()->SetPosition(centre->position());
    // No play call follows: the particles rest inactive, and activating them sets off the burst.
    // OnParticalFinish deactivates them so that the next PlayFx can do the same.
    particles->sceneObject()->SetActive(true);
}

void CollectionButton::OnParticalFinish() {
    if (engine::UIParticles* particles = particleImage.Get()) particles->sceneObject()->SetActive(false);
    engine::Tweens::PunchPosition(transform(), kPunch, kPunchSeconds, 10, 1);
}

}  // namespace Tolvarin::Runtime::UI::Buttons
