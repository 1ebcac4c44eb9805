/*
 * Keeps services in a vector for registration order and a type index into it for lookup. The typed
 * templates and the run-time Register both end in Add, which alone writes the two and keeps them
 * in step. The global and scene containers are found through weak references and rebuilt on
 * demand.
 */
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceArgumentException.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceSettingSO.h"

// The two containers of the current Engine's world.
struct ServiceContainer::Holders {
    engine::Ref<ServiceContainer> global;
    engine::Ref<ServiceContainer> scene;
};

ServiceContainer::Holders& ServiceContainer::holders() {
    // The references live in the current Engine's slots rather than in statics, so they belong to
    // that engine.
    return engine::Engine::Current().slots().Get<Holders>();
}

ServiceContainer& ServiceContainer::Global() {
    if (ServiceContainer* live = holders().global.Get()) return *live;
    auto* holder = engine::SceneObject::Create(kGlobalHolderName);
    // Without this a scene change would destroy the global holder and the services under it.
    engine::SceneObject::DontDestroyOnLoad(holder);
    auto* container = holder->AddComponent<ServiceContainer>();
    // Stored before the set-up runs: the services it builds look each other up through Global().
    holders().global = container;
    // If no asset loads, the container stays registered but empty.
    if (auto setUp = engine::Resources::Load<ServiceSettingSO>(kSetUpAssetName)) setUp->Resigter(*container);
    return *container;
}

ServiceContainer& ServiceContainer::Scene() {
    // The holder belongs to the scene it was made in, so a scene change destroys it and this reads
    // empty again.
    if (ServiceContainer* live = holders().scene.Get()) return *live;
    auto* holder = engine::SceneObject::Create(kSceneHolderName);
    auto* container = holder->AddComponent<ServiceContainer>();
    holders().scene = container;
    return *container;
}

void ServiceContainer::Register(const ServiceType& type, ServiceObject service) {
    // The check comes first, so a mismatched service never takes the key.
    if (!service.IsInstanceOf(type))
        throw ServiceArgumentException("Type of service does not match type of service interface", "service");
    Add(type, std::move(service));
}

std::vector<ServiceObject> ServiceContainer::RegisteredServices() const {
    std::vector<ServiceObject> out;
    out.reserve(services_.size());
    // A service registered under two types appears twice.
    for (const Entry& entry : services_) out.push_back(entry.service);
    return out;
}

const ServiceObject* ServiceContainer::Find(const ServiceType& type) const {
    auto it = index_.find(type.id());
    // The pointer leads into the vector, and a later Add may reallocate it, so use it at once and
    // don't store it.
    return it == index_.end() ? nullptr : &services_[it->second].service;
}

void ServiceContainer::Add(const ServiceType& type, ServiceObject service) {
    if (index_.count(type.id())) {
        engine::Log::Error("Register: Service of type {} already registered", type.fullName());
        return;
    }
    // The size before the push is the new entry's position: the third service gets 2. Entries are
    // only appended, so stored positions stay valid.
    index_.emplace(type.id(), services_.size());
    // The entry keeps the address of type, which must outlive the container.
    services_.push_back({&type, std::move(service)});
}

void ServiceContainer::LogMissingComponent(const std::string& prefabName, const ServiceType& type) {
    engine::Log::Error("RegisterPrefab: template '{}' has no {}", prefabName, type.fullName());
}
