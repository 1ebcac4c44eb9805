/*
 * Checks buttons, toggles, toggle groups and fade groups by clicking them as a user would. The
 * helpers build widgets on the canvas of a UiTestScene, and Tap turns a widget's position into
 * screen pixels and injects a press and a release through the input system. Results are read from
 * event counters, widget state and the tint of the graphics, which is kept apart from their own
 * colour.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestScene.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/FadeGroup.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"

using namespace engine;
using uitest::UiTestScene;

namespace {

class WidgetTest : public ::testing::Test {
  protected:
    // Needs the scene's camera to find the pixel. The press and the release take a frame each, so
    // the input system sees both as separate changes. The pointer stays over the widget
    // afterwards.
    void Tap(RectTransform* rt) {
        Vec2 p = scene.camera->WorldToScreenPoint(rt->position()).xy();
        scene.PointerFrame(p, true);
        scene.PointerFrame(p, false);
    }
    // The image gives the button its area and the graphic that it tints. A null parent places it
    // directly on the canvas.
    Button* AddButton(const char* name, Vec2 position, Transform* parent = nullptr) {
        Image* img =
            scene.AddImage(name, RectDef{.anchoredPosition = position, .sizeDelta = {200, 100}}, parent);
        return img->sceneObject()->AddComponent<Button>();
    }
    // The check mark is a child of the background, inset by 10 on each side. `group` may be null
    // for a toggle that stands alone.
    Toggle* AddToggle(const char* name, Vec2 position, ToggleGroup* group) {
        Image* bg = scene.AddImage(name, RectDef{.anchoredPosition = position, .sizeDelta = {100, 100}});
        Image* check = scene.AddImage("Check", RectDef::Stretch(10, 10, 10, 10), bg->transform());
        return bg->sceneObject()->AddComponent<Toggle>(ToggleDef{.checkGraphic = check, .group = group});
    }
    UiTestScene scene;
};

TEST_F(WidgetTest, ButtonCountsClicksWhileInteractable) {
    Button* button = AddButton("Button", {0, 0});
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });
    auto* rt = button->transform();
    Tap(static_cast<RectTransform*>(rt));
    Tap(static_cast<RectTransform*>(rt));
    EXPECT_EQ(clicks, 2);
    // Clicks are ignored from here on, so the counter must stay at 2.
    button->SetInteractable(false);
    Tap(static_cast<RectTransform*>(rt));
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, FadeGroupThatIsNotInteractableDisablesButtonsBelow) {
    auto* panel = RectTransform::Create("Panel", scene.canvasRect, RectDef::Stretch());
    auto* group = panel->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.interactable = false});
    Button* button = AddButton("Button", {0, 0}, panel);
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });
    Tap(static_cast<RectTransform*>(button->transform()));
    EXPECT_EQ(clicks, 0);
    // The button's own flag was not touched; IsInteractable also takes the groups above it into
    // account.
    EXPECT_FALSE(button->IsInteractable());
    group->SetInteractable(true);
    Tap(static_cast<RectTransform*>(button->transform()));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, ButtonTintsItsGraphicAndKeepsTheGraphicsOwnColour) {
    Button* button = AddButton("Button", {0, 0});
    auto* image = button->GetComponent<Image>();
    image->SetColor(Color::Hex(0x3366ff));
    ColorBlock colors;
    // Without a fade the tint reaches its target at once, so it can be compared exactly after a
    // single frame.
    colors.fadeDuration = 0;
    button->SetColors(colors);
    Vec2 p = scene.camera->WorldToScreenPoint(button->transform()->position()).xy();
    scene.PointerFrame(p, true);
    EXPECT_EQ(image->tint(), colors.pressed);
    EXPECT_EQ(image->color(), Color::Hex(0x3366ff));
    scene.PointerFrame(p, false);
    // The pointer is still over the button after the release, so it returns to the highlighted
    // colour and not the normal one.
    EXPECT_EQ(image->tint(), colors.highlighted);
    button->SetInteractable(false);
    // Read without a frame in between, so the change must be applied within SetInteractable.
    EXPECT_EQ(image->tint(), colors.disabled);
}

TEST_F(WidgetTest, TintFadesOverUnscaledTime) {
    Button* button = AddButton("Button", {0, 0});
    auto* image = button->GetComponent<Image>();
    ColorBlock colors;
    colors.pressed = Color::Black();
    colors.highlighted = Color::White();
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // With game time stopped, any progress of the fade must come from unscaled time.
    Time::SetTimeScale(0);
    Vec2 p = scene.camera->WorldToScreenPoint(button->transform()->position()).xy();
    scene.PointerFrame(p, true);  // the press arrives before Update, which advances the fade by a frame
    // One frame is about a sixth of the 0.1 second fade, so the tint must lie strictly between
    // white and black.
    EXPECT_LT(image->tint().r, 1.0f);
    EXPECT_GT(image->tint().r, 0.0f);
    // Makes 7 frames in all, one more than the fade needs, so the end colour can be compared
    // exactly.
    for (int i = 0; i < 6; ++i) scene.Frame();
    EXPECT_EQ(image->tint(), Color::Black());
    // Restores the time scale, which outlives this test's local state.
    Time::SetTimeScale(1);
}

TEST_F(WidgetTest, ToggleFlipsAndRaisesItsEvent) {
    Toggle* toggle = AddToggle("Toggle", {0, 0}, nullptr);
    std::vector<bool> values;
    auto sub = toggle->onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    // Being off is shown by a fully transparent tint; the check graphic itself is not removed.
    EXPECT_EQ(toggle->checkGraphic()->tint().a, 0);
    Tap(static_cast<RectTransform*>(toggle->transform()));
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->checkGraphic()->tint().a, 1);
    Tap(static_cast<RectTransform*>(toggle->transform()));
    EXPECT_EQ(values, (std::vector<bool>{true, false}));
    // Changes the state silently, so the list still holds just the two values from the taps.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(WidgetTest, ToggleGroupKeepsExactlyOneOn) {
    auto* holder = SceneObject::Create("Group");
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = AddToggle("A", {-200, 0}, group);
    Toggle* b = AddToggle("B", {200, 0}, group);
    Tap(static_cast<RectTransform*>(a->transform()));
    EXPECT_TRUE(a->isOn());
    // Turning B on must also turn A off, which only the shared group can do.
    Tap(static_cast<RectTransform*>(b->transform()));
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    // Clicking the one that is on leaves it on.
    Tap(static_cast<RectTransform*>(b->transform()));
    EXPECT_TRUE(b->isOn());
    // With switching off allowed, the same click that was ignored above now leaves the group with
    // none on.
    group->SetAllowSwitchOff(true);
    Tap(static_cast<RectTransform*>(b->transform()));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, NestedFadeGroupsMultiplyUnlessIgnoringParents) {
    auto* outer = RectTransform::Create("Outer", scene.canvasRect, RectDef::Stretch());
    outer->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0.5f});
    auto* inner = RectTransform::Create("Inner", outer, RectDef::Stretch());
    auto* innerGroup = inner->sceneObject()->AddComponent<FadeGroup>(FadeGroupDef{.alpha = 0.5f});
    // The alphas multiply down the hierarchy: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(inner->sceneObject()), 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    // Ignoring the parents leaves only the inner group's own 0.5, although the outer group is
    // unchanged.
    EXPECT_FLOAT_EQ(FadeGroup::EffectiveAlpha(inner->sceneObject()), 0.5f);
}

}  // namespace
