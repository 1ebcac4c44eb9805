/*
 * Keeps a list of live layout components and lays them out in Run, either all of them once per
 * canvas frame or just those in one subtree on request. Run rebuilds order_ from controllers_,
 * then measures and places axis by axis. Both vectors are shared by all runs and walked in place,
 * so a component must not start a run or register from inside a pass.
 */
#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
    // A null root has to stop here, because Run takes null to mean the whole engine.
    if (root && Engine::CurrentOrNull()) Get().Run(root);
}

void LayoutRebuilder::Add(Component* controller) {
    // Hooked to the canvases' layout step, which comes after they are fitted to the screen.
    if (!hooked_) {
        frameHook_ = CanvasSystem::Get().willRenderCanvases.Subscribe([this] { RebuildAll(); });
        hooked_ = true;
    }
    // Registering twice keeps one entry, so a component is placed once per pass.
    if (std::find(controllers_.begin(), controllers_.end(), controller) == controllers_.end())
        controllers_.push_back(controller);
}

void LayoutRebuilder::Remove(Component* controller) {
    std::erase(controllers_, controller);
}

void LayoutRebuilder::RebuildAll() {
    Run(nullptr);
}

void LayoutRebuilder::Run(const RectTransform* root) {
    order_.clear();
    for (Component* c : controllers_) {
        const Transform* t = c->transform();
        // The root's own controllers take part too, not just those below it.
        if (root && t != root && !t->IsChildOf(root)) continue;
        int depth = 0;
        for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
        auto* controller = dynamic_cast<ILayoutController*>(c);
        order_.push_back({c, depth, controller && controller->controlsSelf()});
    }
    if (order_.empty()) return;
    // Top-down order; on one object the controllers of its own size go first.
    std::stable_sort(order_.begin(), order_.end(), [](const Entry& a, const Entry& b) {
        // For bools, a.self > b.self puts true first; full ties keep registration order.
        return a.depth != b.depth ? a.depth < b.depth : a.self > b.self;
    });
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order_.rbegin(); it != order_.rend(); ++it)
            if (auto* e = dynamic_cast<ILayoutElement*>(it->component)) e->CalculateLayoutInput(axis);
        for (const Entry& entry : order_)
            if (auto* c = dynamic_cast<ILayoutController*>(entry.component)) c->SetLayout(axis);
    }
}

}  // namespace engine
