#pragma once
// The transform of a UI object: a rectangle laid out against its parent's rectangle. Anchors (min and
// max, fractions of the parent's rectangle) say which part of the parent the rectangle follows; the
// pivot (a fraction of the rectangle itself) is the point that sits at anchoredPosition from the
// anchors' reference point; sizeDelta is the size beyond the anchors' span. A parent that is not a
// RectTransform counts as an empty rectangle at its origin.
//
// The Transform's local position stays the pivot's position in the parent's space (relative to the
// parent's pivot), so world positions compare with camera world points, and a local position set
// through the Transform (a tween, SetPosition) moves the anchored position by the same amount.
// Objects created with SceneObject::Create<RectTransform> are put on the "UI" layer.

#include <array>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

struct RectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};

    // Fills the parent, optionally inset by the given margins (left, bottom, right, top).
    static RectDef Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // A fixed-size rectangle anchored at one point of the parent (pivot at the same point).
    static RectDef At(Vec2 anchor, Vec2 size, Vec2 position = {});
};

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public Transform {
  public:
    explicit RectTransform(SceneObject* owner);

    // Creates an active UI object under `parent` laid out by `def`.
    static RectTransform* Create(std::string name, Transform* parent, const RectDef& def = {});
    void Apply(const RectDef& def);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    // Moves the rectangle around its pivot point; the anchored position is kept.
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);

    // The lower-left and upper-right corners relative to their anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Sets the size on one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);

    // The rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    Vec2 size() const { return rect().size(); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> GetWorldCorners() const;
    std::array<Vec3, 4> GetLocalCorners() const;

  protected:
    Affine LocalMatrix() const override;

  private:
    Rect ParentRect() const;
    // Picks up a local position written through the Transform since the last layout.
    void SyncFromLocalPosition() const;
    void Changed();

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 anchoredPosition_{};
    // Layout results, refreshed whenever the world matrix is (the Transform's dirty flag covers a
    // change anywhere up the parent chain).
    mutable Rect rect_{-50, -50, 100, 100};
    mutable Vec2 anchorReference_{};
    mutable Vec2 writtenLocal_{};
};

}  // namespace engine
