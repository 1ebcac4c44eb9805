#include "engine/tween/TransformTweens.h"

#include "engine/tween/Tweens.h"

namespace engine::Tweens {

Tween Move(Transform* t, Vec3 end, float duration) {
    return To(t, &Transform::position, &Transform::SetPosition, end, duration);
}

Tween LocalMove(Transform* t, Vec3 end, float duration) {
    return To(t, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}

Tween LocalMoveX(Transform* t, float end, float duration) {
    return To(
        t, [](Transform& tr) { return tr.localPosition().x; },
        [](Transform& tr, float x) {
            Vec3 p = tr.localPosition();
            tr.SetLocalPosition({x, p.y, p.z});
        },
        end, duration);
}

Tween LocalMoveY(Transform* t, float end, float duration) {
    return To(
        t, [](Transform& tr) { return tr.localPosition().y; },
        [](Transform& tr, float y) {
            Vec3 p = tr.localPosition();
            tr.SetLocalPosition({p.x, y, p.z});
        },
        end, duration);
}

Tween Scale(Transform* t, Vec3 end, float duration) {
    return To(t, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}

Tween Scale(Transform* t, float end, float duration) {
    return Scale(t, Vec3{end, end, end}, duration);
}

Tween RotateZ(Transform* t, float endDegrees, float duration) {
    return To(t, &Transform::rotation, &Transform::SetRotation, endDegrees, duration);
}

Tween LocalRotateZ(Transform* t, float endDegrees, float duration) {
    return To(t, &Transform::localRotation, &Transform::SetLocalRotation, endDegrees, duration);
}

Tween PunchPosition(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, &Transform::localPosition, &Transform::SetLocalPosition, punch, duration, vibrato,
                 elasticity);
}

Tween PunchRotation(Transform* t, float punchDegrees, float duration, int vibrato, float elasticity) {
    return Punch(t, &Transform::localRotation, &Transform::SetLocalRotation, punchDegrees, duration, vibrato,
                 elasticity);
}

Tween PunchScale(Transform* t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Punch(t, &Transform::localScale, &Transform::SetLocalScale, punch, duration, vibrato, elasticity);
}

}  // namespace engine::Tweens
