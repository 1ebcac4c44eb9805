#pragma once
// A pressable widget: a click (press and release over it without dragging) raises onClick while it is
// interactable.

#include "engine/core/Event.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  public:
    explicit Button(SelectableDef def = {}) : Selectable(def) {}

    Event<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
