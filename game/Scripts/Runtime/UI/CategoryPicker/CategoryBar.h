#pragma once
// A passive row about one category: its icon, name and progress. The sticker book's category pane
// shows one per category; the progress is refreshed every time the row is shown again.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"

namespace Tolvarin::Runtime::Category {
class Category;
}

class CategoryBar : public engine::Component {
  public:
    // Set by the builder.
    engine::Ref<engine::Image> categoryIcon;
    engine::Ref<engine::Text> categoryName;
    engine::Ref<engine::Text> categoryProgress;

    void Initialize(const std::shared_ptr<Tolvarin::Runtime::Category::Category>& value);
    void UpdateProcess();

    const std::shared_ptr<Tolvarin::Runtime::Category::Category>& GetCategory() const { return category; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    std::shared_ptr<engine::Sprite> defaultIcon;
    std::shared_ptr<Tolvarin::Runtime::Category::Category> category;
    int maxElementInCategory = 0;
};
