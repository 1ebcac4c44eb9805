/*
 * Puts the icon back at its stored position before each swipe, because the target negates the
 * current x: 120 always leads to -120.
 */
#include "game/Scripts/Utils/Icons/IconSwipe.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void IconSwipe::Awake() {
    defaultPos = transform()->localPosition();
}

void IconSwipe::OnEnable() {
    transform()->SetLocalPosition(defaultPos);
    engine::Tweens::LocalMoveX(transform(), -transform()->localPosition().x, 1)
        .SetLoops(-1, engine::LoopType::Restart);
}

void IconSwipe::OnDisable() {
    engine::Tweens::KillAll(transform());
}
