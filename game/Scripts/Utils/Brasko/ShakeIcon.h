#pragma once
// A periodic punch-shake for an icon (a button that wants attention): after `delay` seconds the
// icon's rotation and scale are punched together for punchDuration, then it rests initialPlayDelay
// seconds; the whole, delay included, plays `loop` times (-1: endlessly), on unscaled time when
// unscaleTime is set. autoPlay starts it whenever the object is enabled; disabling stops it and puts
// the icon back at rest (no rotation, scale 1).

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Sequence.h"

namespace Brasko {

class ShakeIcon : public engine::Component {
  public:
    engine::Vec3 punchRotate{0, 0, 15};  // degrees; the engine turns about z only
    engine::Vec3 punchScale{0.1f, 0.1f, 0.1f};
    float punchDuration = 1;
    int vib = 5;
    float elastic = 1;
    bool autoPlay = false;
    int loop = 0;  // 0 and 1 both play once
    float delay = 2;
    float initialPlayDelay = 0;
    bool unscaleTime = false;

    void PunchIcon();
    void StopShake();
    bool isShaking() const { return sequence.IsActive(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Sequence sequence;
};

}  // namespace Brasko
