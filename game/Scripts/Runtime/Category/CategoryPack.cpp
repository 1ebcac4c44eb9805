/*
 * Builds the filter entries from the element catalogue in one pass and tracks the chosen one by
 * pointer identity, not by name.
 */
#include "game/Scripts/Runtime/Category/CategoryPack.h"

#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace Tolvarin::Runtime::Category {

CategoryPack::CategoryPack() {
    auto all = std::make_shared<Category>();
    all->visualName = kAllName;
    for (const auto& [name, ids] : DataAssets::ElementsSO::Instance().Categories()) {
        auto entry = std::make_shared<Category>();
        entry->visualName = name;
        entry->keys.push_back(name);
        categories.push_back(std::move(entry));
        all->keys.push_back(name);
    }
    // Added last, once it has gathered each name, but placed at the front. It also keeps the list
    // from being empty, which CurrentCategory's front() relies on.
    categories.insert(categories.begin(), std::move(all));
}

const std::shared_ptr<Category>& CategoryPack::CurrentCategory() {
    if (!currentCategory) currentCategory = categories.front();
    return currentCategory;
}

void CategoryPack::ChangeCategory(const std::shared_ptr<Category>& category) {
    if (!category || category == currentCategory) return;
    currentCategory = category;
    OnCategoryChange.Invoke(currentCategory);
}

}  // namespace Tolvarin::Runtime::Category
