#pragma once
// Internal to engine/tween: storage for tween nodes. Nodes live in fixed chunks, so a node never
// moves while callbacks create more; released slots are reused last-in first-out and keep their
// vectors' capacity, so a warm pool creates and kills tweens without touching the heap.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine::detail {

class TweenPool {
  public:
    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // Index must name a slot (1 .. capacity); slot 0 is never used.
    TweenNode& operator[](uint32_t index) { return chunks_[(index - 1) / kChunk][(index - 1) % kChunk]; }
    const TweenNode& operator[](uint32_t index) const {
        return chunks_[(index - 1) / kChunk][(index - 1) % kChunk];
    }
    // The live node a handle names, or null.
    TweenNode* Find(uint32_t index, uint32_t generation);
    // A reset node with a fresh generation (unique across every pool of the run).
    uint32_t Acquire();
    // Drops the node's callables and frees the slot.
    void Release(uint32_t index);
    void Reserve(size_t nodes);
    size_t capacity() const { return chunks_.size() * kChunk; }

  private:
    static constexpr uint32_t kChunk = 256;
    void Grow();

    std::vector<std::unique_ptr<TweenNode[]>> chunks_;
    std::vector<uint32_t> free_;
    static inline uint32_t lastGeneration_ = 0;
};

}  // namespace engine::detail
