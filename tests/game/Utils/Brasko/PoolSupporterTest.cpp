// The pool of copies on a stepped game clock: automatic return and reuse, double returns, pooling
// off, separate pools per template, and copies destroyed while parked.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/Scripts/Utils/Brasko/PoolSupporter.h"

using namespace engine;

namespace {

// Counts its hand-outs, as a subclass would prepare itself in OnPreSpawn.
class Spark : public PoolSupporter {
  public:
    int spawned = 0;

  protected:
    // Runs for a reused copy as well as for a new one, so the counter tells how often this copy
    // was handed out.
    void OnPreSpawn() override { ++spawned; }
};

// A quarter is exact in binary, so four steps add up to exactly one second, with no rounding at
// the moment of return.
constexpr float kStep = 0.25f;

class PoolSupporterTest : public ::testing::Test {
  protected:
    // A template object (kept inactive, as a prototype) whose copies are Sparks named `name`.
    Spark* MakeTemplate(const std::string& name, bool pooling = true, bool autoReturn = true) {
        auto* object = SceneObject::Create(name + " template", nullptr, false);
        auto* spark = object->AddComponent<Spark>();
        spark->enablePooling = pooling;
        // Captures by value, because copies are built at later spawns, when the arguments of
        // MakeTemplate no longer exist. Each copy gets its own settings here; autoReturn is set on
        // the copies alone.
        spark->pref = Template(name, [=](Transform* parent, const std::string& n) {
            auto* copy = SceneObject::Create(n, parent);
            auto* s = copy->AddComponent<Spark>();
            s->enablePooling = pooling;
            s->autoReturn = autoReturn;
            return copy;
        });
        return spark;
    }
    // Adding one half rounds to the nearest whole number of steps: 0.75 s gives 3.5, cut to 3.
    void Seconds(float s) {
        for (int i = static_cast<int>(s / kStep + 0.5f); i > 0; --i) world.Step(kStep);
    }

    Engine world;
    LogCapture log;
};

TEST_F(PoolSupporterTest, ACopyGoesBackAfterOneSecondAndIsHandedOutAgain) {
    Spark* pref = MakeTemplate("Spark");
    auto* first = static_cast<Spark*>(pref->Spawn(Vec3{1, 2, 0}));
    ASSERT_NE(first, nullptr);
    // The pool is keyed by the instance id of the template, which its copies carry.
    EXPECT_EQ(first->poolingID, pref->InstanceId());
    EXPECT_EQ(first->transform()->parent()->sceneObject()->name(), PoolSupporter::kPoolRootName);
    EXPECT_EQ(first->transform()->position(), (Vec3{1, 2, 0}));
    EXPECT_EQ(PoolSupporter::OutCount(), 1);

    Seconds(0.75f);
    EXPECT_TRUE(first->sceneObject()->activeSelf()) << "still out before its second is up";
    EXPECT_FALSE(PoolSupporter::PoolAvailable(pref->InstanceId()));
    Seconds(0.25f);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    EXPECT_TRUE(first->inPool);
    EXPECT_TRUE(PoolSupporter::PoolAvailable(pref->InstanceId()));
    EXPECT_EQ(PoolSupporter::OutCount(), 0);

    auto* again = static_cast<Spark*>(pref->Spawn());
    EXPECT_EQ(again, first) << "the parked copy, not a new one";
    EXPECT_FALSE(again->inPool);
    // One hand-out when it was built and one when it was reused.
    EXPECT_EQ(again->spawned, 2);
    Seconds(0.5f);
    EXPECT_TRUE(again->sceneObject()->activeSelf()) << "the wait starts afresh at each activation";
}

// Automatic return is off, so the clock cannot park anything. If the second return of a queued it
// again, the queue would be a, a, b and the second spawn would give a instead of b.
TEST_F(PoolSupporterTest, ReturningTwiceParksOnceAndTheQueueHandsOutOldestFirst) {
    Spark* pref = MakeTemplate("Spark", true, false);
    PoolSupporter* a = pref->Spawn();
    PoolSupporter* b = pref->Spawn();
    ASSERT_NE(a, b);
    a->ReturnToPool();
    a->ReturnToPool();
    // Parks through ToPool, to show that it feeds the same queue as ReturnToPool.
    b->ToPool();
    EXPECT_EQ(pref->Spawn(), a);
    EXPECT_EQ(pref->Spawn(), b);
    EXPECT_FALSE(PoolSupporter::PoolAvailable(pref->InstanceId())) << "a was parked once";
}

TEST_F(PoolSupporterTest, WithPoolingOffEverySpawnBuildsACopyAndAReturnDestroysIt) {
    Spark* pref = MakeTemplate("Spark", false, false);
    auto* holder = SceneObject::Create("Holder");
    PoolSupporter* a = pref->Spawn(holder->transform());
    EXPECT_EQ(a->transform()->parent(), holder->transform()) << "without pooling the parent holds";
    a->ReturnToPool();
    // A step runs before the children are counted, so the test does not claim that the copy is
    // gone at once.
    world.Step(kStep);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    PoolSupporter* b = pref->Spawn(holder->transform());
    // Not compared with a, whose memory may have been given to the new copy.
    EXPECT_NE(b, nullptr);
    EXPECT_FALSE(PoolSupporter::PoolAvailable(pref->InstanceId()));
}

// Both templates bear the same name, so a pool found by name would hand the red copy to blue.
TEST_F(PoolSupporterTest, TwoTemplatesKeepSeparatePools) {
    Spark* red = MakeTemplate("Spark", true, false);
    Spark* blue = MakeTemplate("Spark", true, false);
    PoolSupporter* copy = red->Spawn();
    copy->ReturnToPool();
    EXPECT_NE(blue->Spawn(), copy);
    EXPECT_EQ(red->Spawn(), copy);
}

TEST_F(PoolSupporterTest, ACopyDestroyedWhileParkedIsSkippedAndResetDestroysTheParked) {
    Spark* pref = MakeTemplate("Spark", true, false);
    PoolSupporter* a = pref->Spawn();
    PoolSupporter* b = pref->Spawn();
    PoolSupporter* c = pref->Spawn();
    a->ReturnToPool();
    b->ReturnToPool();
    // Leaves a dead entry at the front of the queue, ahead of b, which the next spawn has to pass
    // over.
    SceneObject::Destroy(a->sceneObject());
    world.Step(kStep);
    EXPECT_EQ(pref->Spawn(), b) << "the destroyed copy is never handed out";

    // The Ref turns false when its object is destroyed, which the raw pointer c could not show. By
    // now b is out again, so c is the one copy parked when the pool is reset.
    Ref<PoolSupporter> parked(c);
    c->ReturnToPool();
    PoolSupporter::ResetPool();
    world.Step(kStep);
    EXPECT_FALSE(parked) << "reset destroys the parked copies";
    EXPECT_FALSE(PoolSupporter::PoolAvailable(pref->InstanceId()));
}

// With automatic return off and no step taken, nothing but the call itself can have parked the
// copies.
TEST_F(PoolSupporterTest, AllObjectReturnPoolParksEveryCopyInUse) {
    Spark* pref = MakeTemplate("Spark", true, false);
    std::vector<PoolSupporter*> out{pref->Spawn(), pref->Spawn(), pref->Spawn()};
    PoolSupporter::AllObjectReturnPool();
    EXPECT_EQ(PoolSupporter::OutCount(), 0);
    for (PoolSupporter* copy : out) EXPECT_TRUE(copy->inPool);
}

TEST_F(PoolSupporterTest, TheAutomaticReturnRunsOnGameTime) {
    Spark* pref = MakeTemplate("Spark");
    PoolSupporter* copy = pref->Spawn();
    // Stops game time right after the spawn, so the whole one-second wait is still ahead when the
    // scale goes back to 1. Eight steps at scale 0 must use up none of it.
    Time::SetTimeScale(0);
    Seconds(2);
    EXPECT_TRUE(copy->sceneObject()->activeSelf()) << "no game time passed";
    Time::SetTimeScale(1);
    Seconds(1);
    EXPECT_TRUE(copy->inPool);
}

}  // namespace
