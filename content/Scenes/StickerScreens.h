#pragma once
// The main scene's sticker screens in one call: the sticker book, the final-element popup, the
// category picker, and their HUD buttons (the book's in the header's button row, the category button
// at the right end of the tray's search row, where the search bar gives up its room). Build them
// after the board and before the info popup, which must draw over the book; then connect them to
// the info popup and the board.

namespace engine {
class RectTransform;
}
namespace Tolvarin::Runtime::UI {
class MainSceneUIController;
}
namespace Tolvarin::Runtime::UI::Buttons {
class CollectionButton;
}
namespace Tolvarin::Runtime::UI::UIHandlers {
class CategoryUIHandler;
class CollectionUIHandler;
class ElementInforUIHandler;
class NewFinalElementUIHandler;
}  // namespace Tolvarin::Runtime::UI::UIHandlers

namespace content {

struct StickerScreens {
    Tolvarin::Runtime::UI::UIHandlers::CollectionUIHandler* book = nullptr;
    Tolvarin::Runtime::UI::UIHandlers::NewFinalElementUIHandler* finalPopup = nullptr;
    Tolvarin::Runtime::UI::UIHandlers::CategoryUIHandler* picker = nullptr;
    Tolvarin::Runtime::UI::Buttons::CollectionButton* collectionButton = nullptr;  // on the HUD
};

StickerScreens BuildStickerScreens(engine::RectTransform* canvas);
void ConnectStickerScreens(const StickerScreens& screens,
                           Tolvarin::Runtime::UI::UIHandlers::ElementInforUIHandler* info,
                           Tolvarin::Runtime::UI::MainSceneUIController* board);

}  // namespace content
