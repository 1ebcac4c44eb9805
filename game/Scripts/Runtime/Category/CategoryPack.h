#pragma once
// The category filter of one scene: "All" (every catalogue category) followed by one entry per
// catalogue category in display order, and the entry chosen now. Screens share it through the scene
// registry (Factory<CategoryPack>(true)), so it is dropped with the scene and every scene starts on
// "All". Main thread only.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/Scripts/Runtime/Category/Category.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

namespace Tolvarin::Runtime::Category {

class CategoryPack {
  public:
    static constexpr const char* kAllName = "All";

    // The entries of the catalogue's categories.
    CategoryPack();

    const std::vector<std::shared_ptr<Category>>& Categories() const { return categories; }
    // The chosen entry; before any choice "All" becomes the choice.
    const std::shared_ptr<Category>& CurrentCategory();
    // Makes `category` the choice and announces it; the entry already chosen (or null) changes nothing.
    void ChangeCategory(const std::shared_ptr<Category>& category);

    engine::Event<std::shared_ptr<Category>> OnCategoryChange;

  private:
    std::vector<std::shared_ptr<Category>> categories;
    std::shared_ptr<Category> currentCategory;
};

}  // namespace Tolvarin::Runtime::Category

DECLARE_SERVICE_TYPE(Tolvarin::Runtime::Category::CategoryPack);
