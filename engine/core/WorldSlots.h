#pragma once
// The single instances of one Engine's world that the engine does not know by type: the game's
// catalogues, stores and services, and the statics of any class (its `Instance`, events shared by all
// its objects, pools), one slot per type. They are made on first use, live as long as their Engine and
// are dropped with it, the last made first, so a test that makes a new Engine starts from nothing.
// Safe from any thread; a maker may ask for other slots.

#include <cstddef>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

class WorldSlots {
  public:
    WorldSlots() = default;
    ~WorldSlots() { DropAll(); }
    WorldSlots(const WorldSlots&) = delete;
    WorldSlots& operator=(const WorldSlots&) = delete;

    // The world's T; `make()` (returning std::unique_ptr<T>) makes it when the slot is empty. The maker
    // runs under the slots' lock, so two threads asking at once get the same instance.
    template <typename T, typename Make>
    T& GetOrMake(Make&& make) {
        std::lock_guard lock(mutex_);
        if (T* found = FindLocked<T>()) return *found;
        std::unique_ptr<T> made = make();
        T* raw = made.get();
        Insert<T>(std::move(made));
        return *raw;
    }
    // The world's T, value-initialised on first use (a class's statics gathered in one struct).
    template <typename T>
    T& Get() {
        return GetOrMake<T>([] { return std::make_unique<T>(); });
    }
    // The world's T, or null while the slot is empty.
    template <typename T>
    T* Find() const {
        std::lock_guard lock(mutex_);
        return FindLocked<T>();
    }
    // Installs `instance` as the world's T (null empties the slot) and returns it. The instance it
    // replaces is dropped, so references to it dangle.
    template <typename T>
    T* Set(std::unique_ptr<T> instance) {
        T* raw = instance.get();
        Entry old;
        {
            std::lock_guard lock(mutex_);
            old = Take(TypeId<T>());
            if (instance) Insert<T>(std::move(instance));
        }
        return raw;  // `old` is dropped outside the lock: its destructor may use other slots
    }
    // Drops every instance, the last made first (the engine calls it as it ends).
    void DropAll();

  private:
    using Deleter = void (*)(void*);
    struct Entry {
        size_t type = 0;
        std::unique_ptr<void, Deleter> object{nullptr, [](void*) {}};
    };

    static size_t NextTypeId();
    template <typename T>
    static size_t TypeId() {
        static const size_t id = NextTypeId();
        return id;
    }
    template <typename T>
    T* FindLocked() const {
        const size_t type = TypeId<T>();
        for (const Entry& e : entries_)
            if (e.type == type) return static_cast<T*>(e.object.get());
        return nullptr;
    }
    template <typename T>
    void Insert(std::unique_ptr<T> instance) {
        entries_.push_back(
            Entry{TypeId<T>(), {instance.release(), [](void* p) { delete static_cast<T*>(p); }}});
    }
    Entry Take(size_t type);

    mutable std::recursive_mutex mutex_;
    std::vector<Entry> entries_;  // in the order they were made
};

}  // namespace engine
