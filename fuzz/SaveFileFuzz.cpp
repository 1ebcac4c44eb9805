// save.json as the game reads it at start-up: the store opens the file, the catalogue loads the
// discovered list, the managers read their values. Then a discovery writes the file, and a next
// launch must find every key and the same discovered list this run had.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Scripts/Utils/Brasko/UserData.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;

// Some entries leave out the recipe lists, so loading runs both with and without those fields. Id
// 9 is the one unlocked further down, so it has to stay in this table.
constexpr const char* kCatalogue = R"({"elementData": [
  {"id": 1, "name": "Water", "canBeMadeWith": [], "makes": ["Steam"]},
  {"id": 2, "name": "Fire", "canBeMadeWith": [], "makes": ["Steam"]},
  {"id": 3, "name": "Earth"}, {"id": 4, "name": "Air"}, {"id": 14, "name": "Light"},
  {"id": 5, "name": "Steam", "canBeMadeWith": [["Water", "Fire"]]}, {"id": 9, "name": "Cloud"}]})";

}  // namespace

// Runs many times in one process, so what one input leaves behind must not reach the next: the
// file, the main store and the discovered list are set up afresh on each call.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Environment& folder = fuzz::Environment::Get();
    // Parsed once and shared by all inputs; Initialize therefore has to replace the discovered
    // list of the previous input, not add to it.
    static const std::unique_ptr<ElementsSO> catalogue =
        ElementsSO::FromAsset(nlohmann::json::parse(kCatalogue));
    // The file is written before the store is built on its path, so the store meets the raw input
    // just as a launch would.
    const std::string path = folder.Write("save.json", data, size);
    engine::SaveStore::SetMain(std::make_unique<engine::SaveStore>(path));
    engine::SaveStore& save = engine::SaveStore::Main();

    catalogue->Initialize();
    // The results are dropped on purpose: these loads only have to cope with whatever value or
    // type the input holds under each key.
    save.Load<int>("open_game_count", 0);
    save.Load<int>("HintCount", 0);
    save.Load<int>("MissionCountSaveKey", 0);
    // A fixed default, where HintManager uses the current time, keeps a run repeatable from its
    // input alone.
    save.Load<engine::DateTime>("LastGiveHintTime", engine::DateTime{});
    save.Load<bool>("SoundState_SaveKey", true);
    save.Load<std::string>("ThemeColorSaveKey", "");
    save.Load<Brasko::UserData>("SaveUserDataKey", Brasko::UserData{});
    for (const int id : ElementsSO::defaultUnlockId())
        if (std::find(catalogue->UnlockedIds().begin(), catalogue->UnlockedIds().end(), id) ==
            catalogue->UnlockedIds().end())
            fuzz::Fail("a starting element is missing after the load");

    catalogue->UnlockElementById(9);
    // Keys and list are copied after the unlock and before the second Initialize, which reloads
    // the very list being compared. Both comparisons are of vectors, so order counts as well as
    // content.
    const std::vector<std::string> keys = save.Keys();
    const std::vector<int> discovered = catalogue->UnlockedIds();
    // From here on the reference `save` belongs to the replaced store; the check below asks Main()
    // again.
    engine::SaveStore::SetMain(std::make_unique<engine::SaveStore>(path));
    catalogue->Initialize();
    if (engine::SaveStore::Main().Keys() != keys)
        fuzz::Fail("the next launch sees other keys than this run had");
    if (catalogue->UnlockedIds() != discovered) fuzz::Fail("the next launch sees another discovered list");

    // The main store is let go before the folder is cleared, so it does not outlive the file it
    // was built on.
    engine::SaveStore::SetMain(nullptr);
    folder.Clear();
    return 0;
}
