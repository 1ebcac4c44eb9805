#pragma once
// Tween shortcuts for transforms. Each targets the transform (Tweens::KillAll(transform) stops it)
// and is killed once the transform's object is destroyed. Moves and rotations are absolute unless
// SetRelative; rotations are degrees about z, taken as given (no wrapping to the shorter way).

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace engine::Tweens {

Tween Move(Transform* transform, Vec3 end, float duration);  // world position
Tween LocalMove(Transform* transform, Vec3 end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);
Tween Scale(Transform* transform, Vec3 end, float duration);  // local scale
Tween Scale(Transform* transform, float end, float duration);
Tween RotateZ(Transform* transform, float endDegrees, float duration);  // world rotation
Tween LocalRotateZ(Transform* transform, float endDegrees, float duration);

// Punches shake the local position, rotation or scale towards `punch` and end exactly where they
// started. `vibrato`: swings per second; `elasticity` 0..1: how far the swings back pass the start.
Tween PunchPosition(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform* transform, float punchDegrees, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform* transform, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace engine::Tweens
