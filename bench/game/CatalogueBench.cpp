// The catalogue's hot paths on a generated 1,000-element catalogue: recipe lookups (every drop on
// the board), loading (launch), and the hidden-element search (hints, missions, the hidden screen)
// with 400 elements discovered, beside the plain pair scan it replaces.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace {

using Tolvarin::Runtime::DataAssets::ElementsSO;
using Tolvarin::Runtime::DataAssets::IdSet;

constexpr int kElements = 1000;

std::string Name(int id) {
    return "Element Number " + std::to_string(id);
}

// Every element after the first five is made from one or two earlier ones, so the whole catalogue
// can be discovered from the starters; about one recipe in eight is shared by two elements.
nlohmann::json GeneratedCatalogue() {
    engine::Rng rng(7);
    std::vector<std::vector<std::vector<std::string>>> recipes(kElements + 1);
    std::vector<std::vector<std::string>> makes(kElements + 1);
    for (int id = 6; id <= kElements; ++id) {
        int count = rng.Range(1, 3);
        for (int r = 0; r < count; ++r) {
            int a = rng.Range(1, id), b = rng.Range(1, id);
            if (rng.Range(0, 8) == 0 && id > 6) {
                // Share a recipe of the element just before.
                recipes[id].push_back(recipes[id - 1].front());
                continue;
            }
            recipes[id].push_back({Name(a), Name(b)});
        }
        for (auto& recipe : recipes[id])
            for (auto& n : recipe) makes[static_cast<size_t>(std::stoi(n.substr(15)))].push_back(Name(id));
    }
    nlohmann::json data = nlohmann::json::array();
    for (int id = 1; id <= kElements; ++id)
        data.push_back({{"id", id},
                        {"name", Name(id)},
                        {"final", makes[id].empty()},
                        {"canBeMadeWith", recipes[id]},
                        {"makes", makes[id]}});
    nlohmann::json ids = nlohmann::json::array();
    for (int id = 1; id <= kElements; ++id) ids.push_back(id);
    return {{"elementData", data}, {"categories", {{{"name", "Everything"}, {"ids", ids}}}}};
}

struct World {
    World() {
        engine::Log::SetConsoleLevel(engine::LogLevel::Warning);
        engine::Application::SetPersistentDataPath(std::filesystem::temp_directory_path().string());
        text = GeneratedCatalogue().dump();
        engine::Resources::SetText("CatalogueBench", text);
        catalogue = ElementsSO::LoadAsset("CatalogueBench");
        engine::Rng rng(11);
        for (int i = 0; i < 4096; ++i)
            pairs.push_back({rng.Range(1, kElements + 1), rng.Range(1, kElements + 1)});
        // 400 of the earliest ids, discovered in a shuffled order after the starters.
        for (int id = 1; id <= 400; ++id) discovered.push_back(id);
        std::shuffle(discovered.begin() + 5, discovered.end(), std::mt19937(3));
        std::stable_sort(discovered.begin() + 5, discovered.end(),
                         [](int a, int b) { return a / 50 < b / 50; });
    }
    std::string text;
    std::unique_ptr<ElementsSO> catalogue;
    std::vector<std::pair<int, int>> pairs;
    std::vector<int> discovered;
};

World& TheWorld() {
    static World world;
    return world;
}

void BM_CanMerge(benchmark::State& state) {
    World& w = TheWorld();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        auto [a, b] = w.pairs[i++ & 4095];
        const IdSet* results = nullptr;
        hits += w.catalogue->CanMerge(results, {a, b});
        benchmark::DoNotOptimize(results);
    }
    state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CanMerge);

void BM_CanMergeKnownRecipe(benchmark::State& state) {
    World& w = TheWorld();
    const auto& recipe = w.catalogue->Elements()[500].canBeMadeWith.front();
    int a = 0, b = 0;
    w.catalogue->TryGetIdWithName(recipe.front(), a);
    w.catalogue->TryGetIdWithName(recipe.back(), b);
    for (auto _ : state) {
        const IdSet* results = nullptr;
        benchmark::DoNotOptimize(w.catalogue->CanMerge(results, {a, b}));
    }
}
BENCHMARK(BM_CanMergeKnownRecipe);

void BM_LoadCatalogue(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        auto catalogue = ElementsSO::LoadAsset("CatalogueBench");
        benchmark::DoNotOptimize(catalogue.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(w.text.size()));
}
BENCHMARK(BM_LoadCatalogue)->Unit(benchmark::kMillisecond);

// The JSON parse alone, the share of loading the catalogue does not control.
void BM_ParseCatalogueText(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(w.text));
}
BENCHMARK(BM_ParseCatalogueText)->Unit(benchmark::kMillisecond);

void BM_GetAllHiddenElement(benchmark::State& state) {
    World& w = TheWorld();
    size_t found = 0;
    for (auto _ : state) {
        auto hidden = w.catalogue->GetHiddenElementsFor(w.discovered);
        found = hidden.size();
        benchmark::DoNotOptimize(hidden.data());
    }
    state.counters["hidden"] = static_cast<double>(found);
}
BENCHMARK(BM_GetAllHiddenElement)->Unit(benchmark::kMicrosecond);

// The scan the search replaces: every ordered pair of discovered ids through CanMerge.
void BM_GetAllHiddenElementPairScan(benchmark::State& state) {
    World& w = TheWorld();
    for (auto _ : state) {
        std::vector<int> reported;
        std::vector<bool> seen(kElements + 1), known(kElements + 1);
        for (int id : w.discovered) known[static_cast<size_t>(id)] = true;
        for (int a : w.discovered)
            for (int b : w.discovered) {
                const IdSet* results = nullptr;
                if (!w.catalogue->CanMerge(results, {a, b})) continue;
                for (int id : *results)
                    if (!known[static_cast<size_t>(id)] && !seen[static_cast<size_t>(id)]) {
                        seen[static_cast<size_t>(id)] = true;
                        reported.push_back(id);
                    }
            }
        benchmark::DoNotOptimize(reported.data());
    }
}
BENCHMARK(BM_GetAllHiddenElementPairScan)->Unit(benchmark::kMillisecond);

}  // namespace
