/*
 * Runs the world: it owns the objects, drives component callbacks and steps the frame. Changes of
 * activity go through RefreshComponent, which compares a component's flags with the callbacks
 * already sent and issues the missing ones. The frame lists hold raw pointers, so destruction
 * marks components as pending and compacts those lists before freeing memory. While a frame runs,
 * destroy and load requests are queued, and Step handles them last, destruction before scene
 * loads. User callbacks are run through Guarded, so one that throws does not stop the rest.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/AssertHook.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineRunner.h"

namespace engine {

namespace {
// Lifecycle callbacks never take the frame down: an exception is logged like any other fault.
template <typename F>
void Guarded(const char* where, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(e, where);
    } catch (...) {
        Log::Error("Exception in {}: unknown exception", where);
    }
}

// Steps of a loading scene before it reports 0.9 (ready to activate).
constexpr float kLoadStepPerFrame = 0.45f;
}  // namespace

Engine::Engine(EngineDef def) {
    // Fail either aborts or leaves by an exception from its handler, so current_ still points to
    // the first engine.
    if (current_.load()) AssertHook::Fail("a second Engine was created while one is current");
    current_.store(this, std::memory_order_release);
    Time::state_ = TimeState{};
    Random::InitState(def.seed);
    MainThread::BindToCurrentThread();
    active_ = std::make_unique<Scene>(def.firstSceneName);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    routines_ = std::make_unique<RoutineRunner>();
}

Engine::~Engine() {
    // Tear down as a quitting application would: every object disabled and destroyed.
    inFrame_ = false;
    // Iterates over a copy, since DestroyNow detaches the roots as it goes.
    for (auto* root : std::vector<SceneObject*>(active_->roots_)) DestroyNow(root);
    for (auto* root : std::vector<SceneObject*>(persistent_->roots_)) DestroyNow(root);
    routines_->StopAll();
    while (!systems_.empty()) systems_.pop_back();
    // Released only after the systems are gone, so their destructors can still reach the runner.
    routines_.reset();
    objects_.clear();
    MainThread::Clear();
    slots_.DropAll();
    // Cleared last, so destructors run by the steps above can still call Current().
    current_.store(nullptr, std::memory_order_release);
}

Engine& Engine::Current() {
    Engine* current = current_.load(std::memory_order_acquire);
    if (!current) AssertHook::Fail("no current Engine");
    return *current;
}

// ---- objects and components ------------------------------------------------------------------

void Engine::Register(SceneObject* obj) {
    obj->registryIndex_ = objects_.size();
    objects_.emplace_back(obj);
}

// Removes in constant time by moving the last object into the gap: taking index 1 out of four
// moves index 3 to 1 and updates its registryIndex_. The order of objects_ is lost, which is why
// AllObjects sorts by InstanceId.
void Engine::Unregister(SceneObject* obj) {
    size_t i = obj->registryIndex_;
    (void)objects_[i].release();  // the caller deletes it
    if (i + 1 != objects_.size()) {
        objects_[i] = std::move(objects_.back());
        objects_[i]->registryIndex_ = i;
    }
    objects_.pop_back();
}

std::vector<SceneObject*> Engine::AllObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (auto& o : objects_) out.push_back(o.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->InstanceId() < b->InstanceId(); });
    return out;
}

SceneObject* Engine::FindRoot(const std::string& name) const {
    for (auto* r : active_->roots_)
        if (r->name() == name) return r;
    for (auto* r : persistent_->roots_)
        if (r->name() == name) return r;
    return nullptr;
}

void Engine::OnComponentAdded(Component* c) {
    updateList_.push_back(c);
    lateUpdateList_.push_back(c);
    if (constructionDepth_ > 0) {
        // Holds back Awake and OnEnable, because RefreshComponent treats a component under
        // construction as not live.
        c->pendingConstruction_ = true;
        constructed_.push_back(c);
        return;
    }
    RefreshComponent(c);
}

void Engine::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Moved out first, since an Awake below may open a scope of its own and fill constructed_
    // again.
    auto built = std::move(constructed_);
    constructed_.clear();
    // All flags are cleared before the first callback, so an Awake that touches another component
    // of the same batch finds it ready to be refreshed.
    for (auto* c : built) c->pendingConstruction_ = false;
    for (auto* c : built)
        if (!c->destroyPending_) RefreshComponent(c);
}

// Brings a component's entry points in line with its object's activity and its enabled flag.
void Engine::RefreshComponent(Component* c) {
    SceneObject* o = c->owner_;
    // Evaluated again before each step, because Awake may deactivate the object or destroy the
    // component. Awake needs only an active object; OnEnable also needs the component's own flag.
    auto live = [&] { return o->activeInHierarchy_ && !c->pendingConstruction_ && !c->destroyPending_; };
    if (live() && !c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", [&] { c->Awake(); });
    }
    if (live() && c->enabled_ && !c->onEnableCalled_) {
        // Set before the callback, so a nested refresh from inside OnEnable does not send it
        // twice.
        c->onEnableCalled_ = true;
        QueueStart(c);
        Guarded("OnEnable", [&] { c->OnEnable(); });
    } else if (c->onEnableCalled_ && !(live() && c->enabled_)) {
        c->onEnableCalled_ = false;
        Guarded("OnDisable", [&] { c->OnDisable(); });
    }
}

// Start runs once in a component's life. The queue flag prevents a second entry when it is
// disabled and enabled again before its Start.
void Engine::QueueStart(Component* c) {
    if (c->started_ || c->inStartQueue_) return;
    c->inStartQueue_ = true;
    startQueue_.push_back(c);
}

void Engine::UpdateHierarchyActivity(SceneObject* root) {
    // Collect the objects whose activity changes, set their flags, then call their components, so
    // callbacks see a consistent hierarchy.
    std::vector<SceneObject*> changed;
    std::vector<SceneObject*> stack{root};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        SceneObject* parent = o->parentObject();
        // A parent is popped before its children, so its flag is already up to date here.
        bool now = o->activeSelf_ && (!parent || parent->activeInHierarchy_);
        if (now == o->activeInHierarchy_) continue;  // and so is every descendant
        changed.push_back(o);
        o->activeInHierarchy_ = now;
        auto& kids = o->transform_->children();
        // Pushed in reverse, so the stack yields the children first to last.
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->sceneObject());
    }
    for (auto* o : changed) {
        // Routines stop when the object goes inactive, before OnDisable runs. Disabling just the
        // component does not pass through here.
        if (!o->activeInHierarchy_)
            for (auto& c : o->components_) routines_->StopAllOwnedBy(c.get());
        // Snapshot: callbacks may add components.
        std::vector<Component*> comps;
        for (auto& c : o->components_) comps.push_back(c.get());
        for (auto* c : comps) RefreshComponent(c);
    }
}

// Outside a frame the object is deleted before this returns, so the caller must not use the
// pointer afterwards. During a frame it lives until ProcessDestroyQueue. A repeated request is
// ignored.
void Engine::QueueDestroy(SceneObject* obj) {
    if (obj->destroyPending_) return;
    obj->destroyPending_ = true;
    if (!inFrame_) {
        DestroyNow(obj);
        return;
    }
    destroyQueue_.push_back(obj);
}

void Engine::QueueDestroy(Component* c) {
    if (c->destroyPending_) return;
    if (!inFrame_) {
        DestroyComponentNow(c);
        return;
    }
    componentDestroyQueue_.push_back(c);
    // From now on Start and the updates skip the component, although its memory stays valid until
    // the queue is processed.
    c->destroyPending_ = true;
}

void Engine::DestroyNow(SceneObject* obj) {
    obj->destroyPending_ = true;
    // Disable the whole subtree first (OnDisable, routines stopped), as an application would.
    if (obj->activeInHierarchy_) {
        bool self = obj->activeSelf_;
        // Switched off just for this pass, so the whole subtree goes inactive and receives
        // OnDisable; the object's own setting is then restored for OnDestroy to see.
        obj->activeSelf_ = false;
        UpdateHierarchyActivity(obj);
        obj->activeSelf_ = self;
    }
    std::vector<SceneObject*> order;  // pre-order
    std::vector<SceneObject*> stack{obj};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        order.push_back(o);
        auto& kids = o->transform_->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back((*it)->sceneObject());
    }
    for (auto* o : order) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            routines_->StopAllOwnedBy(c.get());
            // A component that never had its Awake gets no OnDestroy either.
            if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
        }
    }
    // Must come before the deletions: compaction reads destroyPending_ from the components, and
    // the lists would otherwise keep pointers to freed ones.
    listsNeedCompaction_ = true;
    CompactFrameLists();
    obj->BeforeReparent();
    obj->transform_->DetachFromParent();
    // Reverse pre-order deletes children before their parents: a root A with child B is deleted as
    // B, then A, though OnDestroy ran on A first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject* o = *it;
        // Components go while their object still exists, so their destructors can use the owner.
        o->components_.clear();
        Unregister(o);
        delete o;
    }
}

void Engine::DestroyComponentNow(Component* c) {
    c->destroyPending_ = true;
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guarded("OnDisable", [&] { c->OnDisable(); });
    }
    routines_->StopAllOwnedBy(c);
    if (c->awoken_) Guarded("OnDestroy", [&] { c->OnDestroy(); });
    listsNeedCompaction_ = true;
    CompactFrameLists();
    auto& comps = c->owner_->components_;
    // Drops the owner's entry for the component, so c must not be used after this.
    comps.erase(std::find_if(comps.begin(), comps.end(), [c](auto& p) { return p.get() == c; }));
}

void Engine::CompactFrameLists() {
    if (!listsNeedCompaction_) return;
    listsNeedCompaction_ = false;
    auto dead = [](Component* c) { return c->destroyPending_; };
    std::erase_if(updateList_, dead);
    std::erase_if(lateUpdateList_, dead);
    std::erase_if(startQueue_, dead);
    std::erase_if(constructed_, dead);
}

// ---- the frame ---------------------------------------------------------------------------------

void Engine::RunSystems(FramePhase phase) {
    phase_ = phase;
    // Loops by index because OnPhase may add a system through GetSystem, which can reallocate the
    // vector; a system added this way also gets the current phase.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i].second->OnPhase(phase);
}

void Engine::Step(float deltaSeconds) {
    inFrame_ = true;
    auto& t = Time::state_;
    float dt = std::clamp(deltaSeconds, 0.0f, Time::kMaximumDeltaTime);
    // Also covers the first frame after a resume.
    if (paused_ || resumed_) dt = 0;
    resumed_ = false;
    t.frameCount += 1;
    // Takes the raw delta, neither clamped nor stopped by a pause, unlike the clocks below. With a
    // time scale of 0.5 and dt of 0.1, unscaledTime grows by 0.1 and time by 0.05.
    t.hostTime += deltaSeconds > 0 ? deltaSeconds : 0;  // NaN adds nothing
    t.unscaledDeltaTime = dt;
    t.deltaTime = dt * t.timeScale;
    t.unscaledTime += dt;
    t.time += static_cast<double>(t.deltaTime);
    RunSystems(FramePhase::FrameStart);

    MainThread::Drain();
    RunSystems(FramePhase::Input);

    // Runs before the updates, which skip components not yet started. One first enabled during
    // Update therefore starts in the next frame.
    RunStarts();

    RunUpdates(false);
    routines_->RunFrameStep();
    RunSystems(FramePhase::Tweens);

    RunUpdates(true);
    RunSystems(FramePhase::LateTweens);
    RunSystems(FramePhase::Layout);
    RunSystems(FramePhase::Render);

    routines_->RunEndOfFrame();
    RunSystems(FramePhase::EndOfFrame);
    // Comes before scene loads, so that the queues hold no pointers to objects a scene change is
    // about to delete.
    ProcessDestroyQueue();
    ProcessSceneLoads();
    // Still true during scene activation, so a destroy or load requested by the new scene's
    // callbacks waits for the end of the next frame.
    inFrame_ = false;
}

void Engine::RunStarts() {
    // Starts may create objects whose own Start belongs to this same step.
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        startQueue_.clear();
        for (auto* c : queue) {
            c->inStartQueue_ = false;
            if (c->destroyPending_ || c->started_) continue;
            if (!c->onEnableCalled_) continue;  // queued again by its next OnEnable
            // Set before the call, so a Start that throws is not repeated.
            c->started_ = true;
            Guarded("Start", [&] { c->Start(); });
        }
    }
}

void Engine::RunUpdates(bool late) {
    auto& list = late ? lateUpdateList_ : updateList_;
    // Access is by index because a callback may append to the list and reallocate it.
    const size_t n = list.size();  // components added during the pass wait for the next frame
    bool dropped = false;
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c->onEnableCalled_ || !c->started_ || c->destroyPending_) continue;
        if (late) {
            Guarded("LateUpdate", [&] { c->LateUpdate(); });
            // The base LateUpdate clears the flag, so a component that doesn't override it is
            // called once and then dropped.
            dropped |= !c->wantsLateUpdate_;
        } else {
            Guarded("Update", [&] { c->Update(); });
            dropped |= !c->wantsUpdate_;
        }
    }
    // Erased after the pass, so indices stay valid during it. Components that were skipped still
    // have their flag set and remain listed.
    if (dropped) {
        if (late)
            std::erase_if(lateUpdateList_, [](Component* c) { return !c->wantsLateUpdate_; });
        else
            std::erase_if(updateList_, [](Component* c) { return !c->wantsUpdate_; });
    }
}

void Engine::ProcessDestroyQueue() {
    // Repeats because OnDisable and OnDestroy may queue further objects or components.
    while (!componentDestroyQueue_.empty() || !destroyQueue_.empty()) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        // A component whose object is also pending is left to that object's destruction.
        for (auto* c : comps)
            if (!c->owner_->destroyPending_) DestroyComponentNow(c);
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        // An object whose ancestor is also queued goes with that ancestor.
        std::vector<SceneObject*> tops;
        // If A and its child B are both queued, only A is kept: destroying A deletes B, and a
        // second DestroyNow would use freed memory.
        for (auto* o : objs) {
            bool covered = false;
            for (auto* p = o->parentObject(); p && !covered; p = p->parentObject())
                covered = std::find(objs.begin(), objs.end(), p) != objs.end();
            if (!covered) tops.push_back(o);
        }
        for (auto* o : tops) DestroyNow(o);
    }
}

template <typename F>
void Engine::Broadcast(F&& call) {
    // Collected first, because a callback may add or remove objects. The references are checked
    // again just before each call, which skips components destroyed by an earlier one.
    std::vector<Ref<Component>> live;
    for (auto& o : objects_)
        for (auto& c : o->components_)
            if (c->onEnableCalled_) live.emplace_back(c.get());
    for (auto& ref : live)
        if (Component* c = ref.Get()) call(c);
}

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    // Makes the next Step use a zero delta and is cleared there.
    if (!paused) resumed_ = true;
    Broadcast([&](Component* c) { Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); }); });
}

void Engine::SetFocused(bool focused) {
    Broadcast([&](Component* c) { Guarded("OnApplicationFocus", [&] { c->OnApplicationFocus(focused); }); });
}

void Engine::Quit() {
    quitRequested_ = true;
    if (quitSent_) return;
    // Set before the broadcast, so a Quit from inside a callback does not send the message again.
    quitSent_ = true;
    Broadcast([&](Component* c) { Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
}

// ---- scenes ------------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder.
    sceneBuilders_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
        return;
    }
    if (inFrame_) {
        // Holds one name: if a frame asks for A and then B, only B is loaded.
        pendingSyncLoad_ = name;
        return;
    }
    ActivateScene(name);
}

// Returns null for an unregistered scene, so callers must check before using the operation.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>(name);
    if (!HasScene(name)) {
        Log::Error("Scene '{}' couldn't be loaded because it has not been registered", name);
        return nullptr;
    }
    loads_.push_back(op);
    return op;
}

void Engine::ProcessSceneLoads() {
    if (!pendingSyncLoad_.empty()) {
        // Emptied before activation, so a load requested while the new scene is built is kept for
        // the next frame.
        std::string name = std::exchange(pendingSyncLoad_, {});
        ActivateScene(name);
    }
    // Loads finish in request order; a later one waits while an earlier one is held.
    while (!loads_.empty()) {
        auto op = loads_.front();
        if (op->progress_ < 0.9f) {
            // One step per frame: progress goes 0, 0.45, 0.9, and the scene can activate on the
            // third frame.
            op->progress_ = std::min(0.9f, op->progress_ + kLoadStepPerFrame);
            return;
        }
        if (!op->allowSceneActivation) return;
        // The local op keeps the operation alive after its removal from the list.
        loads_.erase(loads_.begin());
        ActivateScene(op->sceneName_);
        op->progress_ = 1;
        op->done_ = true;
        // Raised after progress and done are set, so listeners see a finished load.
        op->completed.Invoke();
    }
}

void Engine::ActivateScene(const std::string& name) {
    // The old scene goes before the new one is built; roots in the persistent scene are untouched.
    for (auto* root : std::vector<SceneObject*>(active_->roots_)) DestroyNow(root);
    active_ = std::make_unique<Scene>(name);
    {
        ConstructionScope build;
        // If the builder throws, the error is logged and the scene stays active with the objects
        // made so far. Awake and OnEnable run as the scope closes, before sceneLoaded.
        Guarded("scene builder", [&] { sceneBuilders_.at(name)(); });
    }
    sceneLoaded.Invoke(name);
}

}  // namespace engine
