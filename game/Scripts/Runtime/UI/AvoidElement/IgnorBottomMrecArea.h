#pragma once
// Lifts the lower edge of its rectangle by the height of the bottom MREC advert (250 dp in screen
// pixels, in the canvas units of its root canvas), so what it frames stays clear of the advert.
// Applied once, when the component is created.

#include "engine/core/Component.h"

class IgnorBottomMrecArea : public engine::Component {
  protected:
    void Awake() override;
};
