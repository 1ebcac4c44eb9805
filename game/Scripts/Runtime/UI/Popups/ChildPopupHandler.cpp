/*
 * Keeps the list of open popups free of nulls and duplicates.
 */
#include "game/Scripts/Runtime/UI/Popups/ChildPopupHandler.h"

#include <algorithm>

#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"

namespace Tolvarin::Runtime::UI {

void ChildPopupHandler::AddPopup(ChildPopup* popup) {
    if (!popup) return;
    engine::Ref<ChildPopup> ref(popup);
    // A second entry for the same popup would raise the count that callers compare with zero.
    if (std::find(popupList.begin(), popupList.end(), ref) == popupList.end()) popupList.push_back(ref);
}

void ChildPopupHandler::RemovePopup(ChildPopup* popup) {
    if (!popup) return;
    std::erase(popupList, engine::Ref<ChildPopup>(popup));
}

}  // namespace Tolvarin::Runtime::UI
