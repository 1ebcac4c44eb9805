/*
 * Fills a card from one hidden element's data and passes its tap to listeners through an event
 * shared by the cards. SetData keeps a copy, which the later recipe queries read.
 */
#include "game/Scripts/Runtime/UI/HiddenElementUI/HiddenElementCard.h"

#include "engine/core/Engine.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"

namespace Tolvarin::Runtime::UI::HiddenElementUI {

namespace {
struct Statics {
    engine::Event<HiddenElementCard*> onClickCard;
};
}  // namespace

engine::Event<HiddenElementCard*>& HiddenElementCard::OnClickCard() {
    // The event sits in the current engine's slots, not in a global, so listeners of one engine do
    // not hear another's cards.
    return engine::Engine::Current().slots().Get<Statics>().onClickCard;
}

void HiddenElementCard::SetData(const Core::Elements::HiddenElement& value) {
    hiddenElement = value;
    ElementArtView::ShowIcon(icon.Get(), value.id);
    if (engine::Text* name = elementName.Get())
        name->SetText(DataAssets::ElementsSO::Instance().GetNameById(value.id).value_or(""));
}

std::vector<int> HiddenElementCard::GetListIdInRecipe() const {
    return {hiddenElement.recipe.begin(), hiddenElement.recipe.end()};
}

void HiddenElementCard::OnClick() {
    OnClickCard().Invoke(this);
}

}  // namespace Tolvarin::Runtime::UI::HiddenElementUI
