#pragma once
// Behaviour attached to a scene object. The engine calls the entry points below; see
// engine/README.md for their order. Components are created with SceneObject::AddComponent and are
// destroyed with their object or through Component::Destroy (at the end of the frame).

#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Routine;
struct RoutineHandle;

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy: the component is "live".
    bool isActiveAndEnabled() const { return onEnableCalled_; }
    bool IsDestroyed() const { return destroyPending_; }

    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;

    // Starts a routine owned by this component: its first step runs now, up to its first wait. The
    // routine stops when this component's object is deactivated or destroyed. Starting one on an
    // inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    static void Destroy(Component* component);

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions report that the component has no per-frame step, so the engine can drop it
    // from the frame lists.
    virtual void Update() { wantsUpdate_ = false; }
    virtual void LateUpdate() { wantsLateUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

  private:
    friend class Engine;
    friend class SceneObject;
    friend class RoutineRunner;

    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnableCalled_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    bool destroyPending_ = false;
    bool pendingConstruction_ = false;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    std::vector<uint64_t> routines_;  // handles of the routines this component started
};

}  // namespace engine

// The template members above are defined at the end of SceneObject.h.
#include "engine/core/SceneObject.h"
