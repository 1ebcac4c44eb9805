/*
 * Builds a category row and reports its clicks. Initialize stores the category and index, then
 * SpawnVisual instantiates a bar template under the row and hands it the category. A click plays
 * the sound and passes the stored category to the listeners of OnSelectCategory.
 */
#include "game/Scripts/Runtime/UI/Collection/CategoryButton.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryBar.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::Collection {

void CategoryButton::Awake() {
    if (auto* button = GetComponent<engine::Button>())
        clickListener = button->onClick.Subscribe([this] { OnClick(); });
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void CategoryButton::Initialize(const std::shared_ptr<Category::Category>& value, int index) {
    category = value;
    // Set before SpawnVisual, which picks the template from it.
    id = index;
    SpawnVisual(value);
}

void CategoryButton::SpawnVisual(const std::shared_ptr<Category::Category>& value) {
    if (categoryBarPrefs.empty()) return;
    const size_t n = categoryBarPrefs.size();
    // With two templates, rows 0, 1, 2 use templates 0, 1, 0. A negative index counts as 0, since
    // the cast to size_t would turn it into a huge number.
    const size_t pick = static_cast<size_t>(id >= 0 ? id : 0) % n;
    engine::SceneObject* copy = categoryBarPrefs[pick].Instantiate(transform());
    if (auto* bar = copy ? copy->GetComponent<CategoryBar>() : nullptr) bar->Initialize(value);
}

void CategoryButton::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    OnSelectCategory.Invoke(category);
}

}  // namespace Tolvarin::Runtime::UI::Collection
