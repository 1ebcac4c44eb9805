#pragma once
// Runs the layout: every live layout group and size fitter of the engine, each frame in the layout
// phase (after LateUpdate, before rendering), and on request for one subtree at once
// (ForceRebuildLayoutImmediate, for code that reads the laid-out rectangles in the same frame). A pass
// is horizontal then vertical; each computes what the rectangles need from the deepest up, then sets
// them from the top down, so a group's width is settled before its children's heights depend on it.
// Layout is idempotent: an unchanged hierarchy moves nothing.

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class Component;
class RectTransform;

class LayoutRebuilder final : public EngineSystem {
  public:
    static LayoutRebuilder& Get() { return Engine::Current().GetSystem<LayoutRebuilder>(); }

    // Lays out `root` and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* root);

    // Components that take part (layout groups and fitters register themselves while live).
    void Add(Component* controller);
    void Remove(Component* controller);
    // Lays out everything now.
    void RebuildAll();

  private:
    struct Entry {
        Component* component;
        int depth;
        bool self;
    };
    void Run(const RectTransform* root);

    std::vector<Component*> controllers_;
    std::vector<Entry> order_;
    ScopedSubscription frameHook_;
    bool hooked_ = false;
};

}  // namespace engine
