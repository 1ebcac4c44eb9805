#pragma once
// The registry of shared services by type. Two live at a time: `Global()`, made on first use, kept
// for the whole run and filled by the "ServiceGlobalSettingSO" set-up; and `Scene()`, made on first
// use in a scene and gone with it. Each sits on a holder object of its own; services the registry
// creates (Factory, RegisterPrefab) are children of that holder and share its lifetime.
//
// Keys are the types named in the call, declared once per type with DECLARE_SERVICE_TYPE. A second
// registration of a key is logged and the first service kept; `Get` of a missing key throws
// std::invalid_argument (a set-up fault). Main thread only.

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceObject.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

class ServiceContainer : public engine::Component {
  public:
    static constexpr const char* kGlobalHolderName = "Service Container [Global]";
    static constexpr const char* kSceneHolderName = "Service Container [Scene]";
    static constexpr const char* kSetUpAssetName = "ServiceGlobalSettingSO";

    // The run-wide registry. The first call (and any call after its holder was destroyed) builds it
    // and runs the set-up asset's Resigter; the container is reachable through Global() while the
    // set-up runs, so constructors can look up services registered before them.
    static ServiceContainer& Global();
    // The registry of the active scene; after a scene change the next call makes a new, empty one.
    static ServiceContainer& Scene();

    // Adds `service` under T; a T already present is kept and the new one is dropped (logged).
    // Scene objects and components are held weakly; a destroyed one reads as null.
    template <DeclaredService T, typename U>
    requires std::is_convertible_v<U*, T*>
    void Register(U* service) { Add(ServiceType::Of<T>(), MakeObject<T, U>(service, nullptr)); }
    // Adds a plain object that the registry keeps alive from now on.
    template <DeclaredService T, typename U>
    requires std::is_convertible_v<U*, T*>
    void Register(std::shared_ptr<U> service) {
        U* raw = service.get();
        Add(ServiceType::Of<T>(), MakeObject<T, U>(raw, std::move(service)));
    }
    // Adds `service` under `type` after checking that it is one (an empty service is not); otherwise
    // throws ServiceArgumentException (argument "service") and stores nothing.
    void Register(const ServiceType& type, ServiceObject service);

    // The service under T; null when the stored object is not a T. Throws std::invalid_argument when
    // T was never registered.
    template <DeclaredService T>
    T* Get() const {
        const ServiceObject* found = Find(ServiceType::Of<T>());
        if (!found)
            throw std::invalid_argument(
                fmt::format("Get: Service of type {} not registered", ServiceType::Of<T>().fullName()));
        return found->template As<T>();
    }
    // Like Get, but answers false (and null) for a missing T instead of throwing.
    template <DeclaredService T>
    bool TryGet(T*& service) const {
        const ServiceObject* found = Find(ServiceType::Of<T>());
        service = found ? found->template As<T>() : nullptr;
        return found != nullptr;
    }

    // A new T (or, with isSingle, the registered one if there is one). A component type gets a child
    // object of the holder named with T's short name and is returned as T*; any other type is made
    // with its parameterless constructor and returned as a shared pointer. With isSingle the new
    // service is registered under T.
    template <DeclaredService T>
    auto Factory(bool isSingle) {
        if constexpr (std::is_base_of_v<engine::Component, T>) {
            if (isSingle)
                if (const ServiceObject* found = Find(ServiceType::Of<T>())) return found->template As<T>();
            engine::SceneObject* child =
                engine::SceneObject::Create(ServiceType::Of<T>().shortName(), sceneObject()->transform());
            T* service = child->AddComponent<T>();
            if (isSingle) Register<T>(service);
            return service;
        } else {
            if (isSingle)
                if (const ServiceObject* found = Find(ServiceType::Of<T>()))
                    return found->template Shared<T>();
            auto service = std::make_shared<T>();
            if (isSingle) Register<T>(service);
            return service;
        }
    }

    // A copy of `prefab` under the holder, named exactly as the template, registered under T (the
    // copy's T component). A template whose copy has no T is logged and registers nothing.
    template <DeclaredService T>
    T* RegisterPrefab(const engine::Template& prefab) {
        engine::SceneObject* copy = prefab.Instantiate(sceneObject()->transform());
        if (!copy) return nullptr;
        copy->SetName(prefab.name());
        T* service = copy->GetComponent<T>();
        if (!service) {
            LogMissingComponent(prefab.name(), ServiceType::Of<T>());
            return nullptr;
        }
        Register<T>(service);
        return service;
    }

    // The registered services in registration order.
    std::vector<ServiceObject> RegisteredServices() const;

  private:
    struct Entry {
        const ServiceType* type;
        ServiceObject service;
    };

    template <typename T, typename U>
    static ServiceObject MakeObject(U* raw, std::shared_ptr<U> owned) {
        if (!raw) return {};
        ServiceObject object;
        if constexpr (DeclaredService<U>) {
            object = owned ? ServiceObject::Own(std::move(owned)) : ServiceObject::Borrow(raw);
        } else {
            std::shared_ptr<T> asT = std::move(owned);
            object = asT ? ServiceObject::Own(std::move(asT)) : ServiceObject::Borrow(static_cast<T*>(raw));
        }
        object.AddView<T>(raw);
        return object;
    }

    const ServiceObject* Find(const ServiceType& type) const;
    void Add(const ServiceType& type, ServiceObject service);
    static void LogMissingComponent(const std::string& prefabName, const ServiceType& type);

    std::vector<Entry> services_;
    std::unordered_map<std::type_index, size_t> index_;

    struct Holders;
    static Holders& holders();
};

DECLARE_SERVICE_TYPE(ServiceContainer);
