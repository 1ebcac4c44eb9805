/*
 * Passes clicks of pointer button 0 on to onClick; other buttons are ignored.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
