// Transform shortcuts, punches, and tweens on inactive, disabled and destroyed objects.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TweenFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

using namespace engine;
using engine::testing::TweenTest;

namespace {

// A parent that is moved and rotated makes local and world values differ, so a shortcut working in
// the wrong space misses its target. `parent` must be declared before `object`, whose initializer
// uses it.
class TransformTweenTest : public TweenTest {
  protected:
    SceneObject* parent = SceneObject::Create("Parent");
    SceneObject* object = SceneObject::Create("Object", parent->transform());
    Transform* t = object->transform();

    void SetUp() override {
        parent->transform()->SetLocalPosition({10, 0, 0});
        parent->transform()->SetLocalRotation(30);
        t->SetLocalPosition({3, 4, 0});
        t->SetLocalScale({2, 2, 1});
    }
};

// A shortcut under test. `make` builds a tween lasting 1 s, and `read` returns the values to
// compare, with zeros in the places a rotation does not need.
struct ShortcutCase {
    const char* name;
    std::function<Tween(Transform*)> make;
    std::function<Vec3(Transform*)> read;
    Vec3 expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base next to the fixture's.
class ShortcutTest : public TransformTweenTest, public ::testing::WithParamInterface<ShortcutCase> {};

TEST_P(ShortcutTest, EndsOnItsValueAndTargetsTheTransform) {
    const ShortcutCase& c = GetParam();
    c.make(t).SetEase(Ease::Linear);
    Frames(10);
    Vec3 v = c.read(t);
    EXPECT_NEAR(v.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(v.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(v.z, c.expected.z, 1e-4f);
    Tween again = c.make(t);
    // Exactly 1: the new tween is found through the Transform, and the finished one no longer
    // counts.
    EXPECT_EQ(Tweens::KillAll(t), 1);
    EXPECT_FALSE(again.IsActive());
}

Vec3 LocalPosition(Transform* tr) {
    return tr->localPosition();
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, ShortcutTest,
    ::testing::Values(ShortcutCase{"Move",
                                   [](Transform* tr) {
                                       // The target is in world space and is read back there, so
                                       // it must hold in spite of the parent's offset and
                                       // rotation.
                                       return Tweens::Move(tr, {1, 2, 5}, 1);
                                   },
                                   [](Transform* tr) { return tr->position(); },
                                   {1, 2, 5}},
                      ShortcutCase{"LocalMove",
                                   [](Transform* tr) {
                                       return Tweens::LocalMove(tr, {-1, 0, 2}, 1);
                                   },
                                   LocalPosition,
                                   {-1, 0, 2}},
                      ShortcutCase{"LocalMoveX",
                                   [](Transform* tr) { return Tweens::LocalMoveX(tr, 8, 1); },
                                   LocalPosition,
                                   {8, 4, 0}},
                      ShortcutCase{"LocalMoveY",
                                   [](Transform* tr) { return Tweens::LocalMoveY(tr, -8, 1); },
                                   LocalPosition,
                                   {3, -8, 0}},
                      ShortcutCase{"Scale",
                                   [](Transform* tr) {
                                       return Tweens::Scale(tr, Vec3{0.5f, 3, 1}, 1);
                                   },
                                   [](Transform* tr) { return tr->localScale(); },
                                   {0.5f, 3, 1}},
                      ShortcutCase{"ScaleUniform",
                                   [](Transform* tr) { return Tweens::Scale(tr, 0.0f, 1); },
                                   [](Transform* tr) { return tr->localScale(); },
                                   {0, 0, 0}},
                      ShortcutCase{"RotateZ",
                                   [](Transform* tr) { return Tweens::RotateZ(tr, 90, 1); },
                                   [](Transform* tr) {
                                       // Reads both angles, as the parent adds 30 degrees: a world
                                       // rotation of 90 leaves 60 for the local one.
                                       return Vec3{tr->rotation(), tr->localRotation(), 0};
                                   },
                                   {90, 60, 0}},
                      ShortcutCase{"LocalRotateZ",
                                   [](Transform* tr) { return Tweens::LocalRotateZ(tr, -45, 1); },
                                   [](Transform* tr) {
                                       // The angle keeps its sign, -45 and not 315.
                                       return Vec3{tr->localRotation(), 0, 0};
                                   },
                                   {-45, 0, 0}}),
    engine::testing::CaseName<ShortcutCase>);

// A punch and the component it is watched on. `start` must equal what SetUp leaves there and
// `elasticity` the last argument given to the punch. `punch` has to be positive because the
// tolerances are scaled by it.
struct PunchCase {
    const char* name;
    std::function<Tween(Transform*)> make;
    std::function<float(Transform*)> read;  // the punched component
    float start, punch;
    float elasticity;
};

class PunchTest : public TransformTweenTest, public ::testing::WithParamInterface<PunchCase> {};

TEST_P(PunchTest, PunchSwingsTowardsThePunchAndEndsExactlyWhereItStarted) {
    const PunchCase& c = GetParam();
    Vec3 position = t->localPosition(), scale = t->localScale();
    float rotation = t->localRotation();
    c.make(t);
    float highest = c.start, lowest = c.start;
    for (int i = 0; i < 60; ++i) {
        // Sixty steps over 1 s instead of the usual 0.1 s frames, which would jump over the peaks
        // of the swings.
        Frames(1, 1.0f / 60);
        highest = std::max(highest, c.read(t));
        lowest = std::min(lowest, c.read(t));
    }
    EXPECT_NEAR(highest, c.start + c.punch, 0.05f * c.punch);  // the first swing reaches the punch
    EXPECT_LE(highest, c.start + c.punch + 1e-4f);
    // Elasticity sets how far the swing goes to the other side; the 0.9 allows for a back swing
    // already weaker than the first. For "Position" that is 3 - 2 * 1 * 0.9 = 1.2, within 0.2.
    // With elasticity 0 the value barely drops below its start.
    EXPECT_NEAR(lowest, c.start - c.punch * c.elasticity * 0.9f, 0.1f * c.punch);
    // Compared exactly, since any remainder would add up over repeated punches. All three
    // properties are checked, so a punch must also leave the others alone.
    EXPECT_EQ(t->localPosition(), position);
    EXPECT_EQ(t->localScale(), scale);
    EXPECT_EQ(t->localRotation(), rotation);
    EXPECT_EQ(manager().ActiveCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, PunchTest,
    ::testing::Values(PunchCase{"Position",
                                [](Transform* tr) {
                                    return Tweens::PunchPosition(tr, {2, 0, 0}, 1, 10, 1);
                                },
                                [](Transform* tr) { return tr->localPosition().x; }, 3, 2, 1},
                      PunchCase{"PositionStiff",
                                [](Transform* tr) {
                                    // With elasticity 0 the lowest value expected is the start
                                    // itself, 4, within 0.1.
                                    return Tweens::PunchPosition(tr, {0, 1, 0}, 1, 6, 0);
                                },
                                [](Transform* tr) { return tr->localPosition().y; }, 4, 1, 0},
                      PunchCase{"Rotation",
                                [](Transform* tr) { return Tweens::PunchRotation(tr, 20, 1, 8, 0.5f); },
                                [](Transform* tr) { return tr->localRotation(); }, 0, 20, 0.5f},
                      PunchCase{"Scale",
                                [](Transform* tr) {
                                    return Tweens::PunchScale(tr, {0.5f, 0.5f, 0}, 1, 10, 1);
                                },
                                [](Transform* tr) { return tr->localScale().y; }, 2, 0.5f, 1}),
    engine::testing::CaseName<PunchCase>);

TEST_F(TransformTweenTest, TweenOnAnInactiveObjectStillRuns) {
    object->SetActive(false);
    // No link is set, so the object's active state has no say; LinkTest covers the tweens that do
    // follow it.
    Tween move = Tweens::LocalMove(t, {0, 0, 0}, 0.5f);
    Frames(5);
    EXPECT_EQ(t->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_FALSE(move.IsActive());
}

TEST_F(TransformTweenTest, ShortcutOnADestroyedObjectIsKilled) {
    // The Transform is the tween's target, and that alone ties the tween to the object's life,
    // without SetLink. Being killed is not completing, so just one of the two callbacks is
    // recorded.
    Tween move = Tweens::LocalMove(t, {0, 0, 0}, 1).OnKill(Record("kill")).OnComplete(Record("complete"));
    Frames(2);
    SceneObject::Destroy(object);
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(calls, (std::vector<std::string>{"kill"}));
}

// What one link behaviour makes of a tween whose object is disabled for a while and then enabled
// again.
struct LinkCase {
    const char* name;
    LinkBehaviour behaviour;
    bool activeWhileDisabled;
    float valueAfterDisabledFrames;  // 0→1 over 1 s, disabled from 0.2 s for 0.3 s
    float valueAtOneSecond;          // re-enabled at 0.5 s
};

class LinkTest : public TransformTweenTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(LinkTest, LinkedTweenFollowsItsObject) {
    const LinkCase& c = GetParam();
    float x = 0;
    // The setter captures a plain local, so the link is the tween's only tie to the object.
    Tween tween = Tweens::FromTo([&](float v) { x = v; }, 0.0f, 1.0f, 1)
                      .SetEase(Ease::Linear)
                      .SetLink(object, c.behaviour);
    Frames(2);
    parent->SetActive(false);  // an ancestor counts
    Frames(3);
    EXPECT_EQ(tween.IsActive(), c.activeWhileDisabled);
    EXPECT_NEAR(x, c.valueAfterDisabledFrames, 1e-4f);
    parent->SetActive(true);
    Frames(5);
    // Ten frames have passed. The unaffected tween has reached 1, the paused one has played 0.2 +
    // 0.5 = 0.7 s, and the killed one stays at 0.2 because enabling the object does not revive it.
    EXPECT_NEAR(x, c.valueAtOneSecond, 1e-4f);
    // Only a tween still under way, such as the paused one at 0.7, is left to be killed by the
    // destruction.
    if (tween.IsActive()) {
        SceneObject::Destroy(object);
        Frames(1);
        EXPECT_FALSE(tween.IsActive());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tweens, LinkTest,
    ::testing::Values(LinkCase{"KillOnDestroy", LinkBehaviour::KillOnDestroy, true, 0.5f, 1},
                      LinkCase{"KillOnDisable", LinkBehaviour::KillOnDisable, false, 0.2f, 0.2f},
                      LinkCase{"PauseOnDisable", LinkBehaviour::PauseOnDisable, true, 0.2f, 0.7f}),
    engine::testing::CaseName<LinkCase>);

// Requests a destruction from inside a frame, where the tests above do it between frames.
class Destroyer : public Component {
  public:
    SceneObject* victim = nullptr;

  protected:
    void Update() override {
        // The exchange clears the pointer while handing it over, so the request is made once and
        // later updates do not touch a destroyed object.
        if (victim) SceneObject::Destroy(std::exchange(victim, nullptr));
    }
};

TEST_F(TransformTweenTest, LinkedTweenIsKilledInTheFrameItsObjectIsDestroyed) {
    int writes = 0;
    Tween tween = Tweens::FromTo([&](float) { ++writes; }, 0.0f, 1.0f, 1).SetLink(object);
    Frames(2);
    // The victim is set before the next frame runs, so the first Update already acts on it.
    SceneObject::Create("Destroyer")->AddComponent<Destroyer>()->victim = object;
    Frames(2);
    EXPECT_FALSE(tween.IsActive());
    // Two frames gave two writes. In the third, Update requests the destruction and the tween has
    // to be killed without writing again, or its setter would run for an object on its way out.
    EXPECT_EQ(writes, 2);  // no write after the destroy was asked for
}

}  // namespace
