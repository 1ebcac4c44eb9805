#pragma once
// A named node of a scene: active flag, transform, owned components, layer. Created through Create
// (a root of the active scene, or a child), destroyed at the end of the frame through Destroy.
//
// Lifecycle (see engine/README.md): adding a component to an active object runs its Awake and
// OnEnable inside the call; objects built inside a ConstructionScope (templates, scene builders) get
// theirs when the scope closes, so builders can fill in fields first. An object created inactive gets
// Awake at its first activation.

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public Object {
  public:
    // A new active object; a root of the active scene when parent is null. TTransform picks the kind
    // of transform (RectTransform for UI objects).
    template <typename TTransform = Transform>
    static SceneObject* Create(std::string name, Transform* parent = nullptr, bool active = true) {
        auto* obj = Allocate(std::move(name), active);
        obj->transform_ = std::make_unique<TTransform>(obj);
        obj->Attach(parent);
        return obj;
    }
    // Destroys the object, its children and components at the end of the current frame.
    static void Destroy(SceneObject* obj);
    // Destroys at once; only for tear-down outside of a frame's callbacks.
    static void DestroyImmediate(SceneObject* obj);
    // Moves the object's root into the scene that outlives scene loads.
    static void DontDestroyOnLoad(SceneObject* obj);

    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform* transform() const { return transform_.get(); }
    template <typename TTransform>
    TTransform* transformAs() const {
        return dynamic_cast<TTransform*>(transform_.get());
    }
    SceneObject* parentObject() const;
    Scene* scene() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyPending_; }

    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    template <typename T, typename... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T* c = owned.get();
        AdoptComponent(std::move(owned));
        return c;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->destroyPending_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its ancestors.
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* o = this; o; o = o->parentObject())
            if (includeInactive || o->activeInHierarchy_)
                if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // This object first, then its descendants depth-first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : transform_->children())
            if (auto* t = child->sceneObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Scene;

    SceneObject(std::string name, bool active);
    static SceneObject* Allocate(std::string name, bool active);
    void Attach(Transform* parent);
    void AdoptComponent(std::unique_ptr<Component> c);
    void BeforeReparent();
    void AfterReparent();
    int RootIndex() const;
    void SetRootIndex(int index);
    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto* child : transform_->children())
            child->sceneObject()->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    Scene* scene_ = nullptr;  // roots only; children answer their root's scene
    bool activeSelf_;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    int layer_ = 0;
    size_t registryIndex_ = 0;
};

}  // namespace engine

namespace engine {
template <typename T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
}  // namespace engine
