/*
 * Both fades run through Fade, which animates the cover's alpha and records the end state when it
 * finishes. Callers can poll the state, which reads Fading in between.
 */
#include "game/Scripts/Utils/SceneTransition.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

void SceneTransition::Awake() {
    Group();
}

engine::FadeGroup* SceneTransition::Group() {
    // Also looked up here for a cover that is faded before it was ever active (no Awake yet).
    if (!fadeGroup_) fadeGroup_ = GetComponent<engine::FadeGroup>();
    if (!fadeGroup_ && !reportedMissingGroup_) {
        // The flag limits the error to one report, though the lookup is repeated on each call.
        reportedMissingGroup_ = true;
        engine::Log::Error("SceneTransition: cover '{}' has no FadeGroup; it switches without fading",
                           name());
    }
    return fadeGroup_.Get();
}

void SceneTransition::FadeIn(float fadeTime) {
    // Killing without completing also drops the old finish step, which after a FadeOut would
    // deactivate the cover now being shown.
    fade_.Kill();
    state = State::Fading;
    sceneObject()->SetActive(true);
    Fade(1, fadeTime, engine::Ease::InCubic, State::FadeIn);
}

void SceneTransition::FadeOut(float fadeTime) {
    fade_.Kill();
    state = State::Fading;
    Fade(0, fadeTime, engine::Ease::OutCubic, State::FadeOut);
}

void SceneTransition::Fade(float to, float fadeTime, engine::Ease ease, State end) {
    // The reference is checked on completion because the component may be gone by then.
    auto finish = [self = engine::Ref<SceneTransition>(this), end] {
        SceneTransition* cover = self.Get();
        if (!cover) return;
        cover->state = end;
        if (end == State::FadeOut) cover->sceneObject()->SetActive(false);
    };
    engine::FadeGroup* group = Group();
    if (!group) {
        // With no group to animate, the end state applies at once, within the caller's call.
        finish();
        return;
    }
    fade_ = engine::Tweens::To(group, &engine::FadeGroup::alpha, &engine::FadeGroup::SetAlpha, to, fadeTime)
                .SetEase(ease)
                .SetUnscaled()
                .OnComplete(finish);
}
