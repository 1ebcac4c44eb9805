#pragma once
// The sticker book: a full screen over the board with one sticker per catalogue element. Its
// category pane lists the categories with their progress; its sticker pane shows one category's
// stickers alphabetically in rows of as many as fit, with the category's progress. The book keeps a
// category of its own, independent of the scene's current one.
//
// The HUD button opens it on the category pane (ShowByBtn); the final-element command opens it on
// the stickers of "All" and plays the new-sticker sequence for the new final elements
// (ShowUnlockAnimFor): per id a popup presents the sticker, its icon flies onto its place and the
// sticker peels in. During the sequence the close button is hidden and the list does not scroll.
// Close walks back through the panes it came from, then closes the book.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "game/Scripts/Runtime/UI/Collection/Data.h"
#include "game/Scripts/Utils/UIHandler.h"

namespace Tolvarin::Core::Interfaces {
class ISoundHandler;
}
namespace Tolvarin::Runtime::Category {
class Category;
class CategoryPack;
}  // namespace Tolvarin::Runtime::Category
namespace Tolvarin::Runtime::UI::Collection {
class CategoryButton;
class CellView;
}  // namespace Tolvarin::Runtime::UI::Collection

namespace Tolvarin::Runtime::UI::UIHandlers {

class ElementInforUIHandler;

class CollectionUIHandler : public UIHandler, public engine::IRecyclingListDelegate {
  public:
    enum class State { None = 0, Sticker = 1, Category = 2 };
    static constexpr const char* IsFirstTime = "CollectionNewStickerPopupFirstTime";
    static constexpr float kRowHeight = 150;

    // Set by the builder.
    engine::Ref<engine::RecyclingList> scroller;  // vertical
    engine::Template cellViewPref;                // a Collection::CellView row
    engine::Template categoryButtonPref;          // a Collection::CategoryButton row
    engine::Ref<engine::Transform> buttonHolder;
    engine::Ref<engine::SceneObject> categoryState;
    engine::Ref<engine::SceneObject> stickerState;
    engine::Ref<engine::Text> processTxt;
    engine::Ref<engine::Image> categoryIcon;
    engine::Ref<engine::SceneObject> closeBtn;
    engine::Ref<engine::SceneObject> newStickerPopup;  // its tap button deactivates it
    engine::Ref<engine::Image> newStickerIcon;
    engine::Ref<engine::Transform> newStickerMiddle;
    engine::Ref<engine::SceneObject> newStickerTapButton;
    engine::Ref<engine::Image> iconFx;  // outside newStickerPopup: it flies after the popup is hidden
    engine::Ref<engine::SceneObject> hand;
    engine::Ref<ElementInforUIHandler> elementInforUIHandler;

    void ShowByBtn();
    // Ends its work in the book's own routines; the caller waits until the book is inactive.
    void ShowUnlockAnimFor(std::vector<int> ids);
    // Bound to the close button.
    void CloseBtnClick();
    void OnSelectCategory(const std::shared_ptr<Category::Category>& category);
    void OnClickSticker(int id);
    engine::Routine OnTurnOn() override;

    // The book's category: the one chosen on its category pane, or the pack's first ("All").
    const std::shared_ptr<Category::Category>& CurrentCategory();
    State CurrentState() const { return currentState; }
    const std::vector<State>& States() const { return states; }
    const std::vector<Collection::Data>& Rows() const { return _data; }
    int MaxElementInColumnCount() const { return maxElementInColumn; }
    const std::vector<engine::Ref<Collection::CategoryButton>>& CategoryButtons() const {
        return categoryButtons;
    }

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex,
                                           int cellIndex) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ChangeState(State state);
    void ShowCategoryWindow();
    void ShowStickerWindow();
    void SpawnCategoryButtons();
    void LoadData();
    void UpdateProgressByCategory();
    void MaxElementInColumn();
    void SetScrolling(bool on);
    // The row that holds `id`, or -1.
    int RowOf(int id) const;
    engine::Routine SetupAndShowAnim_IE(std::vector<int> ids);
    engine::Routine ShowNewStickerPopup_IE(int id);
    engine::Routine FlyIconTo(int id, engine::Vec3 target);

    State currentState = State::None;
    std::vector<State> states;
    int maxElementInColumn = 0;
    // The row template's sticker width and spacing, read from a copy once.
    float stickerWidth = -1, stickerSpacing = 0;
    std::shared_ptr<engine::Sprite> defaultIcon;
    std::vector<Collection::Data> _data;
    std::vector<int> allElementId;
    std::shared_ptr<Category::CategoryPack> categoryPack;
    std::shared_ptr<Category::Category> currentCategory;
    bool categorySpawned = false;
    std::vector<engine::Ref<Collection::CategoryButton>> categoryButtons;
    std::vector<engine::Subscription> categoryListeners;
    engine::ScopedSubscription stickerListener;
    Core::Interfaces::ISoundHandler* soundHandler = nullptr;  // a run-long global service
};

}  // namespace Tolvarin::Runtime::UI::UIHandlers
