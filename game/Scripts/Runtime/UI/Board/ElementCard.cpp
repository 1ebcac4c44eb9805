/*
 * Fills a card from the ElementsSO catalogue in one SetID call, which can be repeated to show
 * another element on the same card.
 */
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"

#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Utils/Brasko/StringUtility.h"

namespace Tolvarin::Runtime::UI {

void ElementCard::SetID(int newId) {
    id = newId;
    ElementArtView::ShowIcon(icon.Get(), id);
    ElementArtView::ShowBackground(background.Get(), id);
    // An id without a name passes empty text, so the previous element's name does not stay.
    if (engine::Text* label = elementName.Get())
        label->SetText(
            StringUtility::ToTitleCase(DataAssets::ElementsSO::Instance().GetNameById(id).value_or("")));
}

}  // namespace Tolvarin::Runtime::UI
