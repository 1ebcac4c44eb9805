#pragma once
// A move-only callable with fixed inline storage: never allocates. Tweens keep their getters, setters
// and callbacks in these, so creating and killing a tween costs no heap traffic once the pool is
// warm. A callable larger than the capacity fails to compile; capture less (a pointer, a Ref), or
// wrap it in a std::function (which then owns its own allocation).

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace engine {

inline constexpr size_t kInplaceFunctionCapacity = 56;  // with the ops pointer: one 64-byte block

template <typename Signature, size_t Capacity = kInplaceFunctionCapacity>
class InplaceFunction;

template <typename R, typename... Args, size_t Capacity>
class InplaceFunction<R(Args...), Capacity> {
  public:
    InplaceFunction() = default;
    InplaceFunction(std::nullptr_t) {}  // NOLINT: reads like an empty std::function

    template <typename F, typename D = std::decay_t<F>>
    requires(!std::is_same_v<D, InplaceFunction> && std::is_invocable_r_v<R, D&, Args...>)
        InplaceFunction(F&& f) {  // NOLINT: implicit, like std::function
        static_assert(sizeof(D) <= Capacity,
                      "callable too large for InplaceFunction: capture less, or wrap it in a std::function");
        static_assert(alignof(D) <= alignof(std::max_align_t), "over-aligned callable");
        static_assert(std::is_nothrow_move_constructible_v<D>, "callable must be nothrow movable");
        if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D> || IsStdFunction<D>::value) {
            if (!f) return;
        }
        ::new (static_cast<void*>(storage_)) D(std::forward<F>(f));
        ops_ = &kOps<D>;
    }

    InplaceFunction(InplaceFunction&& o) noexcept { MoveFrom(o); }
    InplaceFunction& operator=(InplaceFunction&& o) noexcept {
        if (this != &o) {
            Reset();
            MoveFrom(o);
        }
        return *this;
    }
    InplaceFunction(const InplaceFunction&) = delete;
    InplaceFunction& operator=(const InplaceFunction&) = delete;
    ~InplaceFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    R operator()(Args... args) const { return ops_->invoke(storage_, std::forward<Args>(args)...); }

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

  private:
    template <typename T>
    struct IsStdFunction : std::false_type {};
    template <typename S>
    struct IsStdFunction<std::function<S>> : std::true_type {};

    struct Ops {
        R (*invoke)(void*, Args&&...);
        void (*relocate)(void* to, void* from);
        void (*destroy)(void*);
    };
    template <typename D>
    static constexpr Ops kOps{
        [](void* p, Args&&... a) -> R { return std::invoke(*static_cast<D*>(p), std::forward<Args>(a)...); },
        [](void* to, void* from) {
            ::new (to) D(std::move(*static_cast<D*>(from)));
            static_cast<D*>(from)->~D();
        },
        [](void* p) { static_cast<D*>(p)->~D(); },
    };

    void MoveFrom(InplaceFunction& o) noexcept {
        if (!o.ops_) return;
        o.ops_->relocate(storage_, o.storage_);
        ops_ = std::exchange(o.ops_, nullptr);
    }

    alignas(std::max_align_t) mutable unsigned char storage_[Capacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
