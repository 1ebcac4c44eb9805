#include "game/Scripts/Utils/Detecter/PressDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void PressDetector::Start() {
    rect = sceneObject()->transformAs<engine::RectTransform>();
    // Any value other than Normal picks the sweet squash, as stored scenes may hold other numbers.
    downScale = scaleType == ScaleType::Normal ? normalDownScale : sweetDownScale;
}

void PressDetector::OnPointerDown(engine::PointerEventData&) {
    ScaleTo(downScale, timeScaleDown, engine::Tweens::DefaultEase());
}

void PressDetector::OnPointerUp(engine::PointerEventData&) {
    ScaleTo(engine::Vec3::One(), timeScaleUp, scaleUpEase);
}

void PressDetector::ScaleTo(engine::Vec3 target, float seconds, engine::Ease ease) {
    // A press that arrives before the first frame has no element to move yet.
    engine::Transform* element = rect.Get();
    if (!element) return;
    engine::Tweens::CompleteAll(element, false);
    engine::Tweens::Scale(element, target, seconds).SetEase(ease).SetUnscaled();
}
