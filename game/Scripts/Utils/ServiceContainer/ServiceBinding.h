#pragma once
// Puts components of a scene into a registry when it is created: each listed component under its
// own type (Self), under every interface its type declares (AllInterfaces), or both, into the scene
// registry or the global one. Duplicates are logged by the registry, never thrown; nothing is ever
// unregistered. Scene builders fill the fields inside a ConstructionScope (or pass them to the
// constructor), since the binding runs at creation.

#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceObject.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

class ServiceBinding : public engine::Component {
  public:
    enum class BindTypes { Self = 0, AllInterfaces = 1, AllInterfacesAndSelf = 2 };
    enum class BindFor { Scene = 0, Global = 1 };

    ServiceBinding() = default;
    ServiceBinding(std::vector<ServiceObject> bound, BindTypes types, BindFor target)
        : components(std::move(bound)), bindTypes(types), bindFor(target) {}

    // An entry of `components`: the component seen as its own (declared) type.
    template <DeclaredService U>
    static ServiceObject Entry(U* component) {
        static_assert(std::is_base_of_v<engine::Component, U>, "only components are bound");
        return ServiceObject::Borrow(component);
    }

    std::vector<ServiceObject> components;
    BindTypes bindTypes = BindTypes::Self;
    BindFor bindFor = BindFor::Scene;

  protected:
    void Awake() override { Binding(); }

  private:
    void Binding();
};

DECLARE_SERVICE_TYPE(ServiceBinding);
