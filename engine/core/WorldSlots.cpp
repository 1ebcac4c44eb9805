#include "engine/core/WorldSlots.h"

#include <algorithm>
#include <atomic>

namespace engine {

size_t WorldSlots::NextTypeId() {
    static std::atomic<size_t> next{1};
    return next.fetch_add(1);
}

WorldSlots::Entry WorldSlots::Take(size_t type) {
    auto it =
        std::find_if(entries_.begin(), entries_.end(), [type](const Entry& e) { return e.type == type; });
    if (it == entries_.end()) return {};
    Entry taken = std::move(*it);
    entries_.erase(it);
    return taken;
}

void WorldSlots::DropAll() {
    // One at a time and outside the lock: a destructor may still ask for (or even make) a slot.
    for (;;) {
        Entry last;
        {
            std::lock_guard lock(mutex_);
            if (entries_.empty()) return;
            last = std::move(entries_.back());
            entries_.pop_back();
        }
    }
}

}  // namespace engine
