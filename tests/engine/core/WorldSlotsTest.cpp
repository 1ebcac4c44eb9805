/*
 * Exercises the per-engine store of single instances, one slot for each type. Get and GetOrMake
 * create on first use, Find looks without creating, and Set replaces or empties a slot. The Single
 * types write their making and dropping to g_log, so the tests read lifetimes and teardown order
 * from one list. The engine sits in an optional, which lets a test end one world and begin the
 * next at a chosen moment.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_log;

// Each records its making and dropping.
template <int N>
struct Single {
    Single() { g_log.push_back("make " + std::to_string(N)); }
    ~Single() { g_log.push_back("drop " + std::to_string(N)); }
    int value = 0;
};

class WorldSlotsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_log.clear(); }
    // Goes through Engine::Current instead of world, so it reaches the slots of whichever engine
    // is current, also after world has been emplaced again.
    WorldSlots& slots() { return Engine::Current().slots(); }
    std::optional<Engine> world{std::in_place};
};

TEST_F(WorldSlotsTest, AnInstanceIsMadeOnFirstUseAndANewEngineStartsFromNothing) {
    EXPECT_EQ(slots().Find<Single<1>>(), nullptr);
    slots().Get<Single<1>>().value = 5;
    EXPECT_EQ(slots().Get<Single<1>>().value, 5);
    EXPECT_EQ(slots().Find<Single<1>>(), &slots().Get<Single<1>>());
    EXPECT_EQ(g_log, (std::vector<std::string>{"make 1"}));

    world.reset();
    EXPECT_EQ(g_log, (std::vector<std::string>{"make 1", "drop 1"}));
    world.emplace();
    // Find does not create, so null here proves that the new engine took nothing over; the Get
    // below then makes a fresh instance with value 0.
    EXPECT_EQ(slots().Find<Single<1>>(), nullptr);
    EXPECT_EQ(slots().Get<Single<1>>().value, 0);
}

TEST_F(WorldSlotsTest, TheEngineDropsThemAfterItsObjectsTheLastMadeFirst) {
    // A component that still reaches its single instance as the engine tears down.
    struct Holder : Component {
        void OnDestroy() override {
            g_log.push_back("object sees " +
                            std::to_string(Engine::Current().slots().Get<Single<1>>().value));
        }
    };
    slots().Get<Single<1>>().value = 7;
    slots().Get<Single<2>>();
    // The maker finishes Single<4> before it returns Single<3>, so 3 counts as the last made.
    // Dropping in reverse gives 3, 4, 2, 1, after the object's OnDestroy has still read 7 from
    // Single<1>.
    slots().GetOrMake<Single<3>>([this] {
        slots().Get<Single<4>>();  // a maker may use other slots
        return std::make_unique<Single<3>>();
    });
    SceneObject::Create("Holder")->AddComponent<Holder>();
    g_log.clear();
    world.reset();
    EXPECT_EQ(g_log, (std::vector<std::string>{"object sees 7", "drop 3", "drop 4", "drop 2", "drop 1"}));
}

TEST_F(WorldSlotsTest, SetReplacesAnInstanceOrEmptiesTheSlot) {
    slots().Get<Single<1>>().value = 1;
    auto replacement = std::make_unique<Single<1>>();
    replacement->value = 2;
    Single<1>* installed = slots().Set(std::move(replacement));
    EXPECT_EQ(&slots().Get<Single<1>>(), installed);
    EXPECT_EQ(installed->value, 2);
    slots().Set<Single<1>>(nullptr);
    EXPECT_EQ(slots().Find<Single<1>>(), nullptr);
    // The replacement was built before Set, hence two makes in a row. The first drop comes from
    // replacing, the second from emptying the slot.
    EXPECT_EQ(g_log, (std::vector<std::string>{"make 1", "make 1", "drop 1", "drop 1"}));
}

TEST_F(WorldSlotsTest, AnInstanceWhoseDropUsesAnotherSlotIsSafe) {
    struct UsesOther {
        ~UsesOther() {
            g_log.push_back("other is " + std::to_string(Engine::Current().slots().Get<Single<2>>().value));
        }
    };
    slots().Get<Single<2>>().value = 3;
    slots().Get<UsesOther>();
    g_log.clear();
    // The destructor looks up another slot while its own is being emptied, so this call has to
    // finish without blocking on itself.
    slots().Set<UsesOther>(nullptr);
    world.reset();
    EXPECT_EQ(g_log, (std::vector<std::string>{"other is 3", "drop 2"}));
}

TEST_F(WorldSlotsTest, ThreadsAskingAtOnceGetOneInstance) {
    std::atomic<int> made{0};
    struct Counted {};
    // Sized up front: each thread writes its own element, and the vector must not reallocate while
    // the threads hold references into it.
    std::vector<Counted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&, this] {
            slot = &slots().GetOrMake<Counted>([&] {
                ++made;
                return std::make_unique<Counted>();
            });
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), slots().Find<Counted>()), 8);
}

}  // namespace
