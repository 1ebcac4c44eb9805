/*
 * Keeps the button's icon in step with the category pack: Start paints the current category once,
 * then a subscription repaints it on each change until OnDestroy.
 */
#include "game/Scripts/Runtime/UI/Buttons/CategoryButton.h"

#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryVisual.h"
#include "game/Scripts/Runtime/UI/UIHandlers/CategoryUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Buttons {

void CategoryButton::Start() {
    // Saved before the first UpdateIconByName can replace it, because this sprite is the fallback
    // handed to each ShowIcon call.
    if (engine::Image* icon = categoryIcon.Get()) defaultIcon = icon->sprite();
    categoryPack = ServiceContainer::Scene().Factory<Category::CategoryPack>(true);
    UpdateIconByName(categoryPack->CurrentCategory()->visualName);
    categoryListener = categoryPack->OnCategoryChange.Subscribe(
        [this](std::shared_ptr<Category::Category> category) { OnCategoryChange(category); });
}

void CategoryButton::OnDestroy() {
    // The listener captures a bare `this`, so it must not outlive the button.
    categoryListener.Reset();
}

void CategoryButton::OnCategoryChange(const std::shared_ptr<Category::Category>& category) {
    // A null category leaves the last icon in place.
    if (category) UpdateIconByName(category->visualName);
}

void CategoryButton::UpdateIconByName(const std::string& category) {
    CategoryVisual::ShowIcon(categoryIcon.Get(), category, defaultIcon);
}

void CategoryButton::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (UIHandlers::CategoryUIHandler* picker = categoryUIHandler.Get()) picker->TurnOn();
}

}  // namespace Tolvarin::Runtime::UI::Buttons
