#pragma once
// The board's HUD button of the category picker: it shows the scene's current category's icon (or
// its own default sprite when the catalogue has none) and opens the picker.

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Utils/Brasko/ButtonAbstract.h"

namespace Tolvarin::Runtime::Category {
class Category;
class CategoryPack;
}  // namespace Tolvarin::Runtime::Category
namespace Tolvarin::Runtime::UI::UIHandlers {
class CategoryUIHandler;
}

namespace Tolvarin::Runtime::UI::Buttons {

class CategoryButton : public ButtonAbstract {
  public:
    // Set by the builder.
    engine::Ref<engine::Image> categoryIcon;
    engine::Ref<UIHandlers::CategoryUIHandler> categoryUIHandler;

    void OnClick() override;
    void OnCategoryChange(const std::shared_ptr<Category::Category>& category);
    void UpdateIconByName(const std::string& category);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::Sprite> defaultIcon;
    std::shared_ptr<Category::CategoryPack> categoryPack;
    engine::ScopedSubscription categoryListener;
};

}  // namespace Tolvarin::Runtime::UI::Buttons
