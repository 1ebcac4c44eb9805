/*
 * Looks a popup's object name up in the fixed table and, on an exact match, puts the marker
 * component on its root.
 */
#include "content/Templates/ModalPopups.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/Scripts/Runtime/UI/Popups/ChildPopup.h"

namespace content {

bool IsModalPopup(std::string_view popupName) {
    return std::find(kModalPopups.begin(), kModalPopups.end(), popupName) != kModalPopups.end();
}

bool MarkModalPopup(engine::SceneObject* popupRoot) {
    if (!popupRoot || !IsModalPopup(popupRoot->name())) return false;
    // A root that already has the marker keeps it, so marking twice adds no second one and still
    // returns true.
    if (!popupRoot->GetComponent<Tolvarin::Runtime::UI::ChildPopup>())
        popupRoot->AddComponent<Tolvarin::Runtime::UI::ChildPopup>();
    return true;
}

}  // namespace content
