/*
 * Builds one tween sequence per shake and keeps its handle, so that a restart or a disable can end
 * it.
 */
#include "game/Scripts/Utils/Brasko/ShakeIcon.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace Brasko {

void ShakeIcon::PunchIcon() {
    // Two sequences running at once would both drive the same rotation and scale.
    sequence.Kill();
    sequence =
        engine::Tweens::NewSequence()
            .Append(engine::Tweens::PunchRotation(transform(), punchRotate.z, punchDuration, vib, elastic))
            .Join(engine::Tweens::PunchScale(transform(), punchScale, punchDuration, vib, elastic))
            .AppendInterval(initialPlayDelay)
            .SetUnscaled(unscaleTime)
            .SetLoops(loop == 0 ? 1 : loop)
            .PrependInterval(delay)
            .SetLink(sceneObject());
}

void ShakeIcon::StopShake() {
    sequence.Kill();
    // Killing can leave the icon mid-punch, hence the explicit reset.
    transform()->SetLocalRotation(0);
    transform()->SetLocalScale(engine::Vec3::One());
}

void ShakeIcon::OnEnable() {
    if (autoPlay) PunchIcon();
}

void ShakeIcon::OnDisable() {
    StopShake();
}

}  // namespace Brasko
