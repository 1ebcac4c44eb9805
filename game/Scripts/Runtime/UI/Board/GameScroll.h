#pragma once
// The card list's scroll view. It decides at the start of each drag whether the list scrolls or
// lets the board pull the pressed card out: a drag that starts within about 26.6 degrees of the
// horizontal (|Δy| at most half of |Δx|) scrolls the list; a steeper one leaves the list still for
// the whole gesture. The board reads IsScrolling before it pulls a card, and the event system
// dispatches before the board's per-frame step, so the answer is known on the first drag step.

#include "engine/ui/widgets/ScrollView.h"

class GameScroll : public engine::ScrollView {
  public:
    using engine::ScrollView::ScrollView;

    // The list itself is being dragged.
    bool IsScrolling() const { return isScrolling; }
    // A drag the list refused is under way.
    bool DraggingSide() const { return draggingSide; }

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

  private:
    bool isScrolling = false;
    bool draggingSide = false;
};
