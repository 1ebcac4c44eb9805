/*
 * Checks how an ObjectPath is parsed, resolved against a world and explained when it misses. The
 * fixture builds a small tree with repeated names and gives each object a unique short id, so that
 * a test can say which "Item" it means. Ids parses a path, resolves it and returns those ids in
 * match order. The last test resolves a path in the middle of a frame, from a component's Update,
 * when a destroyed object is still waiting to be removed.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/play/ObjectPath.h"

using namespace engine;

namespace {

// Scene "Level": Canvas { Row { Item i0, Item i1 (inactive), Item i2 }, Row { Item j0 }, Label },
// Camera; and, surviving loads, Services { Audio }.
class ObjectPathTest : public ::testing::Test {
  protected:
    // The order of the Make calls matters: siblings match in the order they were created, and the
    // expected lists and indices below rely on it.
    ObjectPathTest() {
        world.RegisterScene("Level", [this] {
            auto* canvas = Make("canvas", "Canvas", nullptr);
            auto* row0 = Make("row0", "Row", canvas);
            Make("i0", "Item", row0);
            Make("i1", "Item", row0)->SetActive(false);
            Make("i2", "Item", row0);
            auto* row1 = Make("row1", "Row", canvas);
            Make("j0", "Item", row1);
            Make("label", "Label", canvas);
            Make("camera", "Camera", nullptr);
            auto* services = Make("services", "Services", nullptr);
            Make("audio", "Audio", services);
            // Moves Services, along with its child, out of "Level", so paths reach them through
            // the scene name DontDestroyOnLoad.
            SceneObject::DontDestroyOnLoad(services);
        });
        world.LoadScene("Level");
    }

    SceneObject* Make(const std::string& id, const std::string& name, SceneObject* parent) {
        auto* obj = SceneObject::Create(name, parent ? parent->transform() : nullptr);
        // Keyed by address, because names such as "Item" and "Row" occur more than once.
        ids[obj] = id;
        return obj;
    }

    std::vector<std::string> Ids(const std::string& text) {
        auto path = ObjectPath::Parse(text);
        // This check does not stop the test when it fails, so the path is tested again before it
        // is used.
        EXPECT_TRUE(path) << text;
        std::vector<std::string> out;
        if (path)
            for (SceneObject* obj : path->Resolve(world)) out.push_back(ids[obj]);
        return out;
    }

    Engine world;
    std::map<SceneObject*, std::string> ids;
};

TEST_F(ObjectPathTest, ResolvesNamesWildcardsAndIndicesLevelByLevel) {
    struct Case {
        const char* path;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"Level/Canvas/Row/Item", {"i0", "i1", "i2", "j0"}},  // inactive objects match too
        {"Level/Canvas/Row[1]/Item", {"j0"}},
        {"Level/Canvas/Row/Item[3]", {"j0"}},  // the index counts the matches of the whole level
        {"Level/Canvas/Row/Item[1]", {"i1"}},
        {"Level/Canvas/Row/Item[4]", {}},
        {"Level/Canvas/*", {"row0", "row1", "label"}},
        {"Level/Canvas/*/*[2]", {"i2"}},
        {"Level/*", {"canvas", "camera"}},
        {"Level/*[1]", {"camera"}},
        {"DontDestroyOnLoad/Services/Audio", {"audio"}},
        {"*/Services", {"services"}},
        {"*/*", {"canvas", "camera", "services"}},  // the active scene first
        {"Level/Services", {}},                     // it moved to the persistent scene
        {"Other/Canvas", {}},
        {"Level/Canvas/Nope", {}},
        {"Level/Canvas/Label/Row", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Ids(c.path), c.ids) << c.path;
}

TEST_F(ObjectPathTest, FindGivesTheFirstMatch) {
    auto path = ObjectPath::Parse("Level/Canvas/*/Item");
    ASSERT_TRUE(path);
    EXPECT_EQ(ids[path->Find(world)], "i0");
    // The path parses but matches nothing, which gives null rather than an error.
    EXPECT_EQ(ObjectPath::Parse("Level/Nope")->Find(world), nullptr);
}

TEST_F(ObjectPathTest, ExplainsWhereAPathStopsMatching) {
    struct Case {
        const char* path;
        const char* why;
    };
    // The message names the part of the path that still matched and then the step that did not,
    // with its index or wildcard as written. A path that does match gives an empty string, as in
    // the last case.
    const Case cases[] = {
        {"Other/Canvas", "no scene 'Other' (the active scene is 'Level')"},
        {"Level/Nope", "'Level' has no root 'Nope'"},
        {"Level/Canvas/Row/Nope", "'Level/Canvas/Row' has no child 'Nope'"},
        {"Level/Canvas/Row/Item[9]", "'Level/Canvas/Row' has no child 'Item[9]'"},
        {"Level/Canvas/Label/*", "'Level/Canvas/Label' has no child '*'"},
        {"*/Canvas/Row[1]/Item", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ObjectPath::Parse(c.path)->ExplainMiss(world), c.why) << c.path;
}

TEST_F(ObjectPathTest, ObjectsBeingDestroyedNoLongerMatch) {
    // Destruction waits for the end of the frame; in between the object is gone for scripts.
    struct Destroyer : Component {
        void Update() override {
            // Find returns the first of the two rows, row0, so row1 and its item j0 are what
            // remains.
            if (auto* row = Engine::Current().FindRoot("Canvas")->transform()->Find("Row"))
                SceneObject::Destroy(row->sceneObject());
            std::vector<SceneObject*> during =
                ObjectPath::Parse("Level/Canvas/Row")->Resolve(Engine::Current());
            matchesDuringFrame = static_cast<int>(during.size());
            // Without this, another step would destroy the second row as well.
            SetEnabled(false);
        }
        // Starts at -1 so that an Update that never ran is not mistaken for a result of zero
        // matches.
        int matchesDuringFrame = -1;
    };
    auto* destroyer = SceneObject::Create("Destroyer")->AddComponent<Destroyer>();
    world.Step(1.0f / 60);
    EXPECT_EQ(destroyer->matchesDuringFrame, 1);
    EXPECT_EQ(Ids("Level/Canvas/Row/Item"), std::vector<std::string>{"j0"});
}

}  // namespace
