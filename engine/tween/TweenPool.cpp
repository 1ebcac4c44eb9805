/*
 * Hands out tween nodes from a free list and takes them back. Acquire pops a slot and stamps it
 * with a new generation, Find accepts a handle only while that generation matches, and Release
 * clears it so old handles stop resolving. Acquire and Release share the reset work between them,
 * so a new node field must be handled in one of the two.
 */
#include "engine/tween/TweenPool.h"

namespace engine::detail {

TweenNode* TweenPool::Find(uint32_t index, uint32_t generation) {
    if (index == 0 || index > capacity() || generation == 0) return nullptr;
    TweenNode& n = (*this)[index];
    return n.generation == generation && n.alive ? &n : nullptr;
}

void TweenPool::Grow() {
    // Slots count from 1, so the first chunk holds 1 to 256 and the second 257 to 512.
    uint32_t first = static_cast<uint32_t>(capacity()) + 1;
    chunks_.push_back(std::make_unique<TweenNode[]>(kChunk));
    // Room for every slot, so the push_back in Release never has to allocate.
    free_.reserve(capacity());
    for (uint32_t i = kChunk; i-- > 0;) free_.push_back(first + i);  // lowest index handed out first
}

// Rounds up to whole chunks: asking for 300 nodes gives 512.
void TweenPool::Reserve(size_t nodes) {
    while (capacity() < nodes) Grow();
}

uint32_t TweenPool::Acquire() {
    if (free_.empty()) Grow();
    uint32_t index = free_.back();
    free_.pop_back();
    TweenNode& n = (*this)[index];
    // Field by field: the vectors keep their capacity for the next use.
    if (++lastGeneration_ == 0) ++lastGeneration_;
    // The counter skips 0 when it wraps, because 0 marks a free slot.
    n.generation = lastGeneration_;
    n.parent = 0;
    n.kind = NodeKind::Tween;
    n.mode = ValueMode::Lerp;
    n.ease = Ease::OutQuad;
    n.loopType = LoopType::Restart;
    n.alive = true;
    n.playing = true;
    n.unscaled = n.started = n.atEnd = n.completedOnce = n.relative = n.useCurve = false;
    n.readStart = true;
    n.hasLink = n.hasGuard = false;
    n.busy = n.killRequested = n.completeRequested = n.completeWithCallbacks = n.finished = false;
    n.innerFresh = true;
    n.loops = 1;
    n.duration = n.delay = 0;
    n.overshoot = kDefaultOvershoot;
    n.delayElapsed = n.position = 0;
    n.start = n.end = n.change = {};
    n.swings = n.elasticity = 1;
    n.inner = 0;
    n.lastInsertTime = 0;
    n.target = nullptr;
    n.link.Reset();
    n.linkBehaviour = LinkBehaviour::KillOnDestroy;
    n.guard.Reset();
    return index;
}

void TweenPool::Release(uint32_t index) {
    TweenNode& n = (*this)[index];
    n.alive = false;
    n.generation = 0;
    // Acquire does not reset the callables or items, so they must be emptied here; this also
    // destroys captures now, not at the next reuse.
    n.getter.Reset();
    n.setter.Reset();
    n.onStart.Reset();
    n.onUpdate.Reset();
    n.onStepComplete.Reset();
    n.onComplete.Reset();
    n.onKill.Reset();
    n.items.clear();
    free_.push_back(index);
}

}  // namespace engine::detail
