#include "game/Scripts/Utils/Brasko/Extensions.h"

#include <cmath>
#include <limits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/effects/UIParticles.h"

namespace {

int Truncate(float v) {
    if (std::isnan(v)) return 0;
    constexpr auto kMin = static_cast<double>(std::numeric_limits<int>::min());
    constexpr auto kMax = static_cast<double>(std::numeric_limits<int>::max());
    return static_cast<int>(std::clamp(std::trunc(static_cast<double>(v)), kMin, kMax));
}

}  // namespace

void Extensions::DeleteChildren(engine::Transform* t) {
    if (!t) return;
    // Outside a frame destruction is immediate and shrinks the child list: walk a copy.
    std::vector<engine::Transform*> children = t->children();
    for (engine::Transform* child : children) engine::SceneObject::Destroy(child->sceneObject());
}

void Extensions::SetLayersRecursively(engine::SceneObject* target, int layer, bool isSetChild) {
    if (!target) return;
    target->SetLayer(layer);
    if (!isSetChild) return;
    for (engine::Transform* child : target->transform()->children())
        SetLayersRecursively(child->sceneObject(), layer, true);
}

void Extensions::PlayAll(engine::SceneObject* parentPar) {
    if (!parentPar) return;
    for (engine::UIParticles* particles : parentPar->GetComponentsInChildren<engine::UIParticles>())
        particles->Play();
}

Brasko::Vector3Int Extensions::ToVector3Int(engine::Vec3 input) {
    return {Truncate(input.x), Truncate(input.y), Truncate(input.z)};
}

std::optional<int> Extensions::GetIndexOfArrayRandom(int arrayLength) {
    if (arrayLength < 1) return std::nullopt;
    // Weights 1/2^i scaled to sum to 1; each is tested on its own against one draw, from the last
    // index down, so the smallest weight that passes wins and index 0 is the fallback.
    const double scale = 1.0 / (2.0 - std::ldexp(1.0, -(arrayLength - 1)));
    const double v = engine::Random::Value();
    for (int i = arrayLength - 1; i >= 0; --i)
        if (1.0 - scale * std::ldexp(1.0, -i) < v) return i;
    return 0;
}
