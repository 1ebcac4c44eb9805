/*
 * Opens and closes a screen by tweening its group's alpha. Both directions share the one handle in
 * fade_, so at most one fade drives the group, and a screen without a group just switches on or
 * off.
 */
#include "game/Scripts/Utils/UIHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace {

engine::Tween FadeTo(engine::FadeGroup* group, float alpha, float seconds) {
    using engine::FadeGroup;
    return engine::Tweens::To(group, &FadeGroup::alpha, &FadeGroup::SetAlpha, alpha, seconds).SetUnscaled();
}

}  // namespace

engine::FadeGroup* UIHandler::FadeGroup() {
    // The lookup is repeated on each call while no group is found, so one added later is still
    // picked up; only the error is limited to once.
    if (!fadeGroup_) fadeGroup_ = GetComponent<engine::FadeGroup>();
    if (!fadeGroup_ && !reportedMissingGroup_) {
        reportedMissingGroup_ = true;
        engine::Log::Error("UIHandler: screen '{}' has no FadeGroup; it opens and closes without fading",
                           name());
    }
    return fadeGroup_.Get();
}

void UIHandler::TurnOn() {
    fade_.Kill();
    if (engine::FadeGroup* group = FadeGroup()) {
        // Set before activation, so the screen does not appear at its old opacity.
        group->SetAlpha(0);
        group->SetBlocksRaycasts(true);
        sceneObject()->SetActive(true);
        fade_ = FadeTo(group, 1, fadeInDur);
    } else {
        sceneObject()->SetActive(true);
    }
    StartRoutine(OnTurnOn());
}

void UIHandler::TurnOff() {
    fade_.Kill();
    engine::FadeGroup* group = FadeGroup();
    if (!group) {
        sceneObject()->SetActive(false);
        return;
    }
    group->SetBlocksRaycasts(false);
    fade_ = FadeTo(group, 0, fadeOutDur)
                .SetEase(engine::Ease::InOutSine)
                .OnComplete([self = engine::Ref<UIHandler>(this)] {
                    // The screen may be destroyed before the fade ends, so the callback holds a
                    // Ref and checks it.
                    UIHandler* screen = self.Get();
                    if (!screen) return;
                    if (engine::FadeGroup* g = screen->fadeGroup_.Get()) g->SetBlocksRaycasts(true);
                    screen->sceneObject()->SetActive(false);
                });
}
