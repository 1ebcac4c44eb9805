/*
 * Builds a drop-down on a test canvas and drives it with simulated taps and with calls from code,
 * checking its value, its caption, the change events it sends and where its list opens. Make puts
 * the widget together from a box, a caption and an item template, and subscribes a recorder that
 * collects each notified value. Make has to run first in a test, since the other steps use the
 * drop-down it stores. Tap presses and releases at the centre of a rect over two frames, so its
 * target must be in sight and not covered. Rows exist only while the list is open, so they are
 * fetched after it has been opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PointerScript.h"
#include "UiTestScene.h"
#include "engine/core/Template.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/DropdownItem.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

// An option row: a background with a toggle whose check shows on the chosen option, and a label.
Template ItemTemplate() {
    // Builds one row under the given parent and returns its object.
    return Template("Item", [](Transform* parent, const std::string& name) {
        auto* rt = RectTransform::Create(name, parent);
        rt->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0xeeeeee)});
        auto* checkRect = RectTransform::Create("Check", rt, RectDef::At({0, 0.5f}, {40, 40}, {10, 0}));
        auto* check = checkRect->sceneObject()->AddComponent<Image>(ImageDef{.color = Color::Hex(0x2e9e5b)});
        auto* toggle = rt->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = check});
        // The 60 units left free on one side make room for the check mark.
        auto* labelRect = RectTransform::Create("Label", rt, RectDef::Stretch(60, 0, 0, 0));
        // The label takes no raycasts, so a tap on the text goes to the row beneath it.
        auto* label =
            labelRect->sceneObject()->AddComponent<Text>(TextDef{.fontSize = 30, .raycastTarget = false});
        // Added last because it is handed the label and the toggle, which must exist by then.
        rt->sceneObject()->AddComponent<DropdownItem>(label, nullptr, toggle);
        return rt->sceneObject();
    });
}

class DropdownTest : public ::testing::Test {
  protected:
    Dropdown* Make(std::vector<std::string> options, Vec2 position = {0, 300}, int maxVisible = 5) {
        Image* box =
            scene.AddImage("Dropdown", RectDef{.anchoredPosition = position, .sizeDelta = {500, 100}});
        auto* captionRect =
            RectTransform::Create("Caption", box->rectTransform(), RectDef::Stretch(20, 0, 20, 0));
        caption =
            captionRect->sceneObject()->AddComponent<Text>(TextDef{.fontSize = 36, .raycastTarget = false});
        std::vector<DropdownOption> opts;
        for (auto& o : options) opts.push_back({o});
        dropdown = box->sceneObject()->AddComponent<Dropdown>(DropdownDef{.captionText = caption,
                                                                          .itemTemplate = ItemTemplate(),
                                                                          .options = opts,
                                                                          .itemHeight = 80,
                                                                          .maxVisibleItems = maxVisible});
        // Subscribed once the widget is set up, so the recorder holds only changes made by the
        // test.
        sub = dropdown->onValueChanged.Subscribe([this](int v) { values.push_back(v); });
        return dropdown;
    }
    void Tap(RectTransform* rt) {
        Vec2 p = RectTransformUtility::ScreenCenter(rt, scene.camera);
        scene.PointerFrame(p, true);
        scene.PointerFrame(p, false);
    }
    RectTransform* Rect(Component* c) { return c->sceneObject()->transformAs<RectTransform>(); }

    UiTestScene scene;
    Dropdown* dropdown = nullptr;
    Text* caption = nullptr;
    std::vector<int> values;
    // Declared last and therefore destroyed first, before the vector its callback writes to and
    // before the scene.
    ScopedSubscription sub;
};

TEST_F(DropdownTest, PickingAnOptionSetsTheValueAndClosesTheList) {
    Make({"Discovery", "Alphabet", "Category"});
    EXPECT_EQ(caption->text(), "Discovery");
    Tap(Rect(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    auto items = dropdown->items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]->text()->text(), "Alphabet");
    EXPECT_TRUE(items[0]->toggle()->isOn());
    EXPECT_FALSE(items[2]->toggle()->isOn());
    // The list opens below the drop-down.
    EXPECT_LT(Rect(items[0])->position().y, Rect(dropdown)->position().y);
    Tap(Rect(items[2]));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(values, (std::vector<int>{2}));
    EXPECT_EQ(caption->text(), "Category");
    // The look-up follows one more frame, so the list must be gone from the canvas by then, not at
    // the instant it closes.
    scene.Frame();
    EXPECT_EQ(scene.world.FindRoot("Canvas")->transform()->Find("Dropdown List"), nullptr);
}

TEST_F(DropdownTest, PickingTheChosenOptionAgainChangesNothing) {
    Make({"A", "B"});
    Tap(Rect(dropdown));
    // Option 0 is already the value: the tap closes the list but sends no event.
    Tap(Rect(dropdown->items()[0]));
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, AClickOutsideTheListClosesItWithoutAChange) {
    Make({"A", "B", "C"});
    Tap(Rect(dropdown));
    // Pressed and released like Tap, but at a point that lies on neither the box nor the list.
    scene.PointerFrame({20, 20}, true);
    scene.PointerFrame({20, 20}, false);
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(values.empty());
    EXPECT_EQ(dropdown->value(), 0);
}

TEST_F(DropdownTest, TheListTakesClicksOverWhatIsDrawnAfterTheDropDown) {
    Make({"A", "B", "C"});
    Image* cover = scene.AddImage("Cover", RectDef{.sizeDelta = {1000, 2000}}, nullptr, Color::Hex(0x000000));
    (void)cover;
    // Opened from code because the cover lies over the drop-down and would be in the way of a tap.
    // The pick below succeeds only if the open list is above the cover.
    dropdown->Show();
    Tap(Rect(dropdown->items()[1]));
    EXPECT_EQ(values, (std::vector<int>{1}));
}

TEST_F(DropdownTest, SettingTheValueInCode) {
    Make({"A", "B", "C"});
    dropdown->SetValue(1);
    // Sets the value it already has, so it adds no second event.
    dropdown->SetValue(1);
    dropdown->SetValueWithoutNotify(2);
    dropdown->SetValue(9);  // clamped to the last option, already chosen
    EXPECT_EQ(values, (std::vector<int>{1}));
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(caption->text(), "C");
    // The old value 2 has no option in the new list; the value falls back to 0 and the caption
    // follows.
    dropdown->SetOptions({{"only"}});
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(caption->text(), "only");
}

TEST_F(DropdownTest, ALongListScrollsAndOpensAboveNearTheBottom) {
    std::vector<std::string> many;
    for (int i = 0; i < 12; ++i) many.push_back("Option " + std::to_string(i));
    // Twelve rows with four visible, on a box so low that the list has no room beneath it.
    Make(many, {0, -850}, 4);
    // Chosen silently, so the recorder later holds the tapped option alone.
    dropdown->SetValueWithoutNotify(10);
    dropdown->Show();
    auto items = dropdown->items();
    ASSERT_EQ(items.size(), 12u);
    // The panel is three parents above a row.
    RectTransform* panel =
        Rect(items[0])->parent()->parent()->parent()->sceneObject()->transformAs<RectTransform>();
    // 336 in all: the height follows the four visible rows, not the 960 that twelve would need.
    EXPECT_FLOAT_EQ(panel->size().y, 4 * 80 + 2 * 8);
    EXPECT_GT(panel->position().y, Rect(dropdown)->position().y);
    // The chosen option is scrolled into sight, with its neighbours.
    auto* scroll = items[0]->GetComponentInParent<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // Option 10 is the last but one, so the view must have moved into the lower half of the list.
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.5f);
    // Row 9 is next to the chosen one. The tap reaches it only because opening the list has
    // scrolled it into view.
    Tap(Rect(items[9]));
    EXPECT_EQ(values, (std::vector<int>{9}));
}

}  // namespace
