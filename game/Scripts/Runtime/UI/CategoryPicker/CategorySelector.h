#pragma once
// One entry of the category picker: the category's name, icon and progress, and a check mark on the
// scene's current category. A tap makes its category current (the card tray and the HUD button
// follow the pack's event) and moves the check mark to itself; the picker stays open. Every
// selector that exists is in AllSelector(), in creation order.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::Category {
class Category;
class CategoryPack;
}  // namespace Tolvarin::Runtime::Category

namespace Tolvarin::Runtime::UI {

class CategorySelector : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::SceneObject> check;
    engine::Ref<engine::Text> categoryName;
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Image> categoryIcon;

    static const std::vector<engine::Ref<CategorySelector>>& AllSelector();

    void Init(const std::shared_ptr<Category::Category>& value, std::shared_ptr<Category::CategoryPack> pack);
    void UpdateProcess();
    // Bound to the selector's button.
    void OnClick();
    void UpdateAllCheck();
    void UpdateCheck(const CategorySelector* current);

    const std::shared_ptr<Category::Category>& GetCategory() const { return category; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::shared_ptr<engine::Sprite> defaultIcon;
    std::shared_ptr<Category::Category> category;
    std::shared_ptr<Category::CategoryPack> categoryPack;
    int maxElementInCategory = 0;
    engine::ScopedSubscription clickListener;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI
