#pragma once
// A press-and-release squash on a UI element: pointer down squashes it towards downScale, pointer up
// springs it back to full size, both on unscaled time. A new press or release first snaps any scale
// motion still running on the element to its end (without its callbacks), so quick taps never
// stack motions.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

class PressDetector : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    enum class ScaleType { Normal = 0, Sweet = 1 };

    // Seconds of unscaled time.
    float timeScaleDown = 0.1f;
    float timeScaleUp = 1;
    ScaleType scaleType = ScaleType::Sweet;
    engine::Vec3 normalDownScale{1.1f, 1.1f, 1.1f};
    engine::Vec3 sweetDownScale{1.25f, 0.85f, 1};
    // The press target, chosen from the two above before the first frame.
    engine::Vec3 downScale{1.25f, 0.85f, 1};
    engine::Ease scaleUpEase = engine::Ease::OutElastic;
    // The element's own rectangle, found before the first frame.
    engine::Ref<engine::RectTransform> rect;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

  protected:
    void Start() override;

  private:
    void ScaleTo(engine::Vec3 target, float seconds, engine::Ease ease);
};
