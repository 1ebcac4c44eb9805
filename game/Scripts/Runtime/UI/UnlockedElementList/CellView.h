#pragma once
// One page of the discovered-elements list: a grid of cards (the GridLayoutGroup on the page's own
// object) with its own pool of cards. Cards are made under the page and never destroyed: a card is
// either free (inactive, in `pool`) or shown (active, in `outPool`, in display order).

#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/routine/Routine.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/widgets/RecyclingCellView.h"
#include "game/Scripts/Runtime/UI/UnlockedElementList/Data.h"

namespace Tolvarin::Runtime::UI {
class ElementCard;
}

namespace Tolvarin::Runtime::UI::UnlockedElementList {

class CellView : public engine::RecyclingCellView {
  public:
    // Set by the page template: the card template (an ElementCard at its root).
    engine::Template elementCardPref;

    // Shows the page's ids in order. A new column count re-centres the grid at the end of the frame.
    void SetData(const Data& data, int maxColumn);
    ElementCard* GetFromPool();
    void ReturnAllToPool();

    engine::GridLayoutGroup* Grid() const { return grid.Get(); }
    const std::vector<engine::Ref<ElementCard>>& ShownCards() const { return outPool; }
    size_t FreeCount() const { return pool.size(); }
    int MaxColumn() const { return maxColumn; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    engine::Routine FixGridPadding_IE();
    void StartPaddingFix();

    int maxColumn = 0;
    std::deque<engine::Ref<ElementCard>> pool;
    std::vector<engine::Ref<ElementCard>> outPool;
    engine::Ref<engine::GridLayoutGroup> grid;
    // A page recycled before its end of frame loses the fix's routine; it runs again when the page
    // is shown again, since the column count alone would not start it a second time.
    bool paddingFixPending = false;
};

}  // namespace Tolvarin::Runtime::UI::UnlockedElementList
