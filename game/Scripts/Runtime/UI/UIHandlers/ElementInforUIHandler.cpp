/*
 * Fills a popup with one element's details and then opens it. ShowWithID reads the catalogue
 * afresh on each call, so the texts and the progress match the moment of opening. CloseBtnClick
 * adds the click sound and goes through TurnOff, which plays the closing scale before the base
 * class closes the popup.
 */
#include "game/Scripts/Runtime/UI/UIHandlers/ElementInforUIHandler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementArtView.h"
#include "game/Scripts/Utils/Brasko/StringUtility.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UIHandlers {

using DataAssets::ElementsSO;

void ElementInforUIHandler::Awake() {
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void ElementInforUIHandler::ShowWithID(int id) {
    ElementsSO& catalogue = ElementsSO::Instance();
    ElementArtView::ShowIcon(icon.Get(), id);
    // An id without a name gives an empty title.
    if (engine::Text* name = elementNameTxt.Get())
        name->SetText(StringUtility::ToTitleCase(catalogue.GetNameById(id).value_or("")));
    if (engine::Text* text = descriptionTxt.Get()) text->SetText(catalogue.GetDescriptionById(id));
    if (engine::Text* text = categoryTxt.Get()) text->SetText("Category : " + catalogue.GetCategoryById(id));

    // Each entry of the list counts on its own, so an element listed twice counts twice.
    std::vector<int> makes = catalogue.GetMakesListOf(id);
    const std::vector<int>& discovered = catalogue.UnlockedIds();
    // With makes {4, 4, 9} and just 4 discovered, found is 2 and the line reads "Progress : 2/3".
    auto found = std::count_if(makes.begin(), makes.end(), [&](int made) {
        return std::find(discovered.begin(), discovered.end(), made) != discovered.end();
    });
    if (engine::Text* text = progressTxt.Get()) {
        text->SetText(fmt::format("Progress : {}/{}", found, makes.size()));
        // An element that makes nothing hides the line instead of showing 0/0.
        text->sceneObject()->SetActive(!makes.empty());
    }
    TurnOn();
}

void ElementInforUIHandler::CloseBtnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    TurnOff();
}

void ElementInforUIHandler::TurnOff() {
    // The scale names run opposite to what one might expect: ScaleIn goes with closing, ScaleOut
    // with opening.
    if (PopupScale* scale = popupScale.Get()) scale->ScaleIn();
    UIHandler::TurnOff();
}

engine::Routine ElementInforUIHandler::OnTurnOn() {
    if (PopupScale* scale = popupScale.Get()) scale->ScaleOut();
    co_await engine::NextFrame{};
}

}  // namespace Tolvarin::Runtime::UI::UIHandlers
