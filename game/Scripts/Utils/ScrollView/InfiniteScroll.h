#pragma once
// Makes a scroll list endless: sits on the scroll view beside it and, whenever the view scrolls, moves
// each child that has passed `outOfBoundsThreshold` beyond the viewport at the end the content moves
// towards to the other end, next to the last child there. The direction comes from the last drag
// (`positiveDrag`: the pointer moved right, or up). The content's children are laid out by a
// ScrollContent; give the scroll view unrestricted movement.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class ScrollView;
}
class ScrollContent;

class InfiniteScroll : public engine::Component,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler {
  public:
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<ScrollContent> scrollContent;
    float outOfBoundsThreshold = 0;
    bool positiveDrag = false;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    // Recycles the children that went out of view; run on every scroll of the view.
    void OnViewScroll();

  protected:
    void Start() override;

  private:
    // Moves the leading child to the other end if it is out of bounds; false when it was not.
    bool RecycleOne();

    engine::Vec2 lastDragPosition_{};
    engine::ScopedSubscription scrolled_;
};
