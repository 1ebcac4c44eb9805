#pragma once
// The category picker ("CategoryUIHandler"): a dim and a panel at the top of the screen, clear of
// the MREC advert below it, with the title, the close cross and a scrolling column of category
// selectors (icon, name, progress, check mark). Built hidden: its creation is its first opening.

namespace engine {
class Transform;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class CategoryUIHandler;
}

namespace content {

Tolvarin::Runtime::UI::UIHandlers::CategoryUIHandler* BuildCategoryPicker(engine::Transform* parent);

}  // namespace content
