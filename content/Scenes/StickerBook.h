#pragma once
// The sticker book ("CollectionUIHandler"): the full-screen book with its category pane (a
// scrolling column of category rows) and its sticker pane (the category's icon and progress over a
// vertical recycling list of sticker rows), the close cross, the new-sticker popup and the flying
// icon; and the templates of its rows, stickers and category bars. Built hidden: its creation is
// its first opening.

namespace engine {
class Template;
class Transform;
}  // namespace engine
namespace Tolvarin::Runtime::UI::UIHandlers {
class CollectionUIHandler;
}

namespace content {

// A sticker: a 144-unit hit square around its slot, the silhouette, the icon, and the peel's mask,
// face and flap.
engine::Template StickerTemplate();
// A row of stickers for the recycling list.
engine::Template StickerRowTemplate();

Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler* BuildStickerBook(engine::Transform* parent);

}  // namespace content
