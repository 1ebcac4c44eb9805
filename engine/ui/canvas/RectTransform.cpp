/*
 * Lays out a rectangle from its anchors, pivot, offset and size delta, relative to the parent's
 * rectangle. Setters store a value and call Changed, which marks the transform dirty and has
 * LocalMatrix compute the rectangle and local position again. The position can also be written
 * through Transform, so SyncFromLocalPosition must take such a write over before layout values
 * change or the anchored position is read.
 */
#include "engine/ui/canvas/RectTransform.h"

#include "engine/core/Layers.h"
#include "engine/core/SceneObject.h"

namespace engine {

RectDef RectDef::Stretch(float left, float bottom, float right, float top) {
    RectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    // With a centred pivot, left 10 and right 30 in a parent 100 wide give position -10 and size
    // delta -40: a width of 60, from 10 to 70.
    d.anchoredPosition = {(left - right) / 2, (bottom - top) / 2};
    d.sizeDelta = {-(left + right), -(bottom + top)};
    return d;
}

RectDef RectDef::At(Vec2 anchor, Vec2 size, Vec2 position) {
    RectDef d;
    // The pivot follows the anchor, so anchor {1, 1} at position zero puts the top-right corner on
    // the parent's.
    d.anchorMin = d.anchorMax = d.pivot = anchor;
    d.sizeDelta = size;
    d.anchoredPosition = position;
    return d;
}

RectTransform::RectTransform(SceneObject* owner) : Transform(owner) {
    owner->SetLayer(Layers::UI);
}

RectTransform* RectTransform::Create(std::string name, Transform* parent, const RectDef& def) {
    auto* rt = SceneObject::Create<RectTransform>(std::move(name), parent)->transformAs<RectTransform>();
    rt->Apply(def);
    return rt;
}

void RectTransform::Apply(const RectDef& def) {
    SyncFromLocalPosition();
    anchorMin_ = def.anchorMin;
    anchorMax_ = def.anchorMax;
    pivot_ = def.pivot;
    anchoredPosition_ = def.anchoredPosition;
    sizeDelta_ = def.sizeDelta;
    Changed();
}

Rect RectTransform::ParentRect() const {
    auto* p = dynamic_cast<const RectTransform*>(parent());
    return p ? p->rect() : Rect{};
}

// Detects an outside write by comparing the local position with the one layout last stored. If the
// anchor reference is 50 and x was set to 70, the anchored position becomes 20. This relies on the
// reference of the last layout, so it has to run before a new one is computed.
void RectTransform::SyncFromLocalPosition() const {
    Vec2 local = localPosition_.xy();
    if (local == writtenLocal_) return;
    anchoredPosition_ = local - anchorReference_;
    writtenLocal_ = local;
}

Affine RectTransform::LocalMatrix() const {
    SyncFromLocalPosition();
    Rect p = ParentRect();
    Vec2 span{anchorMax_.x - anchorMin_.x, anchorMax_.y - anchorMin_.y};
    // In a parent from -100 to 100, anchors 0 and 0.5 with size delta 10 give a width of 110; with
    // a centred pivot the reference is -100 + 200 * 0.25 = -50.
    Vec2 size{span.x * p.width + sizeDelta_.x, span.y * p.height + sizeDelta_.y};
    rect_ = {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    anchorReference_ = {p.x + p.width * (anchorMin_.x + span.x * pivot_.x),
                        p.y + p.height * (anchorMin_.y + span.y * pivot_.y)};
    Vec2 local = anchorReference_ + anchoredPosition_;
    // The Transform's own field mirrors the layout, so reads through Transform see the pivot's place.
    auto& stored = const_cast<Vec3&>(localPosition_);
    stored.x = local.x;
    stored.y = local.y;
    // Without this the next sync would take the layout's own write for one from outside.
    writtenLocal_ = local;
    return Affine::TRS(local, localRotation_, localScale_.xy());
}

void RectTransform::Changed() {
    MarkDirty();
    LocalToWorld();  // lays out now, so the local position read through Transform is current
}

Vec2 RectTransform::anchoredPosition() const {
    SyncFromLocalPosition();
    return anchoredPosition_;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    SetAnchors(v, anchorMax_);
}
void RectTransform::SetAnchorMax(Vec2 v) {
    SetAnchors(anchorMin_, v);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    SyncFromLocalPosition();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    if (v == pivot_) return;
    SyncFromLocalPosition();
    pivot_ = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    // Comes before the comparison, because a write through Transform may have left
    // anchoredPosition_ out of date.
    SyncFromLocalPosition();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    SyncFromLocalPosition();
    sizeDelta_ = v;
    Changed();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 a = anchoredPosition();
    return {a.x - sizeDelta_.x * pivot_.x, a.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 a = anchoredPosition();
    return {a.x + sizeDelta_.x * (1 - pivot_.x), a.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // offsetMin also syncs the position, so the += below starts from the current value.
    Vec2 d = v - offsetMin();
    if (d == Vec2{}) return;
    sizeDelta_ -= d;
    // Keeps the opposite edges in place: with pivot 0.25, moving the left edge by 10 shrinks the
    // width by 10 and moves the position by 7.5.
    anchoredPosition_ += Vec2{d.x * (1 - pivot_.x), d.y * (1 - pivot_.y)};
    Changed();
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 d = v - offsetMax();
    if (d == Vec2{}) return;
    sizeDelta_ += d;
    // The same with the lower edges fixed: at pivot 0.25, growing by 10 moves the position by 2.5.
    anchoredPosition_ += Vec2{d.x * pivot_.x, d.y * pivot_.y};
    Changed();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    Rect p = ParentRect();
    Vec2 v = sizeDelta_;
    // Takes off the part the anchors supply: for size 50 with anchors 0 and 1 in a parent 200
    // wide, the delta is -150.
    if (axis == RectAxis::Horizontal)
        v.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        v.y = size - p.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(v);
}

Rect RectTransform::rect() const {
    // LocalMatrix fills rect_ as a side effect, so the layout must be current before it is read.
    LocalToWorld();
    return rect_;
}

// The corners run round the outline from the bottom-left by way of the top-left; ImageMask passes
// them on in this order as a polygon.
std::array<Vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vec3{r.xMin(), r.yMin()}, Vec3{r.xMin(), r.yMax()}, Vec3{r.xMax(), r.yMax()},
            Vec3{r.xMax(), r.yMin()}};
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = TransformPoint(c);
    return corners;
}

}  // namespace engine
