/*
 * Runs the builder to make one copy, or logs and returns null without one.
 */
#include "engine/core/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SceneObject* Template::Instantiate(Transform* parent) const {
    if (!build_) {
        Log::Error("Template '{}' has no builder", name_);
        return nullptr;
    }
    // Stays open past SetName, so components wake with the final name in place.
    ConstructionScope scope;
    SceneObject* root = build_(parent, name_);
    if (root) root->SetName(name_);
    return root;
}

}  // namespace engine
