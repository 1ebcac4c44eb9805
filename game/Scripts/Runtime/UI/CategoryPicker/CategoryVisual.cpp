/*
 * Turns a category's keys into what the widgets draw, asking the shared ElementsSO catalogue
 * afresh on each call and keeping no state of its own.
 */
#include "game/Scripts/Runtime/UI/CategoryPicker/CategoryVisual.h"

#include <fmt/format.h>

#include "engine/ui/canvas/Image.h"
#include "game/Scripts/Runtime/Category/Category.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace Tolvarin::Runtime::UI {

using DataAssets::ElementsSO;

int CategoryVisual::Total(Category::Category& category) {
    return static_cast<int>(ElementsSO::Instance().AllElementIdInCategory(category.ArrayKeys()).size());
}

// Starts from the unlocked ids and keeps those that match the category's keys, so the count moves
// as elements are unlocked.
int CategoryVisual::Found(Category::Category& category) {
    ElementsSO& catalogue = ElementsSO::Instance();
    return static_cast<int>(catalogue.FiltByCategory(catalogue.UnlockedIds(), category.ArrayKeys()).size());
}

// Found 3 of 12 gives "3/12".
std::string CategoryVisual::Progress(int found, int total) {
    return fmt::format("{}/{}", found, total);
}

void CategoryVisual::ShowIcon(engine::Image* image, const std::string& visualName,
                              const std::shared_ptr<engine::Sprite>& defaultIcon) {
    if (!image) return;
    std::shared_ptr<DataAssets::ElementImage> icon = ElementsSO::Instance().GetCategoryIcon(visualName);
    // Both the catalogue entry and its sprite may be null; either case leads to the default.
    image->SetSprite(icon && icon->sprite ? icon->sprite : defaultIcon);
}

}  // namespace Tolvarin::Runtime::UI
