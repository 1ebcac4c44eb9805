#pragma once
// A looping sideways swipe for an icon (a pointing hand): from its authored local position to the
// mirror x over 1 s, starting over endlessly while enabled.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class IconSwipe : public engine::Component {
  public:
    engine::Vec3 defaultPos{};  // the local position when created

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
