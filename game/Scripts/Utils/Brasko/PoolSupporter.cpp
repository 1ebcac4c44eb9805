/*
 * Lends out copies of a template and takes them back for reuse. Spawn takes a parked copy from the
 * template's queue or builds one, activates it and tags it with the template's id; ReturnToPool
 * uses that tag to queue the copy again and deactivates it. OnEnable and OnDisable keep the
 * separate list of active objects and start or stop the timed return, so activation drives both.
 * Queues, list and pool root are shared by all instances within one Engine.
 */
#include "game/Scripts/Utils/Brasko/PoolSupporter.h"

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"

namespace {

// Parked copies by template id, oldest at the front; outPools holds whatever is enabled now.
struct Statics {
    std::map<int, std::deque<engine::Ref<PoolSupporter>>> pools;
    std::vector<engine::Ref<PoolSupporter>> outPools;
    engine::Ref<engine::SceneObject> poolParent;
};

Statics& S() {
    return engine::Engine::Current().slots().Get<Statics>();
}

engine::Transform* PoolRoot() {
    Statics& s = S();
    engine::SceneObject* root = s.poolParent.Get();
    // The root is made on first use and again if it has been destroyed, so callers need no setup
    // step.
    if (!root || root->IsDestroyed()) {
        root = engine::SceneObject::Create(PoolSupporter::kPoolRootName);
        engine::SceneObject::DontDestroyOnLoad(root);
        s.poolParent = root;
    }
    return root->transform();
}

// Drops the parked copies that no longer exist from the front of the queue.
void Prune(std::deque<engine::Ref<PoolSupporter>>& queue) {
    while (!queue.empty() && (!queue.front() || queue.front()->IsDestroyed())) queue.pop_front();
}

}  // namespace

PoolSupporter* PoolSupporter::Spawn(engine::Transform* parent) {
    const int key = InstanceId();
    PoolSupporter* copy = nullptr;
    if (enablePooling && PoolAvailable(key)) {
        auto& queue = S().pools[key];
        // PoolAvailable has just dropped dead handles from the front, so this one still resolves.
        copy = queue.front().Get();
        queue.pop_front();
        copy->inPool = false;
    } else {
        engine::SceneObject* built = pref.Instantiate(parent);
        copy = built ? built->GetComponent<PoolSupporter>() : nullptr;
        if (!copy) {
            engine::Log::Error("PoolSupporter: the template '{}' builds no PoolSupporter", name());
            // An object without the component could never be returned, so it is not left in the
            // scene.
            if (built) engine::SceneObject::Destroy(built);
            return nullptr;
        }
    }
    // Activation comes before OnPreSpawn, so an override runs on an active copy whose OnEnable has
    // already dealt with its timer.
    copy->sceneObject()->SetActive(true);
    copy->OnPreSpawn();
    if (enablePooling) copy->SetPoolingID(key);
    return copy;
}

PoolSupporter* PoolSupporter::Spawn(engine::Vec3 newPosition) {
    PoolSupporter* copy = Spawn(nullptr);
    // The position is set after the copy is active, so OnPreSpawn does not see it yet; the other
    // overloads work the same way.
    if (copy) copy->transform()->SetPosition(newPosition);
    return copy;
}

PoolSupporter* PoolSupporter::Spawn(engine::Vec3 newPosition, float rotationDegrees) {
    PoolSupporter* copy = Spawn(nullptr);
    if (copy) {
        copy->transform()->SetPosition(newPosition);
        copy->transform()->SetRotation(rotationDegrees);
    }
    return copy;
}

PoolSupporter* PoolSupporter::Spawn(engine::Transform* parent, engine::Vec3 newPosition) {
    PoolSupporter* copy = Spawn(parent);
    if (copy) copy->transform()->SetPosition(newPosition);
    return copy;
}

void PoolSupporter::SetPoolingID(int id) {
    poolingID = id;
    // Marks the copy as returnable: without this flag ReturnToPool leaves it in place.
    hasPool_ = true;
    S().pools.try_emplace(id);
    transform()->SetParent(PoolRoot(), true);
}

void PoolSupporter::ToPool() {
    StopAllRoutines();
    ReturnToPool();
}

void PoolSupporter::ReturnToPool() {
    // This reads the copy's own flag, whereas Spawn reads the template's.
    if (!enablePooling) {
        engine::SceneObject::Destroy(sceneObject());
        return;
    }
    // A second entry in the queue would let two callers receive the same copy.
    if (inPool) return;
    if (!hasPool_) {
        engine::Log::Warning("PoolSupporter: '{}' was not handed out by a pool; it stays where it is",
                             name());
        return;
    }
    S().pools[poolingID].push_back(engine::Ref<PoolSupporter>(this));
    inPool = true;
    transform()->SetParent(PoolRoot(), true);
    // Deactivating leads to OnDisable, which takes the copy off the active list and ends its
    // routines.
    sceneObject()->SetActive(false);
}

void PoolSupporter::ResetPool() {
    for (auto& [id, queue] : S().pools)
        for (const auto& parked : queue)
            if (PoolSupporter* copy = parked.Get()) engine::SceneObject::Destroy(copy->sceneObject());
    // Copies still in use keep their id, and their next return creates the queue anew.
    S().pools.clear();
}

void PoolSupporter::AllObjectReturnPool() {
    // Each return disables a copy and so erases it from outPools; looping over the live list would
    // invalidate the iterator.
    const std::vector<engine::Ref<PoolSupporter>> snapshot = S().outPools;
    for (const auto& ref : snapshot)
        if (PoolSupporter* copy = ref.Get()) copy->ToPool();
}

bool PoolSupporter::PoolAvailable(int id) {
    auto& pools = S().pools;
    auto found = pools.find(id);
    if (found == pools.end()) return false;
    Prune(found->second);
    return !found->second.empty();
}

int PoolSupporter::OutCount() {
    return static_cast<int>(S().outPools.size());
}

void PoolSupporter::OnEnable() {
    // Clears leftovers from an earlier use so that one activation has at most one return timer.
    StopAllRoutines();
    if (autoReturn) StartRoutine(AutoReturn());
    S().outPools.push_back(engine::Ref<PoolSupporter>(this));
}

void PoolSupporter::OnDisable() {
    StopAllRoutines();
    auto& out = S().outPools;
    out.erase(std::remove(out.begin(), out.end(), engine::Ref<PoolSupporter>(this)), out.end());
}

engine::Routine PoolSupporter::AutoReturn() {
    co_await Brasko::GameUtilities::GetWait(timer);
    ReturnToPool();
}
