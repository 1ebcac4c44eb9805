// The game's single instances belong to one engine's world: whatever a run did to them, the next
// engine starts from the save on disk and from nothing else.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"
#include "game/Elements/CatalogueFixture.h"
#include "game/Scripts/Managers/Fx/SoundHandler.h"
#include "game/Scripts/Runtime/DataAssets/ColorModeManagerSO.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"
#include "game/Scripts/Utils/Brasko/GameUtilities.h"
#include "game/Support/RecordingAnalytics.h"
#include "game/Support/TempDataFolder.h"

namespace {

using Tolvarin::Core::Enums::ColorModeEnum;
using Tolvarin::Runtime::DataAssets::ColorModeManagerSO;
using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::SoundSystem::SoundDataSO;

// One engine is changed in many ways, dropped and replaced by a second on the same data folder.
// The checks then separate what was stored on disk from what lived only in the first world.
TEST(OneWorldPerEngineTest, TheNextEngineKeepsOnlyWhatWasSaved) {
    // Declared before the engine, so the folder is destroyed after it and is still there when the
    // last world closes its stores.
    TempDataFolder data;
    engine::Resources::SetText("ElementsSO", kSmallCatalogue);
    engine::Resources::SetText("SoundDataSO", R"({"sounds": [{"key": "BGM", "clip": ""}]})");
    std::optional<engine::Engine> world{std::in_place};
    RecordingAnalytics analytics;
    int colourChanges = 0;
    auto listener = ColorModeManagerSO::Instance().OnUpdate.Subscribe([&] { ++colourChanges; });
    // This change and the unlock below come before the main store is swapped, so they belong to
    // save.json, the file the next engine opens.
    ColorModeManagerSO::Instance().ChangeColorMode(ColorModeEnum::Dark);
    ElementsSO::Instance().UnlockElementById(15);
    // Points the first world at another file. The swap must not carry over: the second engine is
    // expected back on save.json.
    engine::SaveStore::SetMain(
        std::make_unique<engine::SaveStore>((data.path() / "elsewhere.json").string()));
    engine::PreferenceStore::Main().SetInt("launches", 1);
    Brasko::GameUtilities::supportAddress() = "help@example.com";
    // Reads the table while it still has one sound, so the first world holds a loaded copy before
    // the text is replaced.
    ASSERT_EQ(SoundDataSO::Instance().sounds.size(), 1u);
    // The text override lives outside the engine and survives the relaunch. An empty list later
    // therefore proves a new read, since a kept copy would still have one sound.
    engine::Resources::SetText("SoundDataSO", R"({"sounds": []})");

    world.reset();
    world.emplace();
    EXPECT_EQ(VeskoSDK::Ads::Core::FirebaseService::Instance(), nullptr);
    EXPECT_EQ(engine::SaveStore::Main().path(), (data.path() / "save.json").string());
    EXPECT_EQ(ColorModeManagerSO::Instance().ColorModeEnum(), ColorModeEnum::Dark);  // read from the save
    // Light differs from the saved Dark, so this is a real change that would raise the count to 2
    // if the old listener were still attached.
    ColorModeManagerSO::Instance().ChangeColorMode(ColorModeEnum::Light);
    EXPECT_EQ(colourChanges, 1) << "the last run's listener is gone with its world";
    // 15 is the id unlocked in the first run; it comes back beside the other five from the save.
    EXPECT_EQ(ElementsSO::Instance().UnlockedIds(), (std::vector<int>{1, 2, 3, 4, 14, 15}));
    EXPECT_EQ(engine::PreferenceStore::Main().GetInt("launches"), 1);
    EXPECT_EQ(Brasko::GameUtilities::supportAddress(), "");
    EXPECT_TRUE(Tolvarin::Manager::SoundHandler::IsSoundOn());
    EXPECT_TRUE(SoundDataSO::Instance().sounds.empty()) << "the sound table is read again";
    // Overrides are not tied to a world, so without this the small catalogue and the empty sound
    // table would reach later tests in the same process.
    engine::Resources::ClearOverrides();
}

}  // namespace
