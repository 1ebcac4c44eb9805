/*
 * Derives world placement from local values along the parent chain and edits the hierarchy. The 2D
 * matrix is cached: setters mark it dirty down the subtree and the next read rebuilds it, parents
 * first. Depth, rotation and scale are walked up the chain at each call instead. Roots have no
 * parent list, so their ordering is left to the owning SceneObject.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

void Transform::MarkDirty() {
    if (dirty_) {
        // Children of a dirty transform are dirty too (they were marked when it was).
        return;
    }
    dirty_ = true;
    for (auto* c : children_) c->MarkDirty();
}

Affine Transform::LocalMatrix() const {
    return Affine::TRS(localPosition_.xy(), localRotation_, localScale_.xy());
}

const Affine& Transform::LocalToWorld() const {
    if (dirty_) {
        // Reading the parent first cleans its cache too, so a clean transform has no dirty
        // ancestor; the early return in MarkDirty relies on that.
        world_ = parent_ ? parent_->LocalToWorld() * LocalMatrix() : LocalMatrix();
        dirty_ = false;
    }
    return world_;
}

float Transform::WorldZ() const {
    return (parent_ ? parent_->WorldZ() : 0.0f) + LocalZ();
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    Vec2 p = LocalToWorld().Apply({0, 0});
    return {p.x, p.y, WorldZ()};
}

void Transform::SetPosition(Vec3 world) {
    Vec3 current = position();
    if (!parent_) {
        // The difference is added, rather than the position assigned, because LocalMatrix may add
        // an offset of its own.
        SetLocalPosition(localPosition_ + (world - current));
        return;
    }
    // Move by the world offset expressed in the parent's space, so anchoring stays intact.
    Affine inv = parent_->LocalToWorld().Inverse();
    // Under a parent scaled by 2, a world move from x 10 to 16 becomes 3 local units.
    Vec2 d = inv.ApplyVector((world - current).xy());
    SetLocalPosition(
        {localPosition_.x + d.x, localPosition_.y + d.y, localPosition_.z + (world.z - current.z)});
}

float Transform::rotation() const {
    return (parent_ ? parent_->rotation() : 0.0f) + localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
    SetLocalRotation(worldDegrees - (parent_ ? parent_->rotation() : 0.0f));
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    // Multiplied component by component, so rotation along the chain has no effect on the result.
    for (auto* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec2 p = LocalToWorld().Apply(local.xy());
    return {p.x, p.y, WorldZ() + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec2 p = LocalToWorld().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - WorldZ()};
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Refusing itself and its descendants keeps the tree free of loops, which would make the
    // parent walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    owner_->BeforeReparent();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // Clearing the flag first makes MarkDirty go through to the children instead of returning
    // early.
    dirty_ = false;
    MarkDirty();
    OnParentChanged();
    if (worldPositionStays) {
        Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3::One();
        // World scale 2 under a parent of 4 gives 0.5; a parent of 0 leaves 2 as it is.
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
        SetRotation(worldRot);
        // Goes last, because it moves by the difference from the position that the new scale and
        // rotation give.
        SetPosition(worldPos);
    }
    owner_->AfterReparent();
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        owner_->SetRootIndex(index);
        return;
    }
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as its own child.
    for (auto* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty() && t) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first sibling with the name is taken without backtracking: if only the second A has
        // a B, A/B gives null.
        for (auto* c : t->children_)
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        t = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(t);
}

}  // namespace engine
