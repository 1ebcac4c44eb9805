/*
 * Flies a hint message from a start anchor to a target, then fades it out. Show resets the
 * message, cancels what an earlier call left running and starts the move, whose completion
 * launches Out_IE. The handle in out_ lets the next Show stop that routine.
 */
#include "game/Scripts/Runtime/UI/Effects/ReceiveHintFX.h"

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/effects/UITweens.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI {

void ReceiveHintFX::Awake() {
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void ReceiveHintFX::Show(int hintAmount, engine::Transform* start, engine::Transform* target, bool bonusFx) {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("sfx_reward_hint", 1.0f);
    if (!target) target = defaultEndPos.Get();
    if (!start) start = startPos.Get();
    engine::FadeGroup* group = canvasGroup.Get();
    if (!group) return;

    // Undoes what an earlier Out_IE left behind: alpha 0 and, after a bonus run, a hidden icon.
    group->SetAlpha(1);
    if (engine::Text* label = content.Get()) label->SetText(fmt::format(kMessageFormat, hintAmount));
    if (engine::SceneObject* icon = hintIcon.Get()) icon->SetActive(true);
    engine::Transform* flyer = group->transform();
    if (start) flyer->SetPosition(start->position());

    // The move runs on the transform and the fade on the group, so each is killed separately; a
    // leftover fade would dim the new message.
    engine::Tweens::KillAll(flyer);
    engine::Tweens::KillAll(group);
    StopRoutine(out_);
    if (!target) return;
    engine::Tweens::Move(flyer, target->position(), 0.75f)
        .SetEase(engine::Ease::OutBack)
        .OnComplete([self = engine::Ref<ReceiveHintFX>(this), bonusFx] {
            // The Ref lets the callback do nothing if this component is destroyed during the
            // flight.
            if (ReceiveHintFX* fx = self.Get()) fx->out_ = fx->StartRoutine(fx->Out_IE(bonusFx));
        });
}

engine::Routine ReceiveHintFX::Out_IE(bool bonusFx) {
    co_await Brasko::GameUtilities::GetWait(0.35f);
    if (engine::FadeGroup* group = canvasGroup.Get()) engine::Tweens::Fade(group, 0, 0.3f);
    if (!bonusFx) co_return;
    engine::SceneObject* icon = hintIcon.Get();
    if (icon) icon->SetActive(false);
    if (engine::UIParticles* burst = iconParticel.Get()) {
        if (icon) burst->transform()->SetPosition(icon->transform()->position());
        burst->Play();
    }
}

}  // namespace Tolvarin::Runtime::UI
