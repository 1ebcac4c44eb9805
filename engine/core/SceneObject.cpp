/*
 * Links scene objects to their transforms, components and scene, and passes life-cycle work on to
 * the current Engine. Only roots carry a scene pointer and stand in a scene's root list; a child
 * finds its scene by climbing. Transform::SetParent brackets a parent change with BeforeReparent
 * and AfterReparent, which keep that rule.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string name, bool active) : name_(std::move(name)), activeSelf_(active) {}

// Members go in reverse order of declaration, so components are destroyed while the transform
// still exists.
SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Allocate(std::string name, bool active) {
    auto* obj = new SceneObject(std::move(name), active);
    Engine::Current().Register(obj);
    return obj;
}

void SceneObject::Attach(Transform* parent) {
    if (parent) {
        transform_->parent_ = parent;
        parent->children_.push_back(transform_.get());
        activeInHierarchy_ = activeSelf_ && parent->sceneObject()->activeInHierarchy_;
    } else {
        scene_ = &Engine::Current().activeScene();
        scene_->roots_.push_back(this);
        activeInHierarchy_ = activeSelf_;
    }
}

SceneObject* SceneObject::parentObject() const {
    return transform_->parent() ? transform_->parent()->sceneObject() : nullptr;
}

Scene* SceneObject::scene() const {
    const SceneObject* o = this;
    while (o->parentObject()) o = o->parentObject();
    return o->scene_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Engine::Current().UpdateHierarchyActivity(this);
}

void SceneObject::AdoptComponent(std::unique_ptr<Component> c) {
    // Owner and list entry are set before the engine is told, because Awake may run inside that
    // call and look up other components.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    Engine::Current().OnComponentAdded(raw);
}

// Must run before the parent changes, since the old parent tells whether this is a root.
void SceneObject::BeforeReparent() {
    if (!transform_->parent() && scene_) {
        auto& roots = scene_->roots_;
        roots.erase(std::find(roots.begin(), roots.end(), this));
    }
}

void SceneObject::AfterReparent() {
    if (!transform_->parent()) {
        // A former child has no scene pointer, so it joins the active scene, even when its old
        // root was in the persistent one.
        if (!scene_) scene_ = &Engine::Current().activeScene();
        scene_->roots_.push_back(this);
    } else {
        scene_ = nullptr;
    }
    Engine::Current().UpdateHierarchyActivity(this);
}

int SceneObject::RootIndex() const {
    if (!scene_) return 0;
    auto& roots = scene_->roots_;
    return static_cast<int>(std::find(roots.begin(), roots.end(), this) - roots.begin());
}

void SceneObject::SetRootIndex(int index) {
    if (!scene_) return;
    auto& roots = scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), this));
    // The index counts without this object: moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(roots.size()));
    roots.insert(roots.begin() + index, this);
}

void SceneObject::Destroy(SceneObject* obj) {
    if (obj) Engine::Current().QueueDestroy(obj);
}

void SceneObject::DestroyImmediate(SceneObject* obj) {
    if (obj) Engine::Current().DestroyNow(obj);
}

void SceneObject::DontDestroyOnLoad(SceneObject* obj) {
    if (!obj) return;
    SceneObject* root = obj;
    while (root->parentObject()) root = root->parentObject();
    Scene& keep = Engine::Current().persistentScene();
    if (root->scene_ == &keep) return;
    auto& roots = root->scene_->roots_;
    roots.erase(std::find(roots.begin(), roots.end(), root));
    root->scene_ = &keep;
    keep.roots_.push_back(root);
}

SceneObject* Scene::Find(const std::string& name) const {
    for (auto* r : roots_)
        if (r->name() == name) return r;
    std::vector<Transform*> stack;
    for (auto* r : roots_) stack.push_back(r->transform());
    // The stack visits the last root and last children first, so with a match under both A and B,
    // B's is returned.
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->sceneObject()->name() == name) return t->sceneObject();
        for (auto* c : t->children()) stack.push_back(c);
    }
    return nullptr;
}

}  // namespace engine
