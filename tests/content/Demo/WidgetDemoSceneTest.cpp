/*
 * Checks the widget demo scene in two ways. One test renders it and reads colours back at the
 * rectangles the layout computed; the other drives the filter field and the drop-down with
 * injected input and reads the controller, the list and its cells. Both find widgets by their path
 * under the canvas, so a renamed scene object breaks the lookups here. The second test is one
 * sequence: the typed filter stays in force while the order changes, and the field must regain
 * focus before it can be cleared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "content/ContentRegistry.h"
#include "content/Demo/WidgetDemoCell.h"
#include "content/Demo/WidgetDemoController.h"
#include "content/Demo/WidgetDemoStyle.h"
#include "content/Support/SceneShot.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/DropdownItem.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/RecyclingList.h"

using namespace engine;
namespace style = content::WidgetDemoStyle;
using content::WidgetDemoController;

namespace {

class WidgetDemoSceneTest : public SceneShot {
  protected:
    WidgetDemoSceneTest() : SceneShot("WidgetDemo") {}
    // Gives this scene its own default tolerance of 0.04; a call may widen it, as the picture
    // probes do with 0.08.
    static bool Near(Color a, Color b, float tolerance = 0.04f) { return SceneShot::Near(a, b, tolerance); }
    // Null when Rect gives nothing for the path, so a caller that is not sure of the object checks
    // the result first.
    template <typename T>
    T* Get(const std::string& p) {
        RectTransform* rt = Rect(p);
        return rt ? rt->sceneObject()->GetComponent<T>() : nullptr;
    }
    // Declaring Count here hides the base's overloads, hence the qualified call; the tests then
    // only name a rectangle and a colour.
    int Count(RectTransform* rt, Color c) { return SceneShot::Count(rt, c, 0.1f, 0.01f, 0.04f); }
    RecyclingList* List() { return Get<RecyclingList>("Column/ListCard/List"); }
    WidgetDemoController* Controller() {
        return world.FindRoot("Canvas")->GetComponent<WidgetDemoController>();
    }
};

TEST_F(WidgetDemoSceneTest, ScreenshotShowsTheListTheControlsAndTheMaskedPicture) {
    RunAndShoot(30);
    RecyclingList* list = List();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->numberOfCells(), style::kCellCount);
    // The first rows: their shades, their names in light text.
    auto* first = list->GetCellViewAtDataIndex(0);
    auto* second = list->GetCellViewAtDataIndex(1);
    // Both rows need a live view, because the probes below dereference them.
    ASSERT_TRUE(first && second);
    auto* firstRect = first->sceneObject()->transformAs<RectTransform>();
    EXPECT_TRUE(Near(AtFraction(firstRect, 0.5f, 0.1f), style::kCellA));
    EXPECT_TRUE(
        Near(AtFraction(second->sceneObject()->transformAs<RectTransform>(), 0.5f, 0.1f), style::kCellB));
    EXPECT_GT(Count(firstRect->Find("Name")->sceneObject()->transformAs<RectTransform>(), style::kTextLight),
              20);
    // Finds the alphabetically first name by a plain scan of ids 1 to kCellCount, independent of
    // the controller's own sorting. The untouched list must start with that id.
    int firstAtoZ = 1;
    for (int id = 2; id <= style::kCellCount; ++id)
        if (WidgetDemoController::NameOf(id) < WidgetDemoController::NameOf(firstAtoZ)) firstAtoZ = id;
    EXPECT_EQ(static_cast<content::WidgetDemoCell*>(first)->id(), firstAtoZ);

    // The filter field with its placeholder, the drop-down in the accent colour.
    RectTransform* filter = Rect("Column/Filter");
    EXPECT_TRUE(Near(AtFraction(filter, 0.97f, 0.5f), style::kField));
    EXPECT_GT(Count(Rect("Column/Filter/Placeholder"), style::kPlaceholder), 20);
    EXPECT_TRUE(Near(AtFraction(Rect("Column/Order"), 0.1f, 0.5f), style::kAccent));

    // The picture shows through the turned window only: its pale core in the middle, its wedges near
    // the window's corners, and the card just outside the window's edges.
    RectTransform* window = Rect("Column/PictureCard/Window");
    ASSERT_NE(window->localRotation(), 0);
    EXPECT_TRUE(Near(At(window, {0, 0}), Color::Hex(0xfff3e0), 0.08f));
    // The probes use the window's own turned axes. A corner probe lies about 170 units from the
    // centre and must show the picture, while an edge probe only 150 away must show the card, so a
    // round clip could not pass both.
    for (Vec2 corner : {Vec2{120, 120}, Vec2{-120, 120}, Vec2{120, -120}, Vec2{-120, -120}})
        EXPECT_FALSE(Near(At(window, corner), style::kCard, 0.08f)) << corner.x << "," << corner.y;
    for (Vec2 outside : {Vec2{0, 150}, Vec2{0, -150}, Vec2{150, 0}, Vec2{-150, 0}})
        EXPECT_TRUE(Near(At(window, outside), style::kCard)) << outside.x << "," << outside.y;
}

TEST_F(WidgetDemoSceneTest, TypingFiltersTheListAndTheDropDownOrdersIt) {
    HeadlessBackend backend(world, HeadlessDef{.maxFrames = -1});
    backend.StepFrame();
    auto tap = [&](RectTransform* rt) { Tap(backend, rt); };
    tap(Rect("Column/Filter"));
    ASSERT_TRUE(Get<InputField>("Column/Filter")->isFocused());
    // The mixed case is deliberate: it must still match names such as "Amber Lake".
    Input::InjectText("LaKe");
    backend.StepFrame();
    EXPECT_EQ(Controller()->shown().size(), 20u);
    EXPECT_EQ(List()->numberOfCells(), 20);
    EXPECT_EQ(Get<Text>("Column/PictureCard/Count")->text(), WidgetDemoController::CountText(20, 1000));
    // The cell is looked up again after each change, since the list may show a row through another
    // view.
    auto* firstCell = static_cast<content::WidgetDemoCell*>(List()->GetCellViewAtDataIndex(0));
    EXPECT_EQ(WidgetDemoController::NameOf(firstCell->id()), "Amber Lake");

    // Z to A: the last name first.
    auto* order = Get<Dropdown>("Column/Order");
    tap(Rect("Column/Order"));
    ASSERT_TRUE(order->isExpanded());
    // Entry 1 is picked from the open list, so the drop-down's value becomes 1 as well.
    tap(order->items()[1]->sceneObject()->transformAs<RectTransform>());
    EXPECT_EQ(order->value(), 1);
    // The filter is still "LaKe", so this is the last of the 20 matches, not of all the names.
    firstCell = static_cast<content::WidgetDemoCell*>(List()->GetCellViewAtDataIndex(0));
    EXPECT_EQ(WidgetDemoController::NameOf(firstCell->id()), "Tidal Lake");

    // Picking took the focus from the field; focusing it again selects its text, and one Backspace
    // clears it: all 1,000 are back, each name once.
    tap(Rect("Column/Filter"));
    // Press and release each get a frame of their own, so the field sees one complete keystroke.
    Input::InjectKey(KeyCode::Backspace, true);
    backend.StepFrame();
    Input::InjectKey(KeyCode::Backspace, false);
    backend.StepFrame();
    EXPECT_EQ(Get<InputField>("Column/Filter")->text(), "");
    EXPECT_EQ(Controller()->shown().size(), 1000u);
    std::set<std::string> names;
    // The set drops repeats, so its size tells 1,000 different names from 1,000 entries with
    // duplicates.
    for (int id : Controller()->shown()) names.insert(WidgetDemoController::NameOf(id));
    EXPECT_EQ(names.size(), 1000u);
}

}  // namespace
