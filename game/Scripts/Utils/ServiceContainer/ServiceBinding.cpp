#include "game/Scripts/Utils/ServiceContainer/ServiceBinding.h"

#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"

void ServiceBinding::Binding() {
    ServiceContainer& target =
        bindFor == BindFor::Scene ? ServiceContainer::Scene() : ServiceContainer::Global();
    const bool self = bindTypes == BindTypes::Self || bindTypes == BindTypes::AllInterfacesAndSelf;
    const bool interfaces =
        bindTypes == BindTypes::AllInterfaces || bindTypes == BindTypes::AllInterfacesAndSelf;
    for (const ServiceObject& component : components) {
        // An empty entry (a component that never was, or is gone) has no type to bind under.
        if (!component.type()) continue;
        if (self) target.Register(*component.type(), component);
        if (interfaces)
            for (const ServiceType* type : component.interfaces()) target.Register(*type, component);
    }
}
