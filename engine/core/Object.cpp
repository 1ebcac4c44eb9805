/*
 * Hands each Object a slot and generation on construction and retires them on destruction, through
 * one shared table that takes no lock, so calls from several threads must not overlap.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

// Slot generations; slot 0 is never used so that a default Ref is always empty.
struct HandleTable {
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
    int nextInstanceId = 1;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    auto& t = Table();
    instanceId_ = t.nextInstanceId++;
    if (!t.freeSlots.empty()) {
        handleIndex_ = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        handleIndex_ = static_cast<uint32_t>(t.generations.size());
        t.generations.push_back(1);
    }
    handleGeneration_ = t.generations[handleIndex_];
}

Object::~Object() {
    auto& t = Table();
    // With slot 1 at generation 1, this makes it 2: a handle (1, 1) now fails IsAlive, and the
    // next object to reuse slot 1 gets (1, 2).
    ++t.generations[handleIndex_];
    t.freeSlots.push_back(handleIndex_);
}

bool Object::IsAlive(uint32_t index, uint32_t generation) {
    auto& t = Table();
    return index != 0 && index < t.generations.size() && t.generations[index] == generation;
}

}  // namespace engine
