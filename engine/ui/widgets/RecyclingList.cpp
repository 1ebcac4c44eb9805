/*
 * Lays the cells end to end along one axis and keeps views only for those that cross the viewport.
 * ReloadData measures all cells into starts_ and ends_, then sets the position. Moves made by the
 * list go through ApplyScrollPosition to the scroll view, whose change event comes back through
 * OnScrolled; either way RefreshVisible trades views between active_ and recycled_. Since the
 * position is read from the container itself, drags, jumps and tweens share one state. After a
 * change of count, cell size, spacing or padding, ReloadData must run before the layout follows.
 */
#include "engine/ui/widgets/RecyclingList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/ScrollView.h"

namespace engine {

RecyclingList::RecyclingList(RecyclingListDef def) : def_(def) {
    SetDelegate(def.delegate);
}

// The cast finds out whether the delegate is also a component. If so, delegateOwner_ tracks its
// life and delegate() gives null once it is gone; the flag tells that case from a delegate that
// never was a component. Such a plain delegate must outlive the list or be replaced here first.
void RecyclingList::SetDelegate(IRecyclingListDelegate* d) {
    delegate_ = d;
    auto* owner = dynamic_cast<Component*>(d);
    delegateIsComponent_ = owner != nullptr;
    delegateOwner_ = owner;
}

IRecyclingListDelegate* RecyclingList::delegate() const {
    if (delegateIsComponent_ && !delegateOwner_) return nullptr;
    return delegate_;
}

RectTransform* RecyclingList::container() const {
    return container_.Get();
}

// Without a RectTransform, container_ stays empty and RefreshVisible returns at once, so no views
// are made.
void RecyclingList::Awake() {
    auto* own = sceneObject()->transformAs<RectTransform>();
    if (!own) {
        Log::Error("RecyclingList on '{}' needs a RectTransform object", name());
        return;
    }
    ScrollView* view = GetComponent<ScrollView>();
    if (!view) view = sceneObject()->AddComponent<ScrollView>();
    view->SetHorizontal(!vertical());
    view->SetVertical(vertical());
    RectTransform* content = view->content();
    if (!content) {
        // Anchors and pivot sit on the leading edge, so an anchored position of 0 is the start of
        // the list and growing the length leaves that edge in place. scrollPosition() relies on
        // this; content that the scroll view already has is used as it stands.
        RectDef d =
            vertical()
                ? RectDef{.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 0}}
                : RectDef{.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .sizeDelta = {0, 0}};
        content = RectTransform::Create("Container", view->viewport(), d);
        view->SetContent(content);
    }
    scrollView_ = view;
    container_ = content;
    // Hooked up last, because OnScrolled goes straight to RefreshVisible, which needs container_.
    scrollHook_ = view->onValueChanged.Subscribe([this](Vec2 normalized) { OnScrolled(normalized); });
}

void RecyclingList::OnDestroy() {
    tween_.Kill();
}

// Templates are told apart by name alone, so two of the same name would share views. The view
// returned is in neither active_ nor recycled_ until RefreshVisible takes it from the delegate, so
// this is meant to be called from the delegate's GetCellView.
RecyclingCellView* RecyclingList::GetCellView(const Template& cellTemplate) {
    for (auto it = recycled_.begin(); it != recycled_.end(); ++it) {
        RecyclingCellView* v = it->Get();
        if (!v || v->cellIdentifier() != cellTemplate.name()) continue;
        recycled_.erase(it);
        v->sceneObject()->SetActive(true);
        return v;
    }
    RectTransform* parent = container();
    SceneObject* made = cellTemplate.Instantiate(parent);
    auto* view = made ? made->GetComponent<RecyclingCellView>() : nullptr;
    if (!view) {
        Log::Error("RecyclingList '{}': template '{}' makes no cell view", name(), cellTemplate.name());
        // The copy already hangs under the container, so it is destroyed rather than left there as
        // a stray object.
        if (made) SceneObject::Destroy(made);
        return nullptr;
    }
    view->identifier_ = cellTemplate.name();
    ++created_;
    return view;
}

// Does not take the view out of active_: callers must clear or replace that list themselves.
void RecyclingList::Recycle(RecyclingCellView* view) {
    view->dataIndex_ = -1;
    view->cellIndex_ = -1;
    view->sceneObject()->SetActive(false);
    recycled_.emplace_back(view);
}

// Padding 10 at both ends, spacing 5 and cells of 20 and 30 give starts 10 and 35, ends 30 and 65,
// and a content length of 75: no spacing follows the last cell. With spacing of 0 or more, both
// arrays ascend, which the searches in RefreshVisible need.
void RecyclingList::Measure() {
    IRecyclingListDelegate* d = delegate();
    int count = d ? std::max(0, d->GetNumberOfCells(*this)) : 0;
    sizes_.resize(static_cast<size_t>(count));
    starts_.resize(sizes_.size());
    ends_.resize(sizes_.size());
    float lead = static_cast<float>(vertical() ? def_.padding.top : def_.padding.left);
    float trail = static_cast<float>(vertical() ? def_.padding.bottom : def_.padding.right);
    float at = lead;
    for (int i = 0; i < count; ++i) {
        auto k = static_cast<size_t>(i);
        // `d` cannot be null here, as without a delegate the count is 0. Negative lengths count as
        // 0 to keep the arrays in order.
        sizes_[k] = std::max(0.0f, d->GetCellViewSize(*this, i));
        starts_[k] = at;
        ends_[k] = at + sizes_[k];
        at = ends_[k] + def_.spacing;
    }
    contentLength_ = count > 0 ? ends_.back() + trail : lead + trail;
    if (RectTransform* c = container()) {
        Vec2 size = c->sizeDelta();
        (vertical() ? size.y : size.x) = contentLength_;
        c->SetSizeDelta(size);
    }
}

void RecyclingList::PlaceView(RecyclingCellView* view, int dataIndex) const {
    auto* rt = view->sceneObject()->transformAs<RectTransform>();
    if (!rt) return;
    auto k = static_cast<size_t>(dataIndex);
    const RectOffset& p = def_.padding;
    if (vertical()) {
        // Stretched across the container, so uneven side padding has to shift the centre: left 10
        // and right 30 move it by -10. The y is negated because y points up while starts_ counts
        // downwards.
        rt->Apply(RectDef{.anchorMin = {0, 1},
                          .anchorMax = {1, 1},
                          .pivot = {0.5f, 1},
                          .anchoredPosition = {static_cast<float>(p.left - p.right) / 2, -starts_[k]},
                          .sizeDelta = {-static_cast<float>(p.horizontal()), sizes_[k]}});
    } else {
        rt->Apply(RectDef{.anchorMin = {0, 0},
                          .anchorMax = {0, 1},
                          .pivot = {0, 0.5f},
                          .anchoredPosition = {starts_[k], static_cast<float>(p.bottom - p.top) / 2},
                          .sizeDelta = {sizes_[k], -static_cast<float>(p.vertical())}});
    }
}

// All views go back first, even those still in sight, so that the delegate fills every visible
// cell anew. Measure must come before the position is set, since scrollSize() depends on the new
// length: content 1000 in a viewport of 400 with factor 0.5 lands at 300.
void RecyclingList::ReloadData(float scrollPositionFactor) {
    if (tweening_) tween_.Kill();
    for (auto& ref : active_)
        if (RecyclingCellView* v = ref.Get()) Recycle(v);
    active_.clear();
    Measure();
    if (ScrollView* view = scrollView()) view->StopMovement();
    ApplyScrollPosition(Mathf::Clamp01(scrollPositionFactor) * scrollSize());
    RefreshVisible();
}

void RecyclingList::RefreshVisible() {
    IRecyclingListDelegate* d = delegate();
    // The delegate runs inside this method and may move the list, which would lead back here while
    // active_ is half rebuilt; the flag turns such nested calls away.
    if (refreshing_ || !container()) return;
    refreshing_ = true;
    // The cells in sight: [first, last], found by their ends and starts (both ascending).
    int first = 0, last = -1;
    if (!sizes_.empty() && d) {
        float from = scrollPosition(), to = from + scrollRectSize();
        // First cell that ends after `from`, and below it the last that starts before `to`. Cells
        // of 100 without spacing, seen from 150 to 350, give 1 to 3. A cell that only touches an
        // edge is out: 100 to 300 gives 1 and 2. With no cells or no delegate the range stays
        // empty and all views are recycled.
        first = static_cast<int>(std::upper_bound(ends_.begin(), ends_.end(), from) - ends_.begin());
        last = static_cast<int>(std::lower_bound(starts_.begin(), starts_.end(), to) - starts_.begin()) - 1;
    }
    // Views of cells that left go back first, so the ones coming in can reuse them.
    std::vector<Ref<RecyclingCellView>> kept;
    for (auto& ref : active_) {
        RecyclingCellView* v = ref.Get();
        if (!v) continue;
        if (v->dataIndex_ < first || v->dataIndex_ > last)
            Recycle(v);
        else
            kept.push_back(ref);
    }
    // `kept` is in data order like active_, so one pass merges it with the new views and keeps
    // that order.
    std::vector<Ref<RecyclingCellView>> next;
    size_t k = 0;
    for (int i = first; i <= last; ++i) {
        if (k < kept.size() && kept[k]->dataIndex_ == i) {
            next.push_back(kept[k++]);
            continue;
        }
        RecyclingCellView* v = d->GetCellView(*this, i, i);
        // A cell without a view leaves a gap, and the delegate is asked for it again at the next
        // refresh.
        if (!v) continue;
        // Set only after the delegate has filled the view, so during its GetCellView a view from
        // the list still reports dataIndex() as -1.
        v->dataIndex_ = i;
        v->cellIndex_ = i;
        if (!v->sceneObject()->activeSelf()) v->sceneObject()->SetActive(true);
        if (v->transform()->parent() != container()) v->transform()->SetParent(container(), false);
        // Only incoming views are placed; kept ones stay where they are.
        PlaceView(v, i);
        next.emplace_back(v);
    }
    active_ = std::move(next);
    refreshing_ = false;
}

// The delegate is not asked. An override of RefreshCellView must not scroll or reload the list, as
// that would replace active_ while it is walked here.
void RecyclingList::RefreshActiveCellViews() {
    for (auto& ref : active_)
        if (RecyclingCellView* v = ref.Get()) v->RefreshCellView();
}

std::vector<RecyclingCellView*> RecyclingList::activeCellViews() const {
    std::vector<RecyclingCellView*> out;
    for (auto& ref : active_)
        if (RecyclingCellView* v = ref.Get()) out.push_back(v);
    return out;
}

RecyclingCellView* RecyclingList::GetCellViewAtDataIndex(int dataIndex) const {
    for (auto& ref : active_)
        if (RecyclingCellView* v = ref.Get(); v && v->dataIndex_ == dataIndex) return v;
    return nullptr;
}

float RecyclingList::scrollRectSize() const {
    ScrollView* view = scrollView();
    RectTransform* viewport = view ? view->viewport() : nullptr;
    if (!viewport) return 0;
    return vertical() ? viewport->size().y : viewport->size().x;
}

float RecyclingList::scrollSize() const {
    return std::max(0.0f, contentLength_ - scrollRectSize());
}

// Scrolling on moves the content up (y grows) or to the left (x falls), hence the sign. The result
// can lie outside 0 to scrollSize() while the content is pulled past an edge.
float RecyclingList::scrollPosition() const {
    RectTransform* c = container();
    if (!c) return 0;
    return vertical() ? c->anchoredPosition().y : -c->anchoredPosition().x;
}

// Ends a running jump first. The position is not clamped, unlike the target of a jump.
void RecyclingList::SetScrollPosition(float position) {
    if (tweening_) tween_.Kill();
    if (ScrollView* view = scrollView()) view->StopMovement();
    ApplyScrollPosition(position);
}

// The tween of a jump calls this for its steps; SetScrollPosition would kill that very tween.
void RecyclingList::ApplyScrollPosition(float position) {
    ScrollView* view = scrollView();
    RectTransform* c = container();
    if (!view || !c) return;
    Vec2 at = c->anchoredPosition();
    (vertical() ? at.y : at.x) = vertical() ? position : -position;
    view->SetContentPosition(at);  // raises the scroll view's event when it moved, which refreshes
    // Needed even when nothing moved: the scroll view then raises no event, yet a reload may have
    // left cells without views.
    RefreshVisible();
}

// Not limited to scrollSize(), so for the last cells it can be further than the list scrolls.
float RecyclingList::GetScrollPositionForDataIndex(int dataIndex) const {
    if (sizes_.empty()) return 0;
    return starts_[static_cast<size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1))];
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    ScrollTween tween, float tweenTime, std::function<void()> jumpComplete) {
    if (tweening_) tween_.Kill();
    float target = 0;
    if (!sizes_.empty()) {
        auto k = static_cast<size_t>(std::clamp(dataIndex, 0, numberOfCells() - 1));
        float start = starts_[k], length = sizes_[k];
        if (useSpacing) {
            float before = k > 0 ? def_.spacing / 2 : 0, after = k + 1 < sizes_.size() ? def_.spacing / 2 : 0;
            start -= before;
            length += before + after;
        }
        // Cells of 100, spacing 10, no padding, viewport 300: cell 5 starts at 550, or 545 with
        // length 110 when spacing counts. Offsets of 0.5 and 0.5 give 545 + 55 - 150 = 450.
        target =
            std::clamp(start + cellOffset * length - scrollerOffset * scrollRectSize(), 0.0f, scrollSize());
    }
    if (ScrollView* view = scrollView()) view->StopMovement();
    if (tween.immediate || tweenTime <= 0) {
        ApplyScrollPosition(target);
        if (jumpComplete) jumpComplete();
        return;
    }
    tweening_ = true;
    jumpComplete_ = std::move(jumpComplete);
    // A drag would write the content position against the tween, so drags stay locked until
    // EndTween.
    if (ScrollView* view = scrollView()) view->SetDragLocked(true);
    // Callbacks of an earlier jump's tween must not end a later one.
    const int jump = ++jumps_;
    Ref<RecyclingList> self(this);
    tween_ = Tweens::FromTo(this, &RecyclingList::ApplyScrollPosition, scrollPosition(), target, tweenTime)
                 .SetEase(tween.ease)
                 .SetUnscaled()
                 .OnComplete([self, jump] {
                     RecyclingList* list = self.Get();
                     if (!list || list->jumps_ != jump) return;
                     // Taken out before EndTween clears it, and called last, when the list is no
                     // longer tweening, so the callback may start another jump. OnKill ends the
                     // jump without calling it.
                     auto done = std::move(list->jumpComplete_);
                     list->EndTween();
                     if (done) done();
                 })
                 .OnKill([self, jump] {
                     if (RecyclingList* list = self.Get(); list && list->jumps_ == jump) list->EndTween();
                 });
}

// Does nothing when no jump is running, so a kill after completion is harmless.
void RecyclingList::EndTween() {
    if (!tweening_) return;
    tweening_ = false;
    jumpComplete_ = nullptr;
    if (ScrollView* view = scrollView()) view->SetDragLocked(false);
}

// Views are brought up to date first, so listeners of `scrolled` find those for the new position.
void RecyclingList::OnScrolled(Vec2 normalized) {
    RefreshVisible();
    scrolled.Invoke(this, normalized, scrollPosition());
}

}  // namespace engine
