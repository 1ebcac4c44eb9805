#pragma once
// A 2D shape on a world object that the event system hit-tests for taps (see IColliderPointerHandler).
// Shapes are in the object's local space around `offset`.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Collider2D : public Component {
  public:
    Vec2 offset() const { return offset_; }
    void SetOffset(Vec2 o) { offset_ = o; }
    // True when the world point lies inside the shape.
    virtual bool OverlapPoint(Vec2 worldPoint) const = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    Vec2 offset_{};
};

class BoxCollider2D : public Collider2D {
  public:
    explicit BoxCollider2D(Vec2 size = {1, 1}) : size_(size) {}
    Vec2 size() const { return size_; }
    void SetSize(Vec2 s) { size_ = s; }
    bool OverlapPoint(Vec2 worldPoint) const override;

  private:
    Vec2 size_;
};

class CircleCollider2D : public Collider2D {
  public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    // The radius scales with the larger of the object's world scales, as a circle stays a circle.
    bool OverlapPoint(Vec2 worldPoint) const override;

  private:
    float radius_;
};

}  // namespace engine
