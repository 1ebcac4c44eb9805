#pragma once
// Pops its object in whenever it is enabled: invisible (scale 0) for `delayDuration`, then grown to
// full size over `scaleTime` with `ease`, on game time. Disabling stops the pop where it is, so the
// next enable starts from nothing again.

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

class UiDelayShow : public engine::Component {
  public:
    float delayDuration = 1;
    float scaleTime = 0.5f;
    engine::Ease ease = engine::Ease::OutBack;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Tween scale_;
};
