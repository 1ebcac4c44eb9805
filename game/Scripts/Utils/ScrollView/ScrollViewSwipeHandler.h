#pragma once
// Sits on a horizontal scroll view and, when a drag ends, brings the item of the content nearest to
// a reference point (`target`) onto it: the content slides along the world x axis over 0.3 s of
// unscaled time. A drag that ends with no items does nothing. Give the scroll view no inertia, or
// its coasting fights the slide.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

class ScrollViewSwipeHandler : public engine::Component,
                               public engine::IDragHandler,
                               public engine::IEndDragHandler {
  public:
    static constexpr float kFocusSeconds = 0.3f;

    engine::Ref<engine::RectTransform> contentRect;  // its children are the items
    engine::Ref<engine::Transform> target;
    int focus = 0;
    int maxChapter = 0;

    // Raised with the item a drag's end focused, before it slides there.
    engine::Event<engine::Transform*> OnFocus;

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // The child of contentRect whose world position is nearest to target's (straight-line
    // distance); the earlier child on a tie; null without items or target.
    engine::Transform* GetNearestElement() const;
    // Slides the content so that `focusTransform` reaches target's world x.
    void FocusTransform(engine::Transform* focusTransform);
    // The same at once.
    void FocusSetTransform(engine::Transform* focusTransform);

  private:
    engine::Tween slide_;
};
