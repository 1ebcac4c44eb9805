/*
 * Invokes onClick for clicks with button 0 while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0 || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine
