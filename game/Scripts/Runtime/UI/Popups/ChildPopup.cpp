/*
 * Looks up the registry once, in Awake, then adds itself there on each enable and removes itself
 * on each disable, so the two calls stay paired.
 */
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"

#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"

namespace Tolvarin::Runtime::UI {

void ChildPopup::Awake() {
    childPopupHandler = GetComponentInParent<ChildPopupHandler>(true);
}

void ChildPopup::OnEnable() {
    if (ChildPopupHandler* registry = childPopupHandler.Get()) registry->AddPopup(this);
}

void ChildPopup::OnDisable() {
    if (ChildPopupHandler* registry = childPopupHandler.Get()) registry->RemovePopup(this);
}

}  // namespace Tolvarin::Runtime::UI
