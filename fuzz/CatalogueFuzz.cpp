// The "ElementsSO" resource, read as the game reads it (Resources, then the catalogue), and the
// catalogue's queries over every id it holds.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

// Registers the input as the resource text, loads the catalogue from it and runs queries whose
// results are discarded, so the test is whether they get through malformed data without crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tolvarin::Runtime::DataAssets::ElementsSO;
    fuzz::Environment::Get();
    // Emptied before the new text is set, so the load below does not depend on what an earlier
    // input left cached.
    engine::Resources::ClearCache();
    engine::Resources::SetText("ElementsSO", std::string(reinterpret_cast<const char*>(data), size));
    const auto catalogue = ElementsSO::LoadAsset();
    const std::vector<int> ids = catalogue->GetAllId();
    catalogue->GetHiddenElementsFor(ids);
    catalogue->SortByAlphabet(ids);
    catalogue->Search(ids, "a");
    catalogue->FiltByCategory(ids, {"Nature", ""});
    std::optional<Tolvarin::Runtime::DataAssets::IdSet> recipe;
    catalogue->CanMergeAnyThing(recipe);
    const size_t probed = std::min<size_t>(ids.size(), 16);
    for (size_t i = 0; i < probed; ++i) {
        catalogue->GetNameById(ids[i]);
        catalogue->GetDescriptionById(ids[i]);
        catalogue->GetCategoryById(ids[i]);
        catalogue->GetMakesListOf(ids[i]);
        catalogue->GetListFilia(ids[i]);
        const Tolvarin::Runtime::DataAssets::IdSet* result = nullptr;
        // Pairs each probed id with its mirror: with 5 probed, index 0 goes with 4, 1 with 3 and 2
        // with itself. With no ids the loop is skipped, so probed - 1 is not evaluated at zero.
        catalogue->CanMerge(result, {ids[i], ids[probed - 1 - i]});
    }
    return 0;
}
