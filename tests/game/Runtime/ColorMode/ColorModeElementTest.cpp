/*
 * Checks the components that colour an image or a text from a theme table. Each looks up the entry
 * for the current theme, takes its light or dark colour and writes it to the graphic on the same
 * object. It does so when enabled and again on each change the colour mode manager announces while
 * it stays enabled. The manager belongs to the fixture's world, so each test begins in Light mode
 * with the Red theme.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeForImage.h"
#include "game/Scripts/Runtime/ColorMode/ColorModeForText.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/DataAssets/ThemeDataSO.h"

namespace {

using namespace progression_test;
using engine::Color;
using Tolvarin::Core::Enums::ColorModeEnum;
using Tolvarin::Core::Enums::ThemeColor;
using Tolvarin::Runtime::ColorMode::ColorModeForImage;
using Tolvarin::Runtime::ColorMode::ColorModeForText;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;
using Tolvarin::Runtime::DataAssets::ThemeDataSO;

// Red and Blue only: a Green theme has no entry.
constexpr const char* kThemes = R"({"tables": [
  {"name": "Panel", "datas": [
    {"themeColor": "Red",  "colorModeSO": {"lightMode": "#FF0000", "darkMode": "#330000"}},
    {"themeColor": "Blue", "colorModeSO": {"lightMode": "#0000FF", "darkMode": "#000033"}},
    {"themeColor": "Blue", "colorModeSO": {"lightMode": "#FFFFFF", "darkMode": "#FFFFFF"}}]}]})";

// This grey appears nowhere in the table, so a widget that still shows it has not been coloured.
const Color kAuthored = Color::Hex(0x808080);

class ColorModeElementTest : public ProgressionTest {
  protected:
    // The base set-up runs first to clear the cache and install the catalogue. The base tear-down
    // clears the overrides, this table among them, so no tear-down is needed here.
    void SetUp() override {
        ProgressionTest::SetUp();
        engine::Resources::SetText("ThemeDataSO", kThemes);
    }
    // Pass false to get a widget that has never been enabled; it keeps its authored colour until
    // its object is activated.
    engine::Image* ThemedImage(bool active = true) {
        engine::ConstructionScope scope;  // the table is set before the applier wakes, as builders do
        auto* object = engine::SceneObject::Create("Image", nullptr, active);
        auto* image = object->AddComponent<engine::Image>(engine::ImageDef{.color = kAuthored});
        object->AddComponent<ColorModeForImage>()->themeDataSO = ThemeDataSO::Load("Panel");
        return image;
    }
    ColorModeManagerSO& modes() { return ColorModeManagerSO::Instance(); }
};

TEST_F(ColorModeElementTest, AnEnabledWidgetTakesItsColourAndFollowsEveryChange) {
    engine::Image* image = ThemedImage();
    EXPECT_EQ(image->color(), Color::Hex(0xFF0000));
    modes().ChangeColorMode(ColorModeEnum::Dark);
    EXPECT_EQ(image->color(), Color::Hex(0x330000));
    // The mode stays Dark across the theme change, so the result is Blue's dark colour. The
    // table's second Blue entry is white, which would show if the last match won.
    modes().ChangeThemeColor(ThemeColor::Blue);
    EXPECT_EQ(image->color(), Color::Hex(0x000033)) << "the first entry of the theme";
}

TEST_F(ColorModeElementTest, AThemeWithoutAnEntryLeavesTheColourAsItIs) {
    // The theme changes before the widget exists, so this covers the colouring on enable; the mode
    // change below covers the announced one.
    modes().ChangeThemeColor(ThemeColor::Green);
    engine::Image* image = ThemedImage();
    EXPECT_EQ(image->color(), kAuthored);
    modes().ChangeColorMode(ColorModeEnum::Dark);
    EXPECT_EQ(image->color(), kAuthored);
}

TEST_F(ColorModeElementTest, ADisabledWidgetCatchesUpWhenEnabledAgain) {
    // Three widgets cover the cases: enabled throughout, disabled after being coloured once, and
    // never enabled before the change.
    engine::Image* shown = ThemedImage();
    engine::Image* hidden = ThemedImage();
    engine::Image* later = ThemedImage(false);
    hidden->sceneObject()->SetActive(false);
    modes().ChangeColorMode(ColorModeEnum::Dark);
    EXPECT_EQ(shown->color(), Color::Hex(0x330000));
    EXPECT_EQ(hidden->color(), Color::Hex(0xFF0000)) << "not listening while disabled";
    EXPECT_EQ(later->color(), kAuthored);
    // No further change is announced from here on, so the dark colour can only come from the
    // enabling itself.
    hidden->sceneObject()->SetActive(true);
    later->sceneObject()->SetActive(true);
    EXPECT_EQ(hidden->color(), Color::Hex(0x330000));
    EXPECT_EQ(later->color(), Color::Hex(0x330000));
}

TEST_F(ColorModeElementTest, TextLabelsAndWidgetsWithoutATableOrGraphic) {
    auto* object = engine::SceneObject::Create("Label");
    auto* label = object->AddComponent<engine::Text>(engine::TextDef{.color = kAuthored});
    {
        // The scope holds back waking until its closing brace, by which time the tables are
        // assigned. The expectations stay outside it because the label has no theme colour before
        // that.
        engine::ConstructionScope scope;
        object->AddComponent<ColorModeForText>()->themeDataSO = ThemeDataSO::Load("Panel");
        // Neither a table nor a graphic: nothing to do, nothing to fail.
        engine::SceneObject::Create("Bare")->AddComponent<ColorModeForImage>();
        // A table name that does not exist is reported once in the log, and the component that
        // gets the result still wakes and follows the mode change below without failing.
        engine::SceneObject::Create("NoTable")->AddComponent<ColorModeForText>()->themeDataSO =
            ThemeDataSO::Load("Missing");
    }
    EXPECT_EQ(label->color(), Color::Hex(0xFF0000));
    modes().ChangeColorMode(ColorModeEnum::Dark);
    EXPECT_EQ(label->color(), Color::Hex(0x330000));
    EXPECT_EQ(log.Count("no theme table 'Missing'"), 1);
}

}  // namespace
