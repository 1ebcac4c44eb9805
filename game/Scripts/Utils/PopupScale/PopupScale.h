#pragma once
// The pop-in and pop-out scaling of a popup's panel, on unscaled time. The names run against what
// they do: the operations ending in Out show the panel (grow it to full size), those ending in In
// hide it (shrink it to nothing). Each operation first kills the scale motion this component
// started before, so a reopened panel never finishes an old pop-out.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

class PopupScale : public engine::Component {
  public:
    // The squash target of the springy show.
    engine::Vec3 scaleOutLower{1.08f, 0.95f, 1};
    // Seconds of unscaled time.
    float scaleOutLowerTime = 0.1f;
    float scaleOutHigherTime = 1;
    float scaleInTime = 0.3f;
    float scaleOutTime = 0.3f;
    float scaleOutDelay = 0;
    // Runs ScaleOut whenever the component is enabled.
    bool showWhenEnabled = false;

    // Half size at once, then after scaleOutDelay grows to full size (OutBack).
    void ScaleOut();
    // Full size at once, squashes to scaleOutLower (Linear), then springs back (OutElastic).
    void SweetScaleOut();
    // Shrinks from the current scale to nothing (InBack).
    void ScaleIn();
    void SweetScaleIn();

  protected:
    void OnEnable() override;

  private:
    engine::TweenId scaleTween_;
};
