/*
 * Scans a service's recorded views in order; the interface list leaves out its own type and
 * whatever AddView added.
 */
#include "game/Scripts/Utils/ServiceContainer/ServiceObject.h"

std::vector<const ServiceType*> ServiceObject::interfaces() const {
    std::vector<const ServiceType*> out;
    for (const View& view : views_)
        if (view.declared && view.type != type_) out.push_back(view.type);
    return out;
}

const ServiceObject::View* ServiceObject::FindView(const ServiceType& type) const {
    for (const View& view : views_)
        if (*view.type == type) return &view;
    return nullptr;
}
