/*
 * Zeroes the scale on each enable before starting the delayed tween, and kills that tween on
 * disable.
 */
#include "game/Scripts/Runtime/UI/Effects/UiDelayShow.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"

void UiDelayShow::OnEnable() {
    transform()->SetLocalScale({0, 0, 0});
    scale_ = engine::Tweens::Scale(transform(), 1.0f, scaleTime).SetEase(ease).SetDelay(delayDuration);
}

void UiDelayShow::OnDisable() {
    scale_.Kill();
}
