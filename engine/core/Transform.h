#pragma once
// Position, rotation about z and scale of a scene object, and its place in the hierarchy. World values
// are derived from the parent chain and cached until something on the chain changes. Draw order and
// event order follow the sibling order (later siblings are in front).

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SceneObject;

class Transform : public Object {
  public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}
    ~Transform() override = default;

    SceneObject* sceneObject() const { return owner_; }
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }

    // Re-parents; with worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    bool IsChildOf(const Transform* ancestor) const;
    // A descendant by a '/'-separated path of names, or null.
    Transform* Find(std::string_view path) const;

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }  // degrees about z
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec3 lossyScale() const;

    // Local space of this transform to world space (2D part; z adds along the chain).
    const Affine& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformVector(Vec2 local) const { return LocalToWorld().ApplyVector(local); }

  protected:
    // The parent-space matrix of this transform; a rect transform adds its anchoring.
    virtual Affine LocalMatrix() const;
    virtual float LocalZ() const { return localPosition_.z; }
    // Called after the parent changed (rect transforms re-anchor).
    virtual void OnParentChanged() {}
    void MarkDirty();

    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};

  private:
    friend class SceneObject;
    friend class Engine;
    void DetachFromParent();
    float WorldZ() const;

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable Affine world_{};
    mutable bool dirty_ = true;
};

}  // namespace engine
