/*
 * Keeps the list of blocked rectangles and tells listeners when it grows.
 */
#include "game/Scripts/Runtime/UI/AvoidElement/AvoidAreaHandler.h"

#include <algorithm>

namespace Tolvarin::Runtime::UI::AvoidElement {

void AvoidAreaHandler::Add(engine::Rect rect) {
    avoidAreas.push_back(rect);
    // Raised after the append, so a listener that reads AvoidAreas() already finds the new
    // rectangle.
    OnIncreaseAvoidArea.Invoke();
}

void AvoidAreaHandler::Remove(engine::Rect rect) {
    auto it = std::find(avoidAreas.begin(), avoidAreas.end(), rect);
    if (it != avoidAreas.end()) avoidAreas.erase(it);
}

}  // namespace Tolvarin::Runtime::UI::AvoidElement
