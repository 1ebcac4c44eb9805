#pragma once
// A small catalogue and a fresh world for the catalogue tests. The elements cover the recipe cases:
// a recipe shared by two elements (written in both orders), self recipes written once and twice, a
// recipe that needs an undiscovered ingredient, an element with two recipes, a lower-case name.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Support/TempDataFolder.h"

inline const char* kSmallCatalogue = R"({
  "elementData": [
    {"id": 1,  "name": "Water", "final": false, "canBeMadeWith": [], "makes": ["Steam", "Mud", "Sea", "Mist", "Rainbow"]},
    {"id": 2,  "name": "Fire",  "final": false, "canBeMadeWith": [], "makes": ["Steam", "Lava", "Mist"]},
    {"id": 3,  "name": "Earth", "final": false, "canBeMadeWith": [], "makes": ["Mud", "Lava", "Sand"]},
    {"id": 4,  "name": "Air",   "final": false, "canBeMadeWith": [], "makes": ["Cloud"]},
    {"id": 14, "name": "Light", "final": false, "canBeMadeWith": [], "makes": ["Rainbow", "Nowhere"]},
    {"id": 15, "name": "Steam", "final": false, "canBeMadeWith": [["Water", "Fire"]], "makes": ["Cloud"]},
    {"id": 16, "name": "Mud",   "final": false, "canBeMadeWith": [["Earth", "Water"]], "makes": []},
    {"id": 17, "name": "Lava",  "final": true,  "canBeMadeWith": [["Fire", "Earth"]], "makes": []},
    {"id": 18, "name": "Sea",   "final": false, "canBeMadeWith": [["Water", "Water"]], "makes": ["Rainbow"]},
    {"id": 19, "name": "Sand",  "final": false, "canBeMadeWith": [["Earth"]], "makes": []},
    {"id": 20, "name": "Mist",  "final": false, "canBeMadeWith": [["Fire", "Water"]], "makes": []},
    {"id": 21, "name": "Cloud", "final": false, "canBeMadeWith": [["Steam", "Air"]], "makes": []},
    {"id": 22, "name": "Rainbow", "final": true, "canBeMadeWith": [["Light", "Water"], ["Sea", "Light"]], "makes": []},
    {"id": 23, "name": "zinc",  "final": false, "canBeMadeWith": [["Nothing", "Earth"]]}
  ],
  "elementBgDict": [[15, "icon_bg_2"]],
  "descriptionDict": [[15, "Water that got too hot to stay put."], [16, ""]],
  "categories": [
    {"name": "Nature", "ids": [1, 3, 16, 19, 23]},
    {"name": "Liquids", "ids": [1, 15, 18, 20]},
    {"name": "Sky", "ids": [4, 14, 21, 22]}
  ],
  "filiaDict": [{"group": 1, "ids": [15, 16]}, {"group": 2, "ids": [21]}],
  "categoryIconsDict": [["Nature", 3], ["Sky", 14], ["All", 1]]
})";

class CatalogueTest : public ::testing::Test {
  protected:
    using ElementsSO = Tolvarin::Runtime::DataAssets::ElementsSO;

    void SetUp() override {
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kSmallCatalogue);
    }
    void TearDown() override {
        engine::Resources::ClearOverrides();
        engine::Resources::ClearCache();
    }
    // A new run on the same data folder: a new engine, whose world loads the catalogue and the save
    // again.
    void Relaunch() {
        engine.reset();
        engine.emplace();
    }
    ElementsSO& Catalogue() { return ElementsSO::Instance(); }
    std::vector<int> Saved() {
        return engine::SaveStore::Main().Load<std::vector<int>>("UnlockedIdSaveKey", {-1});
    }

    TempDataFolder data;
    std::optional<engine::Engine> engine{std::in_place};
    engine::LogCapture log;
};
