// No heap allocation per tween once the pool is warm, shown by counting every operator new of this
// test program. AddressSanitizer brings its own allocator, so the count is taken without it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

#if defined(__SANITIZE_ADDRESS__)
#define ELEMENTS_COUNTS_ALLOCATIONS 0
#else
#define ELEMENTS_COUNTS_ALLOCATIONS 1

namespace {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace

// GCC takes the free() in these replacements for a mismatch with the new-expressions they serve.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
#endif

using namespace engine;
using engine::testing::TweenTest;

namespace {

class TweenAllocationTest : public TweenTest {
  protected:
    struct Target {
        float value = 0;
        int completed = 0;
    };
    Target played, killed;
    Transform* transform = SceneObject::Create("Moved")->transform();

    // One round of the kinds of tween the game makes, with callbacks; some are killed at once, some
    // by target, the others play out over a few frames.
    void Round() {
        for (Target* p : {&played, &killed}) {
            for (int i = 0; i < 50; ++i) {
                Tween a = Tweens::To([p] { return p->value; }, [p](float v) { p->value = v; }, 1.0f, 0.2f)
                              .SetEase(Ease::OutBack)
                              .SetDelay(0.05f)
                              .SetTarget(p)
                              .OnComplete([p] { ++p->completed; })
                              .OnKill([p] { p->value = 0; });
                if (i % 5 == 0) a.Kill();
            }
        }
        for (int i = 0; i < 50; ++i) {
            Tween b = Tweens::LocalMove(transform, {1, 2, 0}, 0.1f).SetLoops(2, LoopType::Yoyo);
            Tweens::PunchScale(transform, {0.2f, 0.2f, 0}, 0.3f);
            if (i % 3 == 0) b.Complete(false);
        }
        engine.Step(0.1f);
        Tweens::KillAll(&killed);
        for (int f = 0; f < 4; ++f) engine.Step(0.1f);
    }
};

TEST_F(TweenAllocationTest, CreatingAndKillingTweensWithAWarmPoolAllocatesNothing) {
#if !ELEMENTS_COUNTS_ALLOCATIONS
    GTEST_SKIP() << "AddressSanitizer replaces operator new";
#else
    Round();  // warms the pool and the active list
    g_allocations = 0;
    g_counting = true;
    for (int r = 0; r < 20; ++r) Round();
    g_counting = false;
    EXPECT_EQ(g_allocations.load(), 0);
    EXPECT_EQ(manager().ActiveCount(), 0u);
    EXPECT_EQ(played.completed, 21 * 40);
    EXPECT_EQ(killed.completed, 0);
#endif
}

}  // namespace
