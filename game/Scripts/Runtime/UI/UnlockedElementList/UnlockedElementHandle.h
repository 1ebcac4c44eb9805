#pragma once
// The board's side list of discovered elements: one page per cell of a horizontal recycling list,
// `cellViewMaxElement` columns by three rows of cards, restricted to the scene's current category and
// to the search text, in the player's sort order. The pages are rebuilt in full on every discovery
// (from the catalogue's unlock listeners, after the save), sort-mode change, category change and
// applied search; a rebuild keeps the page in view unless there are fewer pages now.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/ui/widgets/RecyclingList.h"
#include "game/Scripts/Managers/SortModeEnum.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/Data.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace Tolvarin::Manager {
class SortModeManager;
}
namespace Tolvarin::Runtime::Category {
class Category;
class CategoryPack;
}  // namespace Tolvarin::Runtime::Category
namespace Tolvarin::Runtime::UI {
class FlickSnap;
}

namespace Tolvarin::Runtime::UI::UnlockedElementList {

class UnlockedElementHandle : public engine::Component, public engine::IRecyclingListDelegate {
  public:
    static constexpr int rowCount = 3;

    // Set by the builder: the pages' list, and the page template (a CellView with a
    // GridLayoutGroup at its root, whose geometry sets the column count).
    engine::Ref<engine::RecyclingList> scroller;
    engine::Template cellViewPref;
    // The current search text; the search bar writes it before calling LoadData.
    std::string searchQuery;

    void LoadData();
    void RefreshData(const std::vector<int>& ids);
    void OnUnlockedElement(int id);
    void OnChangeSortMode(Core::Enums::SortModeEnum sortMode);
    void OnChangeCategory(const std::shared_ptr<Category::Category>& category);
    void ScrollerScrolled(engine::RecyclingList* list, engine::Vec2 val, float scrollPosition);
    void UpdateSearchQuery(const std::string& query);
    void SetCurrentPage(int page) { currentPage = page; }

    // The first active card of element `id` among the pages built now, or null.
    engine::Transform* GetCardById(int id) const;
    void MathMaxElementInCellView();

    int GetNumberOfCells(engine::RecyclingList& list) override;
    float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
    engine::RecyclingCellView* GetCellView(engine::RecyclingList& list, int dataIndex,
                                           int cellIndex) override;

    const std::vector<Data>& Pages() const { return _data; }
    int CurrentPage() const { return currentPage; }
    int CellViewMaxElement() const { return cellViewMaxElement; }
    // True once the end-of-frame set-up has run.
    bool IsSetUp() const { return setUp; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine SetUp_IE();
    float PageWidth() const;
    // Left and right padding, cell width and spacing of the page template's grid.
    bool ReadTemplateGrid(float& left, float& right, float& cell, float& spacing);

    engine::Ref<FlickSnap> flickSnap;
    std::vector<Data> _data;
    engine::Ref<engine::RectTransform> rectTransform;
    int cellViewMaxElement = 0;
    Manager::SortModeManager* sortModeManager = nullptr;  // a run-long global service
    std::shared_ptr<Category::CategoryPack> categoryPack;
    int currentPage = 0;
    bool setUp = false;

    engine::Subscription unlockListener;
    engine::ScopedSubscription sortModeListener;
    engine::ScopedSubscription categoryListener;
    engine::ScopedSubscription scrolledListener;
};

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
