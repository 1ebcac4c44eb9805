/*
 * Each operation replaces the one motion held in `scaleTween_`, so a show and a hide started here
 * never pull on the scale together. The shows first set a fixed starting scale, while the hide
 * continues from wherever the panel is.
 */
#include "game/Scripts/Utils/PopupScale/PopupScale.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PopupScale::OnEnable() {
    if (showWhenEnabled) ScaleOut();
}

void PopupScale::ScaleOut() {
    scaleTween_.Kill();
    // Set before the delay begins, so the panel waits at half size.
    transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    scaleTween_ = engine::Tweens::Scale(transform(), 1.0f, scaleOutTime)
                      .SetEase(engine::Ease::OutBack)
                      .SetDelay(scaleOutDelay)
                      .SetUnscaled();
}

void PopupScale::SweetScaleOut() {
    scaleTween_.Kill();
    transform()->SetLocalScale(engine::Vec3::One());
    // The sequence is stored as a whole, so one Kill stops the squash and the spring back alike.
    scaleTween_ = engine::Tweens::NewSequence()
                      .Append(engine::Tweens::Scale(transform(), scaleOutLower, scaleOutLowerTime)
                                  .SetEase(engine::Ease::Linear))
                      .Append(engine::Tweens::Scale(transform(), engine::Vec3::One(), scaleOutHigherTime)
                                  .SetEase(engine::Ease::OutElastic))
                      .SetUnscaled()
                      .SetLink(sceneObject());
}

void PopupScale::ScaleIn() {
    scaleTween_.Kill();
    // InBack swells the panel slightly before it shrinks.
    scaleTween_ =
        engine::Tweens::Scale(transform(), 0.0f, scaleInTime).SetEase(engine::Ease::InBack).SetUnscaled();
}

void PopupScale::SweetScaleIn() {
    ScaleIn();
}
