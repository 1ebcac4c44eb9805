#pragma once
// The discovered-elements list and its search bar, as the main scene and the list demo use them.

#include "engine/core/Template.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Tolvarin::Runtime::UI::UnlockedElementList {
class SearchBar;
class UnlockedElementHandle;
}  // namespace Tolvarin::Runtime::UI::UnlockedElementList

namespace content {

// "UnlockedPage": one page of cards in a grid (a CellView and a GridLayoutGroup at the root).
const engine::Template& UnlockedPageTemplate();
// "UnlockedElementList": the paged, clipped, horizontally flicked list laid out by `rect` under
// `parent`. Its pages are one list width each.
Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle* BuildUnlockedElementList(
    engine::Transform* parent, const engine::RectDef& rect);
// "SearchBar": the round toggle button that opens into a search field over the bar's whole width.
Tolvarin::Runtime::UI::UnlockedElementList::SearchBar* BuildSearchBar(
    engine::Transform* parent, const engine::RectDef& rect,
    Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle* list);
// "Tray": the panel along the bottom of `canvas` holding the list, its page dots and the search bar
// (BoardStyle's tray numbers), `above` canvas units over the bottom edge (room kept free below it);
// returns the list.
Tolvarin::Runtime::UI::UnlockedElementList::UnlockedElementHandle* BuildCardTray(engine::Transform* canvas,
                                                                                 float above = 0);

}  // namespace content
