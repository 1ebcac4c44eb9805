#pragma once
// The world: every scene object, the scenes, the clocks, the routine runner, the subsystems that
// join the frame (tweens, UI, audio, rendering) and the single instances of the layers above it
// (WorldSlots). Exactly one Engine is current at a time; a test makes its own and drops it at the end,
// a backend makes one for the whole run.
//
// One frame (Step), in this order:
//   1. clocks advance            2. main-thread queue, input, UI event dispatch
//   3. pending Start calls       4. Update, routines whose waits are over, tweens
//   5. LateUpdate, layout, render
//   6. end-of-frame routines, deferred destruction, scene loading and activation

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/WorldSlots.h"

namespace engine {

class SceneObject;
class Component;
class RoutineRunner;
class AsyncOperation;

enum class FramePhase { FrameStart, Input, Tweens, LateTweens, Layout, Render, EndOfFrame };

// A part of the engine that runs at fixed phases of the frame (the tween manager, the UI event
// system, the renderer). One instance per Engine, made on first use through Engine::GetSystem.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    virtual void OnPhase(FramePhase /*phase*/) {}
};

struct EngineDef {
    uint64_t seed = 1;
    std::string firstSceneName = "Empty";
};

using SceneBuilder = std::function<void()>;

class Engine {
  public:
    explicit Engine(EngineDef def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; without one, a programmer error (AssertHook). Both are safe from any thread
    // while the engine lives.
    static Engine& Current();
    static Engine* CurrentOrNull() { return current_.load(std::memory_order_acquire); }

    // Runs one frame; `deltaSeconds` is the real time since the previous one.
    void Step(float deltaSeconds);
    bool InFrame() const { return inFrame_; }
    FramePhase phase() const { return phase_; }

    // The application going to the background (true) and back. While paused, frames still step but no
    // time passes; the first frame after a resume has no delta, so it carries no background time.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }
    void SetFocused(bool focused);
    // Sends OnApplicationQuit once; the backend stops stepping when quitRequested() turns true.
    void Quit();
    void RequestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Scenes: builders registered by name; loads take effect at the end of the frame (at once when no
    // frame is running).
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return sceneBuilders_.count(name) > 0; }
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Raised after a scene's objects were created (their Start still to come).
    Event<const std::string&> sceneLoaded;

    RoutineRunner& routines() { return *routines_; }

    template <typename T>
    T& GetSystem() {
        for (auto& [type, sys] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T&>(*sys);
        auto owned = std::make_unique<T>();
        T& ref = *owned;
        systems_.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <typename T>
    T* FindSystem() {
        for (auto& [type, sys] : systems_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(sys.get());
        return nullptr;
    }

    // The single instances of this world that the engine does not know by type; dropped after every
    // object and system, as the engine ends.
    WorldSlots& slots() { return slots_; }

    // Every live object, in creation order (tests and tools walk it).
    std::vector<SceneObject*> AllObjects() const;
    // Finds a root by name in the active scene, then in the persistent one.
    SceneObject* FindRoot(const std::string& name) const;

  private:
    friend class SceneObject;
    friend class Component;
    friend class ConstructionScope;

    void Register(SceneObject* obj);
    void Unregister(SceneObject* obj);
    void OnComponentAdded(Component* c);
    void RefreshComponent(Component* c);
    void UpdateHierarchyActivity(SceneObject* root);
    void QueueStart(Component* c);
    void QueueDestroy(SceneObject* obj);
    void QueueDestroy(Component* c);
    void DestroyNow(SceneObject* obj);
    void DestroyComponentNow(Component* c);
    void CompactFrameLists();
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();

    void RunSystems(FramePhase phase);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessDestroyQueue();
    void ProcessSceneLoads();
    void ActivateScene(const std::string& name);
    template <typename F>
    void Broadcast(F&& call);

    static inline std::atomic<Engine*> current_{nullptr};

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Component*> updateList_;
    std::vector<Component*> lateUpdateList_;
    std::vector<Component*> startQueue_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<Component*> constructed_;
    int constructionDepth_ = 0;
    bool listsNeedCompaction_ = false;

    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::unordered_map<std::string, SceneBuilder> sceneBuilders_;
    std::vector<std::shared_ptr<AsyncOperation>> loads_;
    std::string pendingSyncLoad_;

    std::unique_ptr<RoutineRunner> routines_;
    std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;

    bool inFrame_ = false;
    FramePhase phase_ = FramePhase::FrameStart;
    bool paused_ = false;
    bool resumed_ = false;
    bool quitSent_ = false;
    bool quitRequested_ = false;

    WorldSlots slots_;
};

// While one lives, new components get their Awake/OnEnable only when the outermost scope closes, so
// a builder can set their fields first (the way a saved object is loaded whole before it wakes up).
class ConstructionScope {
  public:
    ConstructionScope() { Engine::Current().BeginConstruction(); }
    ~ConstructionScope() { Engine::Current().EndConstruction(); }
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

}  // namespace engine
