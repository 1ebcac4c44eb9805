/*
 * Checks the order in which a component's callbacks run. Probe writes each callback with its tag
 * into g_calls, and the tests compare that list after creating, activating, stepping or destroying
 * objects. Awake and OnEnable run as soon as an object becomes active, Start and Update belong to
 * Engine::Step, and destruction waits for the end of the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"

using namespace engine;

namespace {

// Shared by all probes, so one list shows the order across several objects. SetUp empties it,
// since it lives on from test to test.
std::vector<std::string> g_calls;

class Probe : public Component {
  public:
    explicit Probe(std::string t = "?") : tag(std::move(t)) {}
    // Read anew at each callback, so a tag set before Awake already shows in the first entry.
    std::string tag;
    std::function<void(Probe&)> onUpdate;

  protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        // Runs after the entry is written, so whatever the hook triggers comes after ".Update" in
        // the list.
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { g_calls.clear(); }
    Engine engine;
    void Frame() { engine.Step(1.0f / 60); }
};

TEST_F(LifecycleTest, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto* obj = SceneObject::Create("A");
    obj->AddComponent<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    Frame();
    Frame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"?.Awake", "?.OnEnable", "?.Start", "?.Update", "?.Update"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesAtFirstActivation) {
    auto* obj = SceneObject::Create("A", nullptr, /*active=*/false);
    obj->AddComponent<Probe>();
    // A frame passes over an inactive object: not even Awake has run after it.
    Frame();
    EXPECT_TRUE(g_calls.empty());
    obj->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.Awake", "?.OnEnable"}));
    Frame();
    EXPECT_EQ(g_calls.back(), "?.Update");
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeItsFirstUpdate) {
    auto* spawner = SceneObject::Create("S")->AddComponent<Probe>("s");
    bool spawned = false;
    spawner->onUpdate = [&](Probe&) {
        // Without this guard the second frame would create another child and add its calls to the
        // list.
        if (spawned) return;
        spawned = true;
        auto* child = SceneObject::Create("C");
        child->AddComponent<Probe>("c");
    };
    Frame();
    Frame();
    // The child wakes at once, within the update of its creator, but gets no update in that first
    // frame. Its Start stands before the first Update of the second frame, and its own Update
    // follows that of the creator.
    std::vector<std::string> expected{"s.Awake",    "s.OnEnable", "s.Start",  "s.Update", "c.Awake",
                                      "c.OnEnable", "c.Start",    "s.Update", "c.Update"};
    EXPECT_EQ(g_calls, expected);
}

TEST_F(LifecycleTest, DeactivatingAnAncestorDisablesDescendants) {
    auto* root = SceneObject::Create("R");
    auto* child = SceneObject::Create("C", root->transform());
    child->AddComponent<Probe>("c");
    // Drops the Awake and OnEnable entries from creation, so that the lists below hold just the
    // effect of SetActive.
    g_calls.clear();
    root->SetActive(false);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable"}));
    // The child keeps its own flag; only the state that includes its ancestors changes. That is
    // why it is enabled again along with the root, without a second Awake.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    root->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.OnDisable", "c.OnEnable"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrame) {
    auto* obj = SceneObject::Create("A");
    auto* p = obj->AddComponent<Probe>();
    Ref<Probe> ref = p;
    p->onUpdate = [&](Probe& self) {
        // The component destroys its own object while its Update is still running, so self has to
        // stay valid until the hook has returned.
        SceneObject::Destroy(self.sceneObject());
        EXPECT_TRUE(ref);  // still there until the frame ends
    };
    Frame();
    // A Ref turns empty when its target is destroyed, where the plain pointer p would be left
    // dangling.
    EXPECT_FALSE(ref);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"?.Awake", "?.OnEnable", "?.Start", "?.Update",
                                                 "?.OnDisable", "?.OnDestroy"}));
}

TEST_F(LifecycleTest, TemplateCopyWakesAfterItIsBuiltAndKeepsItsName) {
    Template tpl("Card", [](Transform* parent, const std::string& name) {
        auto* root = SceneObject::Create(name, parent);
        // Inside the builder, AddComponent does not run Awake at once as it does on an active
        // object elsewhere. "built" therefore comes first in the list, and Awake sees the finished
        // copy.
        auto* p = root->AddComponent<Probe>();
        g_calls.push_back("built");
        p->tag = "card";  // set before Awake runs
        return root;
    });
    auto* copy = tpl.Instantiate();
    // Instantiate was called without a name, so the builder received the template's own.
    EXPECT_EQ(copy->name(), "Card");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"built", "card.Awake", "card.OnEnable"}));
}

}  // namespace
