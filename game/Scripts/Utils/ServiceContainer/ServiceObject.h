#pragma once
// One registered service as the registry holds it, whatever its type: the object seen as its own
// type and as each interface it declares (DECLARE_SERVICE_TYPE), so the registry can test "is this
// an instance of that type" and hand it out as any of them. Plain objects are kept alive by the
// handle (the registry owns them); scene objects and components belong to their scene and are held
// weakly, so a destroyed one reads as empty.

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceType.h"

class ServiceObject {
  public:
    // An empty service (what registering null stores).
    ServiceObject() = default;

    // A service that lives elsewhere: an engine object (held weakly) or a plain object whose owner
    // outlives the registry.
    template <DeclaredService U>
    static ServiceObject Borrow(U* object) {
        ServiceObject s;
        if (!object) return s;
        s.type_ = &ServiceType::Of<U>();
        if constexpr (std::is_base_of_v<engine::Object, U>) {
            s.life_ = object;
            s.tracked_ = true;
        } else if constexpr (std::is_polymorphic_v<U>) {
            if (auto* base = dynamic_cast<engine::Object*>(object)) {
                s.life_ = base;
                s.tracked_ = true;
            }
        }
        s.AddDeclaredViews(object);
        return s;
    }
    // A plain object the handle keeps alive.
    template <DeclaredService U>
    static ServiceObject Own(std::shared_ptr<U> object) {
        ServiceObject s = Borrow(object.get());
        s.owner_ = std::move(object);
        return s;
    }

    // Also answers as T, a base that U does not declare (a service registered under its base class).
    template <DeclaredService T>
    void AddView(T* asT) {
        if (asT && !FindView(ServiceType::Of<T>())) views_.push_back({&ServiceType::Of<T>(), asT, false});
    }

    // The object's own type; null for an empty service.
    const ServiceType* type() const { return type_; }
    // Every interface the object's type declares, inherited ones included, in declaration order.
    std::vector<const ServiceType*> interfaces() const;
    bool IsInstanceOf(const ServiceType& type) const { return FindView(type) != nullptr; }
    // False for an empty service and for an engine object that has been destroyed.
    bool alive() const { return type_ && (!tracked_ || life_); }

    // The object as a T, or null when it is not one (or is gone).
    template <DeclaredService T>
    T* As() const {
        if (!alive()) return nullptr;
        const View* view = FindView(ServiceType::Of<T>());
        return view ? static_cast<T*>(view->pointer) : nullptr;
    }
    // As a shared pointer that shares ownership of a plain object (and owns nothing otherwise).
    template <DeclaredService T>
    std::shared_ptr<T> Shared() const {
        T* p = As<T>();
        return p ? std::shared_ptr<T>(owner_, p) : nullptr;
    }

  private:
    struct View {
        const ServiceType* type;
        void* pointer;  // the object converted to `type`, so the cast back is exact
        bool declared;  // from the object's own declaration (not added through AddView)
    };

    template <typename From>
    void AddDeclaredViews(From* object) {
        views_.push_back({&ServiceType::Of<From>(), object, true});
        AddInterfaceViews(object, typename ServiceTraits<From>::Interfaces{});
    }
    template <typename From, typename... I>
    void AddInterfaceViews([[maybe_unused]] From* object, ServiceInterfaces<I...>) {
        (AddInterfaceView(static_cast<I*>(object)), ...);
    }
    template <typename I>
    void AddInterfaceView(I* asInterface) {
        if (FindView(ServiceType::Of<I>())) return;
        views_.push_back({&ServiceType::Of<I>(), asInterface, true});
        AddInterfaceViews(asInterface, typename ServiceTraits<I>::Interfaces{});
    }
    const View* FindView(const ServiceType& type) const;

    const ServiceType* type_ = nullptr;
    std::vector<View> views_;
    std::shared_ptr<void> owner_;
    engine::Ref<engine::Object> life_;
    bool tracked_ = false;
};
