#pragma once
// The board's tap tracker: counts quick taps in a row and remembers what the series pressed, so a
// double tap on one card or piece can be told from taps on different elements. A tap is a press of
// at most `clickDurationMax` seconds; a press more than `spamTime` seconds after the last release
// starts a new series. Times are game time.
//
// The two lists hold at most one entry each, which may be empty (a press on nothing), and at most
// one of them names an element: tapping the same element again keeps it, tapping another empties
// the list, and an empty entry never counts.

#include <vector>

#include "engine/core/Ref.h"

namespace Tolvarin::Runtime::UI {

class ElementCard;
class ElementEntity;

class FingerInteract {
  public:
    enum class ClickedType { None, Card, Entity };

    static constexpr float clickDurationMax = 0.4f;
    static constexpr float spamTime = 0.4f;

    double MouseDownTime() const { return mouseDownTime; }
    int ClickCount() const { return clickCount; }
    const std::vector<engine::Ref<ElementEntity>>& EntitiesClicked() const { return entitiesClicked; }

    void OnMouseDown();
    void OnMouseUp();
    void SetEntityClicked(ElementEntity* entityClicked);
    void SetCardClicked(ElementCard* cardClicked);
    // The one element the series pressed: a card first, else a piece.
    bool IsOneElementClicked(int& id, ClickedType& type) const;
    void ResetClickCount();
    void OnMouseDrag() { ResetClickCount(); }

  private:
    double mouseDownTime = 0;
    double mouseUpTime = 0;
    int clickCount = 0;
    std::vector<engine::Ref<ElementCard>> cardsClicked;
    std::vector<engine::Ref<ElementEntity>> entitiesClicked;
};

}  // namespace Tolvarin::Runtime::UI
