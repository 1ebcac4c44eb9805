/*
 * Checks how the colour mode and the theme are read from the save, changed, written back and
 * announced. The setters share one rule, tested from a table of cases: a call with the current
 * value does nothing, and a real change writes its number to the save and raises OnUpdate once.
 * Loading treats the two values separately, and a number that names no known value falls back to
 * the default with a log line.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/Managers/ProgressionFixture.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"

namespace {

using namespace progression_test;
using Tolvarin::Core::Enums::ColorModeEnum;
using Tolvarin::Core::Enums::ThemeColor;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;

class ColorModeManagerSOTest : public ProgressionTest {};

TEST_F(ColorModeManagerSOTest, WithoutASaveTheModeIsLightAndTheThemeRed) {
    EXPECT_EQ(ColorModeManagerSO::Instance().ColorModeEnum(), ColorModeEnum::Light);
    EXPECT_EQ(ColorModeManagerSO::Instance().ThemeColor(), ThemeColor::Red);
    // The defaults exist only in memory: reading both values must not create the save entries.
    EXPECT_TRUE(OnDisk().Keys().empty()) << "reading writes nothing";
}

// One row of the setter table. The change is stored as a function of the manager because the rows
// are built outside the tests, before the fixture has made the world that owns the manager.
struct SetterCase {
    const char* name;
    const char* key;
    std::function<void(ColorModeManagerSO&)> change;
    // The value expected on disk under the key. -1 is also the fallback passed to Load, so it can
    // stand for a missing entry as long as no real mode or theme has that number.
    int savedValue;  // after the change; -1: nothing written
    int events;
};

// Joins the fixture's fresh world with a table row, so each case runs against its own empty save.
class ColorModeSetterTable : public ColorModeManagerSOTest,
                             public ::testing::WithParamInterface<SetterCase> {};

TEST_P(ColorModeSetterTable, OnlyAChangeWritesAndAnnounces) {
    const SetterCase& c = GetParam();
    ColorModeManagerSO& modes = ColorModeManagerSO::Instance();
    int events = 0;
    // Subscribed before the change runs, so the count covers every announcement the row causes.
    engine::ScopedSubscription listening = modes.OnUpdate.Subscribe([&] { ++events; });
    c.change(modes);
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(OnDisk().Load<int>(c.key, -1), c.savedValue);
}

// The names of the rows become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorModeSetterTable,
    ::testing::Values(SetterCase{"SameMode", ColorModeManagerSO::ColorModeSaveKey,
                                 [](ColorModeManagerSO& m) { m.ChangeColorMode(ColorModeEnum::Light); }, -1,
                                 0},
                      SetterCase{"DarkMode", ColorModeManagerSO::ColorModeSaveKey,
                                 [](ColorModeManagerSO& m) { m.ChangeColorMode(ColorModeEnum::Dark); }, 1, 1},
                      SetterCase{"DarkTwice", ColorModeManagerSO::ColorModeSaveKey,
                                 [](ColorModeManagerSO& m) {
                                     m.ChangeColorMode(ColorModeEnum::Dark);
                                     // By now Dark is current, so this call is a repeat: the save
                                     // keeps 1 and the count stays at one event.
                                     m.ChangeColorMode(ColorModeEnum::Dark);
                                 },
                                 1, 1},
                      SetterCase{"SameTheme", ColorModeManagerSO::ThemeColorSaveKey,
                                 [](ColorModeManagerSO& m) { m.ChangeThemeColor(ThemeColor::Red); }, -1, 0},
                      SetterCase{"BlueTheme", ColorModeManagerSO::ThemeColorSaveKey,
                                 [](ColorModeManagerSO& m) { m.ChangeThemeColor(ThemeColor::Blue); }, 2, 1},
                      SetterCase{"GreenThenBack", ColorModeManagerSO::ThemeColorSaveKey,
                                 [](ColorModeManagerSO& m) {
                                     m.ChangeThemeColor(ThemeColor::Green);
                                     // Red is the default but not the current theme here, so going
                                     // back is a real change. It writes 0, where SameTheme leaves
                                     // no entry at all, and brings the count to two events.
                                     m.ChangeThemeColor(ThemeColor::Red);
                                 },
                                 0, 2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(ColorModeManagerSOTest, TheNextRunReadsTheSavedValuesAndRejectsUnknownOnes) {
    // Both entries are written before the manager first opens the save: a valid mode, 1 for Dark,
    // beside a theme number that names nothing.
    SaveBeforeLaunch([](engine::SaveStore& s) {
        s.Save(ColorModeManagerSO::ColorModeSaveKey, 1);
        s.Save(ColorModeManagerSO::ThemeColorSaveKey, 9);
    });
    EXPECT_EQ(ColorModeManagerSO::Instance().ColorModeEnum(), ColorModeEnum::Dark);
    // The bad theme falls back to Red on its own, without dragging the valid Dark mode back to
    // Light.
    EXPECT_EQ(ColorModeManagerSO::Instance().ThemeColor(), ThemeColor::Red);
    EXPECT_EQ(log.Count("unknown value 9 under 'ThemeColorSaveKey'"), 1);
}

}  // namespace
