#pragma once
// Sits on an orthographic camera and sizes its view by the screen's shape so that the visible world
// width is the same on every screen: that of a 16:9 landscape screen at the camera's authored size
// (`defaultSize`, read when the component is created). Half-height = defaultSize x 16/9 x (screen
// height / width). It sizes the camera when created and again whenever the screen's shape changes.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

class FixCamSize : public engine::Component {
  public:
    static constexpr int DefaultWidth = 1920;
    static constexpr int DefaultHeight = 1080;

    engine::Ref<engine::Camera> cam;
    float defaultSize = 0;

    // The half-height for an authored size on a screen of this height / width.
    static float SizeFor(float defaultSize, float ratio);
    void UpdateCamSize();

  protected:
    void Awake() override;
    void Update() override;

  private:
    float appliedRatio_ = -1;
};
