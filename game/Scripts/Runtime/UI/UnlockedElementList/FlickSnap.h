#pragma once
// Turns every drag of the paged list into a move of exactly one page in the drag's direction,
// whatever its length or speed. Sits on the list's own object, beside its scroll view; a drag that
// begins while the list is still moving to a page is ignored.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/widgets/RecyclingList.h"

namespace engine {
class RectTransform;
}

namespace Tolvarin::Runtime::UI {

class FlickSnap : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
  public:
    // Set by the builder.
    engine::Ref<engine::RecyclingList> scroller;
    engine::ScrollTween snapTweenType = engine::ScrollTween::Eased(engine::Ease::OutCubic);
    float snapTweenTime = 0.25f;

    // The page count, written by the list on every refresh.
    int MaxDataElements = 0;
    int CurrentIndex() const { return _currentIndex; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  protected:
    void Awake() override;

  private:
    float PageWidth() const;

    engine::Ref<engine::RectTransform> rectTransform;
    bool _isDragging = false;
    engine::Vec2 _dragStartPosition{};
    float scrollStartPosition = 0;
    int _currentIndex = -1;
};

}  // namespace Tolvarin::Runtime::UI
