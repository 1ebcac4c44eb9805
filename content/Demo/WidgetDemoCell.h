#pragma once
// One row of the widget demo's list: its number and its name on a rounded background.

#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/widgets/RecyclingCellView.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace content {

class WidgetDemoCell final : public engine::RecyclingCellView {
  public:
    WidgetDemoCell(engine::Image* background, engine::Text* number, engine::Text* label);

    // Shows element `id` (1-based) named `name`; rows alternate in shade by their place in the list.
    void Show(int id, const std::string& name, int row);
    int id() const { return id_; }

  private:
    engine::Ref<engine::Image> background_;
    engine::Ref<engine::Text> number_;
    engine::Ref<engine::Text> label_;
    int id_ = 0;
};

}  // namespace content
