#pragma once
// What every category widget shows of a category: its progress, discovered over all of its
// elements ("{found}/{total}"), and its icon, or the widget's own default sprite when the catalogue
// has none for it.

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
}  // namespace engine
namespace Tolvarin::Runtime::Category {
class Category;
}

namespace Tolvarin::Runtime::UI {

class CategoryVisual {
  public:
    static int Total(Category::Category& category);
    static int Found(Category::Category& category);
    static std::string Progress(int found, int total);
    static void ShowIcon(engine::Image* image, const std::string& visualName,
                         const std::shared_ptr<engine::Sprite>& defaultIcon);
};

}  // namespace Tolvarin::Runtime::UI
