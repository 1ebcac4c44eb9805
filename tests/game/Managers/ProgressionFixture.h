#pragma once
// A fresh world for the progression services: a data folder with the real save store, an engine
// stepped in quarter seconds of game time, a frozen wall clock, a small catalogue and the carrier
// the services run their routines on. A "relaunch" drops the engine (and with it the stores and the
// loaded catalogues of its world) and makes a new one on the same data folder, as a second run of the
// app would.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "game/Scripts/Runtime/AsyncProcessor.h"
#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"
#include "game/Support/TempDataFolder.h"

namespace progression_test {

// Five starters; the pairs among them make Steam, Mud, Lava and Dust; Cloud needs Steam first.
inline const char* kCatalogue = R"({
  "elementData": [
    {"id": 1,  "name": "Water",  "canBeMadeWith": [], "makes": ["Steam", "Mud"]},
    {"id": 2,  "name": "Fire",   "canBeMadeWith": [], "makes": ["Steam", "Lava"]},
    {"id": 3,  "name": "Earth",  "canBeMadeWith": [], "makes": ["Mud", "Lava", "Dust"]},
    {"id": 4,  "name": "Air",    "canBeMadeWith": [], "makes": ["Dust", "Cloud"]},
    {"id": 14, "name": "Energy", "canBeMadeWith": [], "makes": []},
    {"id": 5,  "name": "Steam",  "canBeMadeWith": [["Water", "Fire"]], "makes": ["Cloud"]},
    {"id": 6,  "name": "Mud",    "canBeMadeWith": [["Water", "Earth"]], "makes": []},
    {"id": 7,  "name": "Lava",   "canBeMadeWith": [["Fire", "Earth"]], "makes": []},
    {"id": 8,  "name": "Dust",   "canBeMadeWith": [["Earth", "Air"]], "makes": []},
    {"id": 9,  "name": "Cloud",  "canBeMadeWith": [["Steam", "Air"]], "makes": []}
  ],
  "categories": [
    {"name": "Elements", "ids": [1, 2, 3, 4, 14]},
    {"name": "Nature", "ids": [6, 7, 8]},
    {"name": "Sky", "ids": [5, 9]}
  ],
  "filiaDict": [{"group": 1, "ids": [5]}, {"group": 2, "ids": [9, 6]}]
})";

// A fixed instant of the wall clock, the same in every run.
inline const engine::DateTime kNow = engine::Clock::FromIso("2026-03-14T09:26:53Z").value();

class ProgressionTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.25f;

    void SetUp() override {
        engine::Resources::ClearCache();
        engine::Resources::SetText("ElementsSO", kCatalogue);
        engine::Clock::Freeze(kNow);
    }
    void TearDown() override {
        world.reset();
        engine::Resources::ClearCache();
        engine::Resources::ClearOverrides();
        engine::Clock::Reset();
    }

    // What a second launch starts from: a new engine and freshly opened stores on the same folder.
    void Relaunch() {
        world.reset();
        engine::Resources::ClearCache();
        world.emplace();
    }

    // Steps `seconds` of game time (whole quarter seconds).
    void Seconds(double seconds) {
        for (long i = std::lround(seconds / kStep); i > 0; --i) world->Step(kStep);
    }

    // A carrier like the one the registry's set-up makes.
    Tolvarin::Runtime::AsyncProcessor* NewProcessor() {
        return engine::SceneObject::Create("AsyncProcessor")
            ->AddComponent<Tolvarin::Runtime::AsyncProcessor>();
    }

    // The save file as the next launch would read it (not the store's memory).
    engine::SaveStore OnDisk() const { return engine::SaveStore((data.path() / "save.json").string()); }
    void SaveBeforeLaunch(auto&& write) {
        ASSERT_EQ(engine::Engine::Current().slots().Find<engine::SaveStore>(), nullptr)
            << "this run's save is open already";
        engine::SaveStore store((data.path() / "save.json").string());
        write(store);
    }

    TempDataFolder data;
    std::optional<engine::Engine> world{std::in_place};
    engine::LogCapture log;
};

}  // namespace progression_test
