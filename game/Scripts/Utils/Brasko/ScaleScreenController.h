#pragma once
// Sits on a canvas root and picks what the canvas scaler follows by the screen's shape: the width on
// screens taller than 16:9, the height on wider ones, half of each at exactly 16:9. Canvas units then
// never fall below the 1080 x 1920 reference on either axis, so a layout made for the reference
// only ever gains room. It decides when created and again whenever the screen's shape changes (a
// resized window).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
}

class ScaleScreenController : public engine::Component {
  public:
    static constexpr int WIDTH_DEFAULT = 1080;
    static constexpr int HEIGHT_DEFAULT = 1920;

    // The match for a screen of this height / width.
    static float MatchFor(float ratio);
    void ScaleScreen();

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Ref<engine::Canvas> canvas_;
    float appliedRatio_ = -1;
};
