/*
 * Checks which pointer events objects receive, in what order and with what data, for UI elements
 * and for world objects with colliders. The gesture table replays pointer steps over an item
 * inside a panel, and a recorder on one of them writes what it gets to a shared log that is
 * compared as a whole. Other tests read the event data during a drag, change the drag threshold,
 * and check that UI in front of a world object keeps presses from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/ui/events/Collider2D.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// Shared by all recorders, so that the order of events is kept across objects. It outlives a
// single test, so the fixture clears it before each one.
std::vector<std::string> g_log;

// Records every pointer event it receives as "<object>.<event>".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    void OnPointerClick(PointerEventData&) override { Log("Click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Log("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Log("Drag"); }
    void OnEndDrag(PointerEventData&) override { Log("EndDrag"); }
    void OnDrop(PointerEventData&) override { Log("Drop"); }

  private:
    // The prefix is the name of the object holding the recorder, which for a bubbled event is the
    // ancestor and not the element under the pointer.
    void Log(const char* what) { g_log.push_back(name() + "." + what); }
};

struct Step {
    Vec2 offset;  // screen pixels from the screen centre
    bool down;
    // Leaves this step queued without running a frame, so that it and the next step are handled
    // together.
    bool sameFrameAsNext = false;
};

struct SequenceCase {
    const char* name;
    bool recorderOnPanel;  // otherwise on the item
    std::vector<Step> steps;
    std::vector<std::string> log;
};

// A 400-unit panel with a 100-unit item in the middle (200 and 50 pixels at scale 0.5); the drag
// threshold is 10 pixels.
class PointerSequence : public ::testing::TestWithParam<SequenceCase> {
  protected:
    void SetUp() override { g_log.clear(); }
    UiTestScene scene;
};

TEST_P(PointerSequence, DeliversTheEventsOfTheGesture) {
    const SequenceCase& c = GetParam();
    Image* panel = scene.AddImage("Panel", RectDef{.sizeDelta = {400, 400}});
    Image* item = scene.AddImage("Item", RectDef{.sizeDelta = {100, 100}}, panel->transform());
    (c.recorderOnPanel ? panel : item)->sceneObject()->AddComponent<Recorder>();
    // Half of the 540 x 1170 screen, where both the panel and the item are centred.
    const Vec2 centre{270, 585};
    for (const Step& s : c.steps) {
        Input::InjectPointer(centre + s.offset, s.down);
        if (!s.sameFrameAsNext) scene.Frame();
    }
    EXPECT_EQ(g_log, c.log);
}

// The item reaches 25 pixels from the centre and the panel 100. A move of (3, 2) is under 4 pixels
// and stays a click, while 12 passes the threshold and brings BeginDrag and the first Drag in the
// same frame. Released at 20, the pointer is still over the item, which therefore gets its own
// Drop; at 40 it has left, so Exit comes first and there is no Drop. With the recorder on the
// panel, 60 is off the item but still inside the panel, and only 150 brings Exit.
INSTANTIATE_TEST_SUITE_P(
    Gestures, PointerSequence,
    ::testing::Values(
        SequenceCase{"PressSmallMoveReleaseIsAClick",
                     false,
                     {{{0, 0}, false}, {{0, 0}, true}, {{3, 2}, true}, {{3, 2}, false}},
                     {"Item.Enter", "Item.Down", "Item.InitDrag", "Item.Up", "Item.Click"}},
        SequenceCase{"MovePastTheThresholdIsADragAndNoClick",
                     false,
                     {{{0, 0}, false}, {{0, 0}, true}, {{12, 0}, true}, {{20, 0}, true}, {{20, 0}, false}},
                     {"Item.Enter", "Item.Down", "Item.InitDrag", "Item.BeginDrag", "Item.Drag", "Item.Drag",
                      "Item.Up", "Item.Drop", "Item.EndDrag"}},
        SequenceCase{"DragOutOfTheItemEndsWithoutClickOrDrop",
                     false,
                     {{{0, 0}, false}, {{0, 0}, true}, {{40, 0}, true}, {{40, 0}, false}},
                     {"Item.Enter", "Item.Down", "Item.InitDrag", "Item.Exit", "Item.BeginDrag", "Item.Drag",
                      "Item.Up", "Item.EndDrag"}},
        SequenceCase{"EventsBubbleToTheAncestorHandler",
                     true,
                     {{{0, 0}, false}, {{0, 0}, true}, {{0, 0}, false}},
                     {"Panel.Enter", "Panel.Down", "Panel.InitDrag", "Panel.Up", "Panel.Click"}},
        SequenceCase{"MovingWithinTheAncestorKeepsItEntered",
                     true,
                     {{{0, 0}, false}, {{60, 0}, false}, {{150, 0}, false}},
                     {"Panel.Enter", "Panel.Exit"}},
        SequenceCase{"PressAndReleaseWithinOneFrame",
                     false,
                     {{{0, 0}, true, true}, {{0, 0}, false}},
                     {"Item.Enter", "Item.Down", "Item.InitDrag", "Item.Up", "Item.Click"}},
        SequenceCase{"ReleaseFarAwayIsNoClick",
                     false,
                     {{{0, 0}, true}, {{5, 0}, true}, {{200, 0}, true, true}, {{200, 0}, false}},
                     {"Item.Enter", "Item.Down", "Item.InitDrag", "Item.Exit", "Item.BeginDrag", "Item.Drag",
                      "Item.Up", "Item.EndDrag"}}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// Changes the event's delta before the next handler on the same object sees it.
class AxisLock : public Component, public IDragHandler {
  public:
    // The event data comes by reference, so this change reaches the handlers called after it.
    void OnDrag(PointerEventData& e) override { e.delta.y = 0; }
};
class DeltaProbe : public Component, public IDragHandler {
  public:
    std::vector<Vec2> deltas;
    void OnDrag(PointerEventData& e) override { deltas.push_back(e.delta); }
};

TEST(PointerEventDataTest, HandlersSeeDeltaChangesAndThePressPosition) {
    UiTestScene scene;
    Image* item = scene.AddImage("Item", RectDef{.sizeDelta = {400, 400}});
    // The order matters: AxisLock is added before the probe and so handles the drag first. The
    // pointer moves by (20, 15) and the probe sees (20, 0).
    item->sceneObject()->AddComponent<AxisLock>();
    auto* probe = item->sceneObject()->AddComponent<DeltaProbe>();
    scene.PointerFrame({270, 585}, true);
    scene.PointerFrame({290, 600}, true);
    ASSERT_EQ(probe->deltas.size(), 1u);
    EXPECT_EQ(probe->deltas[0], (Vec2{20, 0}));
    // Read while the pointer is still down, since the drag is in progress only until the release.
    // The press position stays at the first point although the pointer has moved on.
    const PointerEventData& data = EventSystem::Get().pointerEventData();
    EXPECT_EQ(data.pressPosition, (Vec2{270, 585}));
    EXPECT_TRUE(data.dragging);
    EXPECT_TRUE(data.pointerDrag.Is(item->sceneObject()));
    EXPECT_TRUE(EventSystem::Get().IsPointerOverUI());
}

TEST(PointerEventDataTest, DragThresholdIsInPixels) {
    UiTestScene scene;
    Image* item = scene.AddImage("Item", RectDef{.sizeDelta = {400, 400}});
    auto* probe = item->sceneObject()->AddComponent<DeltaProbe>();
    EventSystem::Get().SetDragThreshold(30);
    scene.PointerFrame({270, 585}, true);
    // 29 pixels stay below the threshold of 30 and deliver nothing; 31 pixels pass it, and the
    // first drag event arrives in that same frame.
    scene.PointerFrame({270 + 29, 585}, true);
    EXPECT_TRUE(probe->deltas.empty());
    scene.PointerFrame({270 + 31, 585}, true);
    EXPECT_EQ(probe->deltas.size(), 1u);
}

// A world object that counts taps on its collider.
class Tappable : public Component, public IColliderPointerHandler {
  public:
    int downs = 0, ups = 0;
    void OnMouseDown() override { ++downs; }
    void OnMouseUp() override { ++ups; }
};

TEST(ColliderPointerTest, WorldObjectsGetPressAndReleaseUnlessOverUi) {
    UiTestScene scene;
    // World (1, 2) is 54 px right of and 117 px above the screen centre (camera size 5: 117 px per unit).
    auto* obj = SceneObject::Create("Piece");
    obj->transform()->SetPosition({1, 2, 0});
    obj->AddComponent<BoxCollider2D>(Vec2{1, 1});
    auto* tap = obj->AddComponent<Tappable>();
    // The camera supplies the pixel, so the test does not depend on the scale between world and
    // screen.
    Vec2 onPiece = scene.camera->WorldToScreenPoint({1, 2, 0}).xy();
    scene.PointerFrame(onPiece, true);
    EXPECT_EQ(tap->downs, 1);
    // The release goes to the pressed object even when the pointer has left it.
    scene.PointerFrame(onPiece + Vec2{300, 0}, false);
    EXPECT_EQ(tap->ups, 1);
    // A press on empty space must not reach the piece, so its count stays at 1.
    scene.PointerFrame({10, 10}, true);
    scene.PointerFrame({10, 10}, false);
    EXPECT_EQ(tap->downs, 1);

    // With a UI image over the piece the press goes to the UI only.
    scene.AddImage("Cover", RectDef::Stretch());
    scene.PointerFrame(onPiece, true);
    scene.PointerFrame(onPiece, false);
    EXPECT_EQ(tap->downs, 1);
    EXPECT_EQ(tap->ups, 1);
}

TEST(ColliderPointerTest, CircleColliderScalesWithTheObject) {
    UiTestScene scene;
    auto* obj = SceneObject::Create("Ball");
    auto* circle = obj->AddComponent<CircleCollider2D>(0.5f);
    EXPECT_TRUE(circle->OverlapPoint({0.45f, 0}));
    EXPECT_FALSE(circle->OverlapPoint({0.6f, 0}));
    // Only x is scaled, yet the circle grows along y too: its radius becomes 0.5 * 2 = 1, so a
    // point 0.9 above the centre is now inside. It stays a circle and does not become an ellipse.
    obj->transform()->SetLocalScale({2, 1, 1});
    EXPECT_TRUE(circle->OverlapPoint({0, 0.9f}));
}

}  // namespace
