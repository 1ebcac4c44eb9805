#pragma once
// Weak handle to an engine object (or to an interface it implements). Reads empty once the object is
// destroyed. Routines, tweens and callbacks hold these instead of raw pointers.

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    template <typename U>
    Ref(U* object) {  // NOLINT: implicit, like a pointer
        if (object) {
            const Object* base = nullptr;
            if constexpr (std::is_base_of_v<Object, U>)
                base = object;
            else
                base = dynamic_cast<const Object*>(object);  // an interface of an engine object
            if (!base) return;
            ptr_ = object;
            index_ = base->HandleIndex();
            generation_ = base->HandleGeneration();
        }
    }
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

    T* Get() const { return ptr_ && Object::IsAlive(index_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Ref(); }

    // Identity, not liveness: two Refs to the same destroyed object still compare equal.
    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool Is(const T* p) const { return p && Get() == p; }
    uint64_t Key() const { return (static_cast<uint64_t>(index_) << 32) | generation_; }

  private:
    T* ptr_ = nullptr;
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
