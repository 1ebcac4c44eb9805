#pragma once
// Fades, disables or lets input through a whole subtree: alpha multiplies into every graphic below;
// interactable off disables the widgets below; blocksRaycasts off makes the graphics below invisible to
// the event system. Nested groups multiply (and combine the flags) unless a group ignores its parents.

#include "engine/ui/canvas/CanvasElement.h"

namespace engine {

class SceneObject;

struct FadeGroupDef {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

class FadeGroup : public CanvasElement {
  public:
    explicit FadeGroup(FadeGroupDef def = {}) : def_(def) {}
    CanvasRole canvasRole() const override { return CanvasRole::Group; }

    float alpha() const { return def_.alpha; }
    void SetAlpha(float alpha) { def_.alpha = alpha < 0 ? 0 : (alpha > 1 ? 1 : alpha); }
    bool interactable() const { return def_.interactable; }
    void SetInteractable(bool value);
    bool blocksRaycasts() const { return def_.blocksRaycasts; }
    void SetBlocksRaycasts(bool value);
    bool ignoreParentGroups() const { return def_.ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups on `object` and above allow its widgets to be used.
    static bool AllowsInteraction(const SceneObject* object);
    // The product of the group alphas on `object` and above.
    static float EffectiveAlpha(const SceneObject* object);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    FadeGroupDef def_;
};

}  // namespace engine
