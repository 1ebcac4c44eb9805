/*
 * Loads small registered scenes and reads the order of events from g_calls, which Marker fills
 * from its lifecycle methods. SetUp leaves scene A loaded and started with the list emptied, so a
 * test sees just what its own load causes. Covered are an async load held before activation, an
 * object kept across loads, and a sync load asked for in the middle of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Marker : public Component {
  public:
    explicit Marker(std::string t) : tag(std::move(t)) {}
    std::string tag;

  protected:
    void Awake() override { g_calls.push_back(tag + ".Awake"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_calls.clear();
        engine.RegisterScene("A", [] { SceneObject::Create("a")->AddComponent<Marker>("a"); });
        engine.RegisterScene("B", [] { SceneObject::Create("b")->AddComponent<Marker>("b"); });
        engine.LoadScene("A");
        // The load and this Step record a.Awake and a.Start; clearing afterwards keeps both out of
        // the sequences the tests compare.
        engine.Step(kDt);
        g_calls.clear();
    }
    static constexpr float kDt = 1.0f / 60;
    Engine engine;
};

TEST_F(SceneLoadTest, AsyncLoadHoldsAtNinetyPercentUntilAllowed) {
    auto op = engine.LoadSceneAsync("B");
    op->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) engine.Step(kDt);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(engine.activeScene().name(), "A");
    EXPECT_TRUE(g_calls.empty());

    bool completed = false;
    // Subscribed while activation is still held back, so the callback is in place before the Step
    // that activates B.
    op->completed.Subscribe([&] {
        completed = true;
        g_calls.push_back("completed");
    });
    op->allowSceneActivation = true;
    engine.Step(kDt);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(engine.activeScene().name(), "B");
    engine.Step(kDt);
    // Old scene gone first, then the new scene's creation, then its start in the next frame.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.OnDestroy", "b.Awake", "completed", "b.Start"}));
}

TEST_F(SceneLoadTest, ObjectsMarkedToSurviveLoadsStay) {
    auto* keep = SceneObject::Create("keep");
    keep->AddComponent<Marker>("keep");
    SceneObject::DontDestroyOnLoad(keep);
    Ref<SceneObject> ref = keep;
    engine.LoadScene("B");
    EXPECT_TRUE(ref);
    EXPECT_EQ(engine.FindRoot("keep"), keep);
    EXPECT_EQ(engine.FindRoot("a"), nullptr);
}

TEST_F(SceneLoadTest, SyncLoadInsideAFrameWaitsForTheFrameEnd) {
    class Loader : public Component {
      protected:
        void Update() override {
            // The call returns with A still active, as the check below shows, and B takes over by
            // the end of the same Step. The done flag limits this component to one request, should
            // Update run again.
            if (!done) Engine::Current().LoadScene("B");
            done = true;
            EXPECT_EQ(Engine::Current().activeScene().name(), "A");
        }
        bool done = false;
    };
    SceneObject::Create("loader")->AddComponent<Loader>();
    engine.Step(kDt);  // Start
    engine.Step(kDt);  // Update asks for the load
    EXPECT_EQ(engine.activeScene().name(), "B");
}

}  // namespace
