/*
 * Kills the transform's motions on disable, so the next enable starts one pulse rather than
 * stacking a second.
 */
#include "game/Scripts/Utils/Icons/IconScale.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void IconScale::OnEnable() {
    transform()->SetLocalScale(beginScale);
    engine::Tweens::Scale(transform(), endScale, timeScale)
        .SetEase(ease)
        .SetLoops(loop, engine::LoopType::Yoyo);
}

void IconScale::OnDisable() {
    engine::Tweens::KillAll(transform());
}
