/*
 * Turns the catalogue's unlocked ids into pages for a recycling list. The event handlers all end
 * in LoadData; RefreshData then filters by category, searches, sorts, splits the result into
 * `_data` and reloads the list at the page last in view. The list asks for its cells through the
 * delegate methods, which read `_data`, so `_data` has to be complete before ReloadData. Start
 * subscribes at once, while the column count, the delegate and the first load wait for the
 * end-of-frame routine.
 */
#include "game/Scripts/Runtime/UI/UnlockedElementList/UnlockedElementHandle.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/Category/CategoryPack.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/UI/Board/ElementCard.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/CellView.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/FlickSnap.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/ListPaging.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

namespace Tolvarin::Runtime::UI::UnlockedElementList {

using Core::Enums::SortModeEnum;
using DataAssets::ElementsSO;

void UnlockedElementHandle::Start() {
    flickSnap = GetComponent<FlickSnap>();
    categoryPack = ServiceContainer::Scene().Factory<Category::CategoryPack>(true);
    unlockListener =
        ElementsSO::Instance().AddListenerToUnlockEvent([this](int id) { OnUnlockedElement(id); }, -1);
    categoryListener = categoryPack->OnCategoryChange.Subscribe(
        [this](std::shared_ptr<Category::Category> category) { OnChangeCategory(category); });
    StartRoutine(SetUp_IE());
    // Last: a missing sort service throws here (a set-up fault, logged by the engine) and leaves the
    // list working in discovery order.
    sortModeManager = ServiceContainer::Global().Get<Manager::SortModeManager>();
    if (sortModeManager)
        sortModeListener = sortModeManager->OnSortModeChanged.Subscribe(
            [this](SortModeEnum mode) { OnChangeSortMode(mode); });
}

engine::Routine UnlockedElementHandle::SetUp_IE() {
    // The column count is derived from the page width, so the rectangle is read only once the
    // frame has ended.
    co_await engine::WaitForEndOfFrame{};
    rectTransform = sceneObject()->transformAs<engine::RectTransform>();
    MathMaxElementInCellView();
    if (engine::RecyclingList* list = scroller.Get()) {
        // Comes after the column count, since GetCellView passes that count to each page. Until
        // LoadData below has run, the list may be told there are no cells.
        list->SetDelegate(this);
        scrolledListener =
            list->scrolled.Subscribe([this](engine::RecyclingList* l, engine::Vec2 val, float position) {
                ScrollerScrolled(l, val, position);
            });
    }
    // Raised before the first load, so whatever that load triggers already sees IsSetUp() as true.
    setUp = true;
    LoadData();
}

void UnlockedElementHandle::OnDestroy() {
    // The subscriptions hold the catalogue and the services weakly, so this is safe whatever went first.
    unlockListener.Unsubscribe();
    sortModeListener.Reset();
    categoryListener.Reset();
    scrolledListener.Reset();
}

float UnlockedElementHandle::PageWidth() const {
    const engine::RectTransform* rect = rectTransform.Get();
    // The reference is empty until SetUp_IE fills it, so a load triggered earlier works with a
    // width of 0.
    return rect ? rect->rect().width : 0;
}

// Measures a throwaway instance of the page template. Returns false and leaves the four outputs
// untouched when its root has no grid.
bool UnlockedElementHandle::ReadTemplateGrid(float& left, float& right, float& cell, float& spacing) {
    // A copy under an inactive holder never wakes: it only shows what the template builds.
    engine::SceneObject* holder = engine::SceneObject::Create("Page Template Probe", transform(), false);
    engine::SceneObject* page = cellViewPref.Instantiate(holder->transform());
    const engine::GridLayoutGroup* grid = page ? page->GetComponent<engine::GridLayoutGroup>() : nullptr;
    if (grid) {
        left = static_cast<float>(grid->padding().left);
        right = static_cast<float>(grid->padding().right);
        cell = grid->cellSize().x;
        spacing = grid->spacing().x;
    }
    // Takes the page and its grid along, so the values are copied out first; afterwards `grid` is
    // only compared with null, not read.
    engine::SceneObject::DestroyImmediate(holder);
    return grid != nullptr;
}

void UnlockedElementHandle::MathMaxElementInCellView() {
    float left = 0, right = 0, cell = 0, spacing = 0;
    // Without a grid the previous column count stands, which is 0 at the start.
    if (!ReadTemplateGrid(left, right, cell, spacing)) return;
    cellViewMaxElement = ListPaging::ColumnCount(left, right, cell, spacing, PageWidth(), cellViewMaxElement);
}

void UnlockedElementHandle::LoadData() {
    RefreshData(ElementsSO::Instance().UnlockedIds());
}

// Rebuilds the pages from `ids`. With no category pack or no current category the ids pass
// unfiltered to the search.
void UnlockedElementHandle::RefreshData(const std::vector<int>& ids) {
    ElementsSO& catalogue = ElementsSO::Instance();
    std::vector<int> filtered = ids;
    if (categoryPack)
        if (const auto& category = categoryPack->CurrentCategory())
            filtered = catalogue.FiltByCategory(ids, category->ArrayKeys());
    std::vector<int> searched = catalogue.Search(std::move(filtered), searchQuery);
    bool alphabetical = sortModeManager && sortModeManager->CurrentSortMode() == SortModeEnum::Alphabetically;
    std::vector<int> sorted =
        alphabetical ? catalogue.SortByAlphabet(searched) : catalogue.SortByDiscovery(searched);

    engine::RecyclingList* list = scroller.Get();
    float width = PageWidth();
    // Read from the scroll position before the reload moves it, and with the same width that
    // GetCellViewSize reports; the two must agree for the page number to be right.
    currentPage = ListPaging::PageAt(list ? list->scrollPosition() : 0, width);
    // A page holds columns times three rows: 5 columns make a page size of 15.
    _data = ListPaging::Split(sorted, cellViewMaxElement * rowCount);
    int pageCount = static_cast<int>(_data.size());
    // A page that no longer exists falls back to the first, not to the last: page 4 of a list cut
    // to 3 pages becomes 0. An empty result also gives 0.
    if (currentPage >= pageCount) currentPage = 0;
    // Counts pages, not cards, because a page is the list's data element.
    if (FlickSnap* flick = flickSnap.Get()) flick->MaxDataElements = pageCount;
    // The pages are already built here, so Pages() is current even without a list.
    if (!list) return;
    // The reload's move to the start reports itself through the scrolled event, which would
    // overwrite the page to come back to.
    const int page = currentPage;
    list->ReloadData(0);
    list->JumpToDataIndex(page, 0.5f, 0.5f, true, engine::ScrollTween::Immediate(), 0);
}

// The id is not needed: the new element may be filtered out or sort into any page, so everything
// is rebuilt.
void UnlockedElementHandle::OnUnlockedElement(int) {
    LoadData();
}
void UnlockedElementHandle::OnChangeSortMode(SortModeEnum) {
    LoadData();
}
void UnlockedElementHandle::OnChangeCategory(const std::shared_ptr<Category::Category>&) {
    LoadData();
}

void UnlockedElementHandle::UpdateSearchQuery(const std::string& query) {
    searchQuery = query;
    LoadData();
}

void UnlockedElementHandle::ScrollerScrolled(engine::RecyclingList*, engine::Vec2, float scrollPosition) {
    // Keeps the page current while the player scrolls. ReloadData can also land here, which is why
    // RefreshData holds its target page in a local.
    currentPage = ListPaging::PageAt(scrollPosition, PageWidth());
}

engine::Transform* UnlockedElementHandle::GetCardById(int id) const {
    for (ElementCard* card : sceneObject()->GetComponentsInChildren<ElementCard>(false))
        if (card->Id() == id) return card->transform();
    return nullptr;
}

int UnlockedElementHandle::GetNumberOfCells(engine::RecyclingList&) {
    return static_cast<int>(_data.size());
}

float UnlockedElementHandle::GetCellViewSize(engine::RecyclingList&, int) {
    // Every page is as wide as the view, whatever its index.
    return PageWidth();
}

engine::RecyclingCellView* UnlockedElementHandle::GetCellView(engine::RecyclingList& list, int dataIndex,
                                                              int) {
    // The cell may be a reused one, so SetData has to replace its former content. An index outside
    // `_data` skips that step and the cell is returned as it came.
    auto* page = list.GetCellView<CellView>(cellViewPref);
    if (page && dataIndex >= 0 && dataIndex < static_cast<int>(_data.size()))
        page->SetData(_data[static_cast<size_t>(dataIndex)], cellViewMaxElement);
    return page;
}

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
