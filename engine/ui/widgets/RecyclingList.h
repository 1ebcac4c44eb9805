#pragma once
// A scroll list of any number of cells that makes views only for the cells in sight. A delegate says
// how many cells there are, how long each is along the list, and gives the view for a cell (taken with
// GetCellView from a template: recycled when one of that template is free, otherwise new). As the list
// scrolls, views that leave the viewport are recycled and handed out again for the cells coming in,
// so about as many views exist as fit in the viewport plus one.
//
// The list sits on the object of a ScrollView (one is added when there is none) whose viewport is the
// list's own rectangle (it should carry a mask) and whose content, the container of the views, is made
// here when the scroll view has none. Cells run top to bottom or left to right from the content's
// leading edge, `spacing` apart, inside `padding`; the scroll position is the distance from the
// content's leading edge to the viewport's, in canvas units (0 shows the first cell).
//
// Changing the list's size or order means ReloadData. A jump moves the list to show a cell, at once or
// with a tween on unscaled time; while it tweens, isTweening() is true and the scroll view takes no
// drags. Right after a jump (and a reload) the views for the cells in sight exist and are in place.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/widgets/RecyclingCellView.h"

namespace engine {

class RecyclingList;
class RectTransform;
class ScrollView;
class Template;

class IRecyclingListDelegate {
  public:
    virtual ~IRecyclingListDelegate() = default;
    virtual int GetNumberOfCells(RecyclingList& list) = 0;
    // The cell's length along the list, in canvas units.
    virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
    // The view for a cell, from list.GetCellView(template), filled with the cell's data.
    virtual RecyclingCellView* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

enum class ListOrientation { Vertical, Horizontal };

// How a jump moves the list: at once, or over the jump's tween time with an ease.
struct ScrollTween {
    bool immediate = true;
    Ease ease = Ease::Linear;
    static constexpr ScrollTween Immediate() { return {}; }
    static constexpr ScrollTween Eased(Ease e) { return {false, e}; }
};

struct RecyclingListDef {
    ListOrientation orientation = ListOrientation::Vertical;
    float spacing = 0;
    // Along the list: space before the first cell and after the last; across it: the cells' inset.
    RectOffset padding{};
    IRecyclingListDelegate* delegate = nullptr;
};

class RecyclingList : public Component {
  public:
    explicit RecyclingList(RecyclingListDef def = {});

    // A delegate that is a component is forgotten once it is destroyed.
    void SetDelegate(IRecyclingListDelegate* d);
    IRecyclingListDelegate* delegate() const;
    ScrollView* scrollView() const { return scrollView_.Get(); }
    RectTransform* container() const;
    ListOrientation orientation() const { return def_.orientation; }
    float spacing() const { return def_.spacing; }
    void SetSpacing(float s) { def_.spacing = s; }
    const RectOffset& padding() const { return def_.padding; }
    void SetPadding(const RectOffset& p) { def_.padding = p; }

    // A view of `cellTemplate` for the delegate to fill: a recycled one, or a new copy.
    RecyclingCellView* GetCellView(const Template& cellTemplate);
    template <typename T>
    T* GetCellView(const Template& cellTemplate) {
        return dynamic_cast<T*>(GetCellView(cellTemplate));
    }

    // Asks the delegate again for everything and shows the cells from `scrollPositionFactor` (0 the
    // start, 1 the end) of the way along.
    void ReloadData(float scrollPositionFactor = 0);
    void RefreshActiveCellViews();
    // Moves so that the point `cellOffset` of the way along cell `dataIndex` sits `scrollerOffset` of
    // the way along the viewport (0.5, 0.5: the cell's centre in the middle), within the list's ends.
    // With useSpacing, the cell counts half the spacing on each side that has a neighbour.
    void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0,
                         bool useSpacing = true, ScrollTween tween = ScrollTween::Immediate(),
                         float tweenTime = 0, std::function<void()> jumpComplete = {});
    // The view showing the cell, or null when the cell is out of sight.
    RecyclingCellView* GetCellViewAtDataIndex(int dataIndex) const;
    // The views in sight, in data order.
    std::vector<RecyclingCellView*> activeCellViews() const;

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    float scrollPosition() const;
    void SetScrollPosition(float position);
    // The largest scroll position that keeps the viewport on the content.
    float scrollSize() const;
    // The viewport's length along the list.
    float scrollRectSize() const;
    // The scroll position at which the cell's leading edge is at the viewport's leading edge.
    float GetScrollPositionForDataIndex(int dataIndex) const;
    bool isTweening() const { return tweening_; }
    // Views made so far (not counting recycling), for tests and benchmarks.
    int viewsCreated() const { return created_; }

    // Raised whenever the list moved: the list, the scroll view's normalized position, the scroll position.
    Event<RecyclingList*, Vec2, float> scrolled;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Measure();
    void PlaceView(RecyclingCellView* view, int dataIndex) const;
    void Recycle(RecyclingCellView* view);
    // Brings the views in line with the cells in sight.
    void RefreshVisible();
    void OnScrolled(Vec2 normalized);
    void ApplyScrollPosition(float position);
    void EndTween();
    bool vertical() const { return def_.orientation == ListOrientation::Vertical; }

    RecyclingListDef def_;
    IRecyclingListDelegate* delegate_ = nullptr;
    Ref<Component> delegateOwner_;
    bool delegateIsComponent_ = false;
    Ref<ScrollView> scrollView_;
    Ref<RectTransform> container_;
    ScopedSubscription scrollHook_;

    std::vector<float> sizes_, starts_, ends_;  // per cell, along the list from the content's leading edge
    float contentLength_ = 0;
    std::vector<Ref<RecyclingCellView>> active_;    // in data order
    std::vector<Ref<RecyclingCellView>> recycled_;  // inactive, waiting
    int created_ = 0;
    bool refreshing_ = false;

    Tween tween_;
    bool tweening_ = false;
    int jumps_ = 0;
    std::function<void()> jumpComplete_;
};

}  // namespace engine
