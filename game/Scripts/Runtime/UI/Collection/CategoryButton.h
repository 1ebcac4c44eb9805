#pragma once
// A row of the sticker book's category pane: a button holding a CategoryBar for one category. The
// bar's template alternates down the list (the row's index modulo the number of templates). A tap
// raises OnSelectCategory, and the book shows that category's stickers.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Template.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::Category {
class Category;
}

namespace Tolvarin::Runtime::UI::Collection {

class CategoryButton : public engine::Component {
  public:
    // Set by the builder: at least one bar template (a CategoryBar at its root).
    std::vector<engine::Template> categoryBarPrefs;

    void Initialize(const std::shared_ptr<Category::Category>& value, int index);
    void SpawnVisual(const std::shared_ptr<Category::Category>& value);
    // Bound to the row's button.
    void OnClick();

    const std::shared_ptr<Category::Category>& GetCategory() const { return category; }
    int Id() const { return id; }

    engine::Event<std::shared_ptr<Category::Category>> OnSelectCategory;

  protected:
    void Awake() override;

  private:
    std::shared_ptr<Category::Category> category;
    int id = 0;
    engine::ScopedSubscription clickListener;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::Collection
