/*
 * Runs the picker entries as a group that shares one list. Awake adds a selector to the list and
 * OnDestroy takes it out, while Init binds a category and its pack and draws the entry through
 * CategoryVisual. A click passes the category to the pack first, then walks the list so that just
 * the clicked entry keeps its check mark.
 */
#include "game/Scripts/Runtime/UI/CategoryPicker/CategorySelector.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/widgets/Button.h"
#include "game/Scripts/Managers/Fx/ISoundHandler.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryVisual.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI {

namespace {

// Held in the current engine's slots, not in a namespace variable, so the list belongs to
// whichever engine is current.
struct Statics {
    std::vector<engine::Ref<CategorySelector>> allSelector;
};

std::vector<engine::Ref<CategorySelector>>& All() {
    return engine::Engine::Current().slots().Get<Statics>().allSelector;
}

}  // namespace

const std::vector<engine::Ref<CategorySelector>>& CategorySelector::AllSelector() {
    return All();
}

void CategorySelector::Awake() {
    if (engine::Image* icon = categoryIcon.Get()) defaultIcon = icon->sprite();
    // Registered before the sound lookup that may throw, so a selector without sound still takes
    // part in the check updates.
    All().emplace_back(this);
    if (auto* button = GetComponent<engine::Button>())
        clickListener = button->onClick.Subscribe([this] { OnClick(); });
    // Last: a missing sound service throws here (a set-up fault the engine logs).
    soundHandler = ServiceContainer::Global().Get<Core::Interfaces::ISoundHandler>();
}

void CategorySelector::OnEnable() {
    if (category) UpdateProcess();
}

void CategorySelector::OnDestroy() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), engine::Ref<CategorySelector>(this)), all.end());
}

void CategorySelector::Init(const std::shared_ptr<Category::Category>& value,
                            std::shared_ptr<Category::CategoryPack> pack) {
    category = value;
    categoryPack = std::move(pack);
    if (!category) return;
    maxElementInCategory = CategoryVisual::Total(*category);
    CategoryVisual::ShowIcon(categoryIcon.Get(), category->visualName, defaultIcon);
    UpdateProcess();
    if (engine::Text* name = categoryName.Get()) name->SetText(category->visualName);
    // Compares pointers, not names: the mark needs the very object the pack holds as current.
    // Without a pack it is off.
    if (engine::SceneObject* mark = check.Get())
        mark->SetActive(categoryPack && category == categoryPack->CurrentCategory());
}

void CategorySelector::UpdateProcess() {
    if (engine::Text* progress = processTxt.Get(); progress && category)
        progress->SetText(CategoryVisual::Progress(CategoryVisual::Found(*category), maxElementInCategory));
}

void CategorySelector::OnClick() {
    if (soundHandler) soundHandler->PlaySFXByPublicSource("CLICK_BUTTON", 1.0f);
    if (categoryPack) categoryPack->ChangeCategory(category);
    UpdateAllCheck();
}

void CategorySelector::UpdateAllCheck() {
    // A copy: a listener of the category change may have made or destroyed selectors.
    const std::vector<engine::Ref<CategorySelector>> all = All();
    // The copy holds references, so a selector destroyed since then yields null here and is
    // skipped.
    for (const auto& ref : all)
        if (CategorySelector* selector = ref.Get()) selector->UpdateCheck(this);
}

// Matches by address, so a null argument would clear the mark on whichever selector receives it.
void CategorySelector::UpdateCheck(const CategorySelector* current) {
    if (engine::SceneObject* mark = check.Get()) mark->SetActive(current == this);
}

}  // namespace Tolvarin::Runtime::UI
