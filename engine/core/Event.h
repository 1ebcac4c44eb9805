#pragma once
// Multicast event. Subscribing returns a handle; dispatch walks a snapshot of the listeners, so a
// listener may subscribe or unsubscribe anyone (itself included) while it runs: a listener removed
// during a dispatch is not called afterwards, one added during it is first called by the next one.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Subscription {
  public:
    Subscription() = default;
    void Unsubscribe() {
        if (auto c = cancel_.lock()) (*c)(id_);
        cancel_.reset();
    }
    bool Connected() const { return !cancel_.expired(); }

  private:
    template <typename...>
    friend class Event;
    Subscription(std::weak_ptr<std::function<void(int)>> cancel, int id)
        : cancel_(std::move(cancel)), id_(id) {}
    std::weak_ptr<std::function<void(int)>> cancel_;
    int id_ = 0;
};

// Unsubscribes when it goes out of scope.
class ScopedSubscription {
  public:
    ScopedSubscription() = default;
    ScopedSubscription(Subscription s) : sub_(std::move(s)) {}  // NOLINT: adopts a handle
    ScopedSubscription(ScopedSubscription&& o) noexcept : sub_(std::exchange(o.sub_, {})) {}
    ScopedSubscription& operator=(ScopedSubscription&& o) noexcept {
        if (this != &o) {
            sub_.Unsubscribe();
            sub_ = std::exchange(o.sub_, {});
        }
        return *this;
    }
    ~ScopedSubscription() { sub_.Unsubscribe(); }
    void Reset() { sub_.Unsubscribe(); }

  private:
    Subscription sub_;
};

template <typename... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;

    Event() : core_(std::make_shared<Core>()) {
        core_->cancel =
            std::make_shared<std::function<void(int)>>([core = std::weak_ptr<Core>(core_)](int id) {
                if (auto c = core.lock()) c->Remove(id);
            });
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Subscription Subscribe(Handler handler) { return Insert(core_->slots.size(), std::move(handler)); }
    // Inserts at `index` in call order; an index past the end appends.
    Subscription Insert(size_t index, Handler handler) {
        auto slot = std::make_shared<Slot>(Slot{core_->nextId++, std::move(handler), true});
        index = std::min(index, core_->slots.size());
        core_->slots.insert(core_->slots.begin() + static_cast<std::ptrdiff_t>(index), slot);
        return Subscription(core_->cancel, slot->id);
    }
    void Unsubscribe(Subscription& s) { s.Unsubscribe(); }
    void Clear() {
        for (auto& s : core_->slots) s->alive = false;
        core_->slots.clear();
    }
    size_t Count() const { return core_->slots.size(); }

    void Invoke(Args... args) const {
        auto snapshot = core_->slots;  // listeners may change the list while we walk it
        for (auto& slot : snapshot) {
            if (slot->alive) slot->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

  private:
    struct Slot {
        int id;
        Handler handler;
        bool alive;
    };
    struct Core {
        std::vector<std::shared_ptr<Slot>> slots;
        int nextId = 1;
        std::shared_ptr<std::function<void(int)>> cancel;
        void Remove(int id) {
            auto it = std::find_if(slots.begin(), slots.end(), [id](auto& s) { return s->id == id; });
            if (it == slots.end()) return;
            (*it)->alive = false;
            slots.erase(it);
        }
    };
    std::shared_ptr<Core> core_;
};

}  // namespace engine
