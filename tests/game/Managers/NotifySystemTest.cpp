// The floating notice on a stepped game clock: a label per notice under way, reused once parked, its
// colour given back; one notice system per world.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/Text.h"
#include "game/Scripts/Managers/NotifySystem.h"

using namespace engine;
using Tolvarin::Manager::NotifySystem;

namespace {

// Waits in these tests are given in seconds and run as whole steps of this length, so 0.2 s is
// four steps.
constexpr float kStep = 0.05f;

// Makes a second notice system in its first Update.
class MakesANoticeSystem : public Component {
  public:
    // Update writes through this pointer without a null check, so the test must set it before the
    // next step of the world.
    Ref<SceneObject>* made = nullptr;
    bool ran = false;

  protected:
    void Update() override {
        if (ran) return;
        ran = true;
        *made = SceneObject::Create("Late notices")->AddComponent<NotifySystem>()->sceneObject();
    }
};
constexpr Color kInk = Color::Hex(0x203040);

class NotifySystemTest : public ::testing::Test {
  protected:
    // The object is created inactive so that the start point and the label template are in place
    // before SetActive(true) wakes the notice system. Notices rise from y = -200, the start
    // object, to y = 300, the system's own position.
    NotifySystemTest() {
        auto* object = SceneObject::Create("Notices", nullptr, false);
        object->transform()->SetPosition({0, 300, 0});
        start = SceneObject::Create("Start");
        start->transform()->SetPosition({0, -200, 0});
        notices = object->AddComponent<NotifySystem>();
        notices->startPos = start->transform();
        notices->pref = Template("Notice", [this](Transform* parent, const std::string& name) {
            // Counts labels really built, so a test can tell a reused label from a new one.
            ++built;
            auto* rt = RectTransform::Create(name, parent, RectDef{.sizeDelta = {600, 100}});
            rt->sceneObject()->AddComponent<Text>(TextDef{.color = kInk});
            return rt->sceneObject();
        });
        object->SetActive(true);
    }
    // Adding 0.5 before the cast rounds to the nearest step: 0.35f / 0.05f may come out just under
    // 7, and a bare cast would then run only 6 steps.
    void Seconds(float s) {
        for (int i = static_cast<int>(s / kStep + 0.5f); i > 0; --i) world.Step(kStep);
    }
    // Parked labels stay children of the notice system but are inactive, so counting active
    // children gives the notices on screen.
    int Shown() const {
        int n = 0;
        for (int i = 0; i < notices->transform()->childCount(); ++i)
            n += notices->transform()->GetChild(i)->sceneObject()->activeSelf();
        return n;
    }

    Engine world;
    SceneObject* start = nullptr;
    NotifySystem* notices = nullptr;
    int built = 0;
};

TEST_F(NotifySystemTest, TwoNoticesAtOnceUseTwoLabelsAndBothComeBackForReuse) {
    EXPECT_EQ(NotifySystem::Instance(), notices);
    notices->ShowNotify("First");
    Seconds(0.2f);
    notices->ShowNotify("Second");
    EXPECT_EQ(built, 2);
    EXPECT_EQ(Shown(), 2);
    Text* first = notices->transform()->GetChild(0)->sceneObject()->GetComponent<Text>();
    EXPECT_EQ(first->text(), "First");
    EXPECT_GT(first->transform()->position().y, -200) << "on its way up";

    // The first notice is now 0.2 + 0.35 = 0.55 s old, just past the end of its rise.
    Seconds(0.35f);
    EXPECT_NEAR(first->transform()->position().y, 300, 1e-3f) << "arrived after 0.5 s";
    // At 0.95 s the first notice is still short of the 1.0 s at which its fade begins.
    Seconds(0.4f);
    EXPECT_NEAR(first->color().a, 1, 1e-3f) << "the fade waits 0.5 s after the arrival";
    // This brings the first notice to 1.6 s, while the second, shown 0.2 s later, is only 1.4 s
    // old.
    Seconds(0.65f);
    EXPECT_EQ(Shown(), 1) << "the first faded out by 1.6 s; the second is still on";
    // The second notice is now 1.7 s old, so both labels are parked and the pool holds 2.
    Seconds(0.3f);
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(notices->PooledCount(), 2);
    EXPECT_EQ(first->color(), kInk) << "its colour given back";

    notices->ShowNotify("Third");
    notices->ShowNotify("Fourth");
    EXPECT_EQ(built, 2) << "both reused";
    EXPECT_NEAR(first->transform()->position().y, -200, 1e-3f) << "starts again at the start point";
}

TEST_F(NotifySystemTest, ALaterNoticeSystemDestroysItself) {
    // One made between frames (as here) and one made during a frame.
    Ref<SceneObject> between(
        SceneObject::Create("More notices")->AddComponent<NotifySystem>()->sceneObject());
    Ref<SceneObject> during;
    auto* maker = SceneObject::Create("Maker")->AddComponent<MakesANoticeSystem>();
    maker->made = &during;
    world.Step(kStep);
    EXPECT_FALSE(between);
    EXPECT_TRUE(maker->ran);
    EXPECT_FALSE(during);
    EXPECT_EQ(NotifySystem::Instance(), notices);
    // The Instance check comes after one more step, which lets the destruction take effect. Both
    // latecomers are gone by then, so nothing takes the place of the destroyed system.
    SceneObject::Destroy(notices->sceneObject());
    world.Step(kStep);
    EXPECT_EQ(NotifySystem::Instance(), nullptr);
}

}  // namespace
