#pragma once
// A looping scale pulse for an icon: from beginScale to endScale over `timeScale` seconds and back
// (yoyo), `loop` legs (-1: for as long as the object is enabled). Each enable starts again from
// beginScale; disabling stops the pulse where it stands.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

class IconScale : public engine::Component {
  public:
    int loop = -1;
    float timeScale = 0.5f;  // seconds of game time per leg
    engine::Ease ease = engine::Ease::InOutSine;
    engine::Vec3 beginScale{0, 0, 0};
    engine::Vec3 endScale{1, 1, 1};

  protected:
    void OnEnable() override;
    void OnDisable() override;
};
