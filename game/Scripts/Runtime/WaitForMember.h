#pragma once
// A routine wait until a condition of the waiting object holds, checked at once and then once a
// frame: `co_await wait` on a named `WaitForMember<T>{this, &T::Condition}`. Unlike a WaitUntil
// built from a lambda it holds no std::function and has no destructor: g++ 12 destroys some
// temporaries of a co_await expression twice, which only such objects survive unharmed. The owner
// must outlive the wait (its routines stop with it).

namespace Tolvarin::Runtime {

template <typename T>
struct WaitForMember {
    const T* owner;
    bool (T::*condition)() const;

    bool KeepWaiting() const { return !(owner->*condition)(); }
};

}  // namespace Tolvarin::Runtime
