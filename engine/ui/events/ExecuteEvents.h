#pragma once
// Delivery of pointer events to the handler interfaces of an object's live components.

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

class ExecuteEvents {
  public:
    // Calls `call(handler)` on every live component of `obj` that implements H; true if any did.
    template <typename H, typename F>
    static bool Execute(SceneObject* obj, F&& call) {
        if (!obj || obj->IsDestroyed()) return false;
        // Handlers may add or remove components: collect first.
        std::vector<Ref<Component>> targets;
        for (auto& c : obj->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
        for (auto& ref : targets)
            if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        return !targets.empty();
    }

    // The object itself or its nearest ancestor with a live H, or null.
    template <typename H>
    static SceneObject* GetEventHandler(SceneObject* obj) {
        for (SceneObject* o = obj; o; o = o->parentObject())
            if (CanHandle<H>(o)) return o;
        return nullptr;
    }

    // Sends to the nearest handling object from `obj` up; returns it, or null when none handled.
    template <typename H, typename F>
    static SceneObject* ExecuteHierarchy(SceneObject* obj, F&& call) {
        SceneObject* target = GetEventHandler<H>(obj);
        if (target) Execute<H>(target, call);
        return target;
    }

    template <typename H>
    static bool CanHandle(const SceneObject* obj) {
        if (!obj || obj->IsDestroyed() || !obj->activeInHierarchy()) return false;
        for (auto& c : obj->components())
            if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
        return false;
    }
};

}  // namespace engine
