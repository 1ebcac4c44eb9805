/*
 * Answers what the fade groups above an object add up to by walking from the object to the root,
 * and tells CanvasSystem when the interactable result may have changed.
 */
#include "engine/ui/canvas/FadeGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"

namespace engine {
namespace {

void GroupsChanged() {
    // Groups can be changed while no engine exists; there is no counter to raise then.
    if (Engine::CurrentOrNull()) CanvasSystem::Get().GroupsChanged();
}

}  // namespace

void FadeGroup::SetInteractable(bool value) {
    if (def_.interactable == value) return;
    def_.interactable = value;
    GroupsChanged();
}

void FadeGroup::SetBlocksRaycasts(bool value) {
    // Needs no GroupsChanged, since the collector reads this flag afresh on each walk.
    def_.blocksRaycasts = value;
}

void FadeGroup::SetIgnoreParentGroups(bool value) {
    if (def_.ignoreParentGroups == value) return;
    def_.ignoreParentGroups = value;
    GroupsChanged();
}

void FadeGroup::OnEnable() {
    GroupsChanged();
}
void FadeGroup::OnDisable() {
    GroupsChanged();
}

bool FadeGroup::AllowsInteraction(const SceneObject* object) {
    for (const SceneObject* o = object; o; o = o->parentObject()) {
        for (auto* g : o->GetComponents<FadeGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            // Tested before ignoreParentGroups, so a group that ignores its parents can still
            // disable its own subtree.
            if (!g->interactable()) return false;
            if (g->ignoreParentGroups()) return true;
        }
    }
    return true;
}

float FadeGroup::EffectiveAlpha(const SceneObject* object) {
    float alpha = 1;
    for (const SceneObject* o = object; o; o = o->parentObject()) {
        for (auto* g : o->GetComponents<FadeGroup>()) {
            if (!g->isActiveAndEnabled()) continue;
            alpha *= g->alpha();
            // The ignoring group's own alpha is already in the product; only the groups further up
            // are left out.
            if (g->ignoreParentGroups()) return alpha;
        }
    }
    return alpha;
}

}  // namespace engine
