#pragma once
// The identity of a service type as the registry sees it: the run-time key, the full dotted name its
// messages print ("Tolvarin.Manager.HintManager") and the short name it gives the objects it creates
// ("HintManager"). C++ has no reflection, so every type used with the registry declares itself once,
// next to its class and at global namespace scope, together with the interfaces it implements:
//
//     DECLARE_SERVICE_TYPE(Tolvarin::Core::Interfaces::IShowable);
//     DECLARE_SERVICE_TYPE(Tolvarin::Runtime::UI::UIElementToggler, Tolvarin::Core::Interfaces::IShowable,
//                          Tolvarin::Core::Interfaces::IHideable);
//
// The full name is the qualified C++ name with "::" read as ".", so the name is written exactly once.
// An interface that itself declares interfaces brings them along (ServiceObject lists them all).

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

template <typename... Interfaces>
struct ServiceInterfaces {};

// Specialised by DECLARE_SERVICE_TYPE; a type without a declaration cannot be used as a service key.
template <typename T>
struct ServiceTraits;

template <typename T>
concept DeclaredService = requires {
    { ServiceTraits<T>::qualifiedName } -> std::convertible_to<std::string_view>;
    typename ServiceTraits<T>::Interfaces;
};

class ServiceType {
  public:
    template <DeclaredService T>
    static const ServiceType& Of() {
        CheckInterfaces<T>(typename ServiceTraits<T>::Interfaces{});
        static const ServiceType type(typeid(T), ServiceTraits<T>::qualifiedName);
        return type;
    }

    std::type_index id() const { return id_; }
    // Namespace-qualified, dotted: "Tolvarin.Runtime.DataAssets.ElementsSO".
    const std::string& fullName() const { return fullName_; }
    // Without the namespace: "ElementsSO".
    const std::string& shortName() const { return shortName_; }

    bool operator==(const ServiceType& other) const { return id_ == other.id_; }

  private:
    ServiceType(const std::type_info& id, std::string_view qualifiedName);

    template <typename T, typename... I>
    static constexpr void CheckInterfaces(ServiceInterfaces<I...>) {
        static_assert((std::is_base_of_v<I, T> && ...), "a declared interface must be a base of the type");
        static_assert((DeclaredService<I> && ...), "a declared interface must declare its own service type");
    }

    std::type_index id_;
    std::string fullName_;
    std::string shortName_;
};

#define DECLARE_SERVICE_TYPE(Type, ...)                          \
    template <>                                                  \
    struct ServiceTraits<Type> {                                 \
        static constexpr std::string_view qualifiedName = #Type; \
        using Interfaces = ServiceInterfaces<__VA_ARGS__>;       \
    }
