// The settings popup of the shipped main scene, opened through the real pointer: each switch, the
// theme drop-down and the sort toggles write through their service and announce only a change; the
// next launch on the same data folder shows what was chosen; each opening is paired with one MREC
// undo.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/Scripts/Managers/SortModeManager.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/UI/SettingControllers/SettingToggleController.h"
#include "game/Scripts/Runtime/UI/UIHandlers/SettingUIHandler.h"
#include "game/Scripts/Utils/ServiceContainer/ServiceContainer.h"
#include "game/Support/TempDataFolder.h"
#include "game/VeskoSDK/Ads/Runtime/AdManager.h"

using namespace engine;
using Tolvarin::Core::Enums::SortModeEnum;
using Tolvarin::Manager::SortModeManager;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;
using Tolvarin::Runtime::UI::SettingControllers::SettingToggleController;
using Tolvarin::Runtime::UI::UIHandlers::SettingUIHandler;

namespace {

// A fixed step keeps the number of frames in each wait the same on every run.
constexpr float kFrame = 1.0f / 60;

class SettingsPopupTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so the data folder exists when the first launch
    // opens its save.
    SettingsPopupTest() { Launch(); }

    // A launch of the game on the test's data folder; a second call is the next launch.
    void Launch() {
        // The old engine has to be gone before the cache is cleared and a new one opens the same
        // folder; otherwise the relaunch could show state from memory instead of from the save.
        world.reset();
        Resources::ClearCache();
        world.emplace();
        content::AddResourceRoots();
        content::RegisterScenes(*world);
        world->LoadScene("MainScene");
        Seconds(0.6f);  // the game manager's cover has lifted, the consent answered
    }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame: 0.6 s gives 36 steps, even if the float
        // division lands just below 36 and would be cut to 35.
        for (int i = static_cast<int>(s / kFrame + 0.5f); i > 0; --i) world->Step(kFrame);
    }
    Transform* Find(const std::string& path) { return world->FindRoot("Canvas")->transform()->Find(path); }
    // A path that is not found gives null, which the cast passes on to the assertion. The point is
    // taken once, before the press, so the release lands on the same spot even if the control
    // moves when pressed.
    void Tap(const std::string& path) {
        auto* rt = dynamic_cast<RectTransform*>(Find(path));
        ASSERT_NE(rt, nullptr) << path;
        Vec2 p = RectTransformUtility::ScreenCenter(rt, Camera::main());
        Input::InjectPointer(p, true);
        world->Step(kFrame);
        Input::InjectPointer(p, false);
        world->Step(kFrame);
    }
    // Also used while the popup is closed, as Close reads its active flag after it has gone.
    SettingUIHandler* Popup() {
        return Find("SettingUIHandler")->sceneObject()->GetComponent<SettingUIHandler>();
    }
    // Goes through the real button and then waits half a second, so the controls stand still
    // before a test taps them.
    void Open() {
        Tap("Header/HudButtons/SettingButton");
        Seconds(0.5f);
        ASSERT_TRUE(Popup()->sceneObject()->activeSelf());
    }
    void Close() {
        Tap("SettingUIHandler/Panel/Close");
        Seconds(0.5f);
        ASSERT_FALSE(Popup()->sceneObject()->activeSelf());
    }
    SettingToggleController* Switch(const std::string& row) {
        return Find("SettingUIHandler/Panel/" + row + "/Switch")
            ->sceneObject()
            ->GetComponent<SettingToggleController>();
    }
    Dropdown* Theme() { return Popup()->themeDropdown.Get(); }
    Toggle* Sort(const char* name) {
        return Find(std::string("SettingUIHandler/Panel/Sort/") + name)
            ->sceneObject()
            ->GetComponent<Toggle>();
    }
    // Opens a new store on each call, so the checks see what reached the file and not what the
    // running game holds in memory.
    SaveStore OnDisk() const { return SaveStore((data.path() / "save.json").string()); }

    // Declared before the engine and therefore destroyed after it.
    TempDataFolder data;
    std::optional<Engine> world;
};

TEST_F(SettingsPopupTest, EachChoiceWritesItsServiceAnnouncesOnlyAChangeAndSurvivesARelaunch) {
    Open();
    int themeUpdates = 0, sortUpdates = 0;
    // Both subscriptions belong to the services of this launch and are reset by hand before the
    // next one replaces the engine.
    ScopedSubscription themeHeard =
        ColorModeManagerSO::Instance().OnUpdate.Subscribe([&] { ++themeUpdates; });
    SortModeManager* sort = ServiceContainer::Global().Get<SortModeManager>();
    ScopedSubscription sortHeard = sort->OnSortModeChanged.Subscribe([&](SortModeEnum) { ++sortUpdates; });

    struct Case {
        const char* name;
        std::function<void()> act;
        const char* key;  // null: nothing may be saved
        int saved;        // the value on disk (bools as 0 and 1)
        int themeUpdates, sortUpdates;
    };
    // A missing key reads as -1, a value none of the cases expects, so "never saved" cannot pass
    // for a saved 0.
    const auto savedInt = [&](const char* key) { return OnDisk().Load(key, -1); };
    // A bool has no spare value to stand for a missing key, so HasKey is asked first to give the
    // same -1.
    const auto savedBool = [&](const char* key) {
        return OnDisk().HasKey(key) ? int(OnDisk().Load(key, true)) : -1;
    };
    // The cases run on one popup and build on each other. Each "in use" case must come before the
    // case that really changes the same setting: it proves that nothing was written by the key
    // still being absent. Dark mode and the theme colour are saved under different keys but
    // announce through the same event.
    const Case cases[] = {
        {"music off", [&] { Tap("SettingUIHandler/Panel/Music/Switch"); }, "MusicState_SaveKey", 0, 0, 0},
        {"sound off", [&] { Tap("SettingUIHandler/Panel/Sound/Switch"); }, "SoundState_SaveKey", 0, 0, 0},
        {"vibration off", [&] { Tap("SettingUIHandler/Panel/Vibration/Switch"); }, "VibrationState_SaveKey",
         0, 0, 0},
        {"dark mode on", [&] { Tap("SettingUIHandler/Panel/DarkMode/Switch"); }, "ColorModeSaveKey", 1, 1, 0},
        {"the theme in use", [&] { Theme()->SetValue(0); }, nullptr, 0, 0, 0},
        {"blue", [&] { Theme()->SetValue(2); }, "ThemeColorSaveKey", 2, 1, 0},
        {"the sort order in use", [&] { Tap("SettingUIHandler/Panel/Sort/Discovery"); }, nullptr, 0, 0, 0},
        {"A to Z", [&] { Tap("SettingUIHandler/Panel/Sort/Alphabetically"); }, "Sort_Mode_Save", 1, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both counters keep running over the whole table, so each case is judged by the
        // difference it makes.
        const int themeBefore = themeUpdates, sortBefore = sortUpdates;
        // Despite the names, these are true while the key is absent from the save.
        const bool themeKept = !OnDisk().HasKey("ThemeColorSaveKey"),
                   sortKept = !OnDisk().HasKey("Sort_Mode_Save");
        c.act();
        Seconds(0.4f);
        if (c.key) {
            const std::string key = c.key;
            // The three sound and vibration keys contain "State_SaveKey" and hold bools.
            // ColorModeSaveKey does not contain it, so dark mode is read as an int, with 1 for on.
            const bool isBool = key.find("State_SaveKey") != std::string::npos;
            EXPECT_EQ(isBool ? savedBool(c.key) : savedInt(c.key), c.saved);
        } else {
            EXPECT_EQ(!OnDisk().HasKey("ThemeColorSaveKey"), themeKept);
            EXPECT_EQ(!OnDisk().HasKey("Sort_Mode_Save"), sortKept);
        }
        EXPECT_EQ(themeUpdates - themeBefore, c.themeUpdates);
        EXPECT_EQ(sortUpdates - sortBefore, c.sortUpdates);
    }
    Close();
    // Dropped before Launch destroys the world they listen to; the counts are no longer needed.
    themeHeard.Reset();
    sortHeard.Reset();

    Launch();
    Open();
    // From here on nothing is chosen: the controls must show the saved values just from being
    // opened.
    EXPECT_FALSE(Switch("Music")->Value());
    EXPECT_FALSE(Switch("Sound")->Value());
    EXPECT_FALSE(Switch("Vibration")->Value());
    EXPECT_TRUE(Switch("DarkMode")->Value());
    EXPECT_EQ(Theme()->value(), 2);
    // Ties the saved index 2 to the entry the player sees.
    EXPECT_EQ(Theme()->options().at(2).text, "Blue");
    EXPECT_FALSE(Sort("Discovery")->isOn());
    EXPECT_TRUE(Sort("Alphabetically")->isOn());
    // The fallback is true, so reading false also proves the key is still in the file after the
    // popup has set its switches.
    EXPECT_EQ(OnDisk().Load("MusicState_SaveKey", true), false) << "reading it back wrote the same value";
}

TEST_F(SettingsPopupTest, EveryOpeningIsPairedWithOneMrecUndo) {
    auto* ads = VeskoSDK::Ads::Runtime::AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    // Other parts of the scene may already have entries on the stack, so the test compares with
    // this size and not with zero.
    const size_t before = ads->mrecDataStack().size();
    // The second round would reveal an entry left over from the first, or an undo that works only
    // once.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Open();
        EXPECT_EQ(ads->mrecDataStack().size(), before + 1);
        Close();
        EXPECT_EQ(ads->mrecDataStack().size(), before);
    }
}

}  // namespace
