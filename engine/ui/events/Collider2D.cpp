/*
 * Registers colliders with the event system while they are enabled and tests world points against
 * their shapes.
 */
#include "engine/ui/events/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/events/EventSystem.h"

namespace engine {

void Collider2D::OnEnable() {
    EventSystem::Get().AddCollider(this);
}
void Collider2D::OnDisable() {
    EventSystem::Get().RemoveCollider(this);
}

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    // Testing in local space lets the box follow the object's rotation and scale with an upright
    // comparison; points on the edge count as inside.
    Vec2 local = transform()->InverseTransformPoint(Vec3(worldPoint)).xy() - offset();
    return std::fabs(local.x) <= size_.x / 2 && std::fabs(local.y) <= size_.y / 2;
}

bool CircleCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec3 scale = transform()->lossyScale();
    // Absolute values keep the radius positive on mirrored objects.
    float r = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    Vec2 center = transform()->TransformPoint(Vec3(offset())).xy();
    return (worldPoint - center).SqrLength() <= r * r;
}

}  // namespace engine
