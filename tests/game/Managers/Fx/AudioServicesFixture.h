#pragma once
// A fresh world for the audio and haptics services: an engine with its audio system, a sound table
// of in-memory clips, and the real save store on a file in a temporary data folder (where the haptics
// play log goes too).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/TestClips.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/store/SaveStore.h"
#include "engine/store/TempFolder.h"

namespace fx_test {

constexpr float kFrame = 1.0f / 60;

class AudioServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.path().string());
        // Long enough that no test reaches the end of a loop, so positions only grow.
        engine::Resources::Put<engine::AudioClip>("Sounds/BGM", audio_test::Ramp("BGM", 10 * 44100));
        for (const char* key : {"CLICK_BUTTON", "sfx_add_sticker", "NewElementSFX"})
            engine::Resources::Put<engine::AudioClip>(std::string("Sounds/") + key,
                                                      audio_test::Constant(key, 4410, 100, 100));
        engine::Resources::SetText("SoundDataSO", R"({"sounds": [
            {"key": "BGM", "clip": "Sounds/BGM"},
            {"key": "CLICK_BUTTON", "clip": "Sounds/CLICK_BUTTON"},
            {"key": "sfx_add_sticker", "clip": "Sounds/sfx_add_sticker"},
            {"key": "NewElementSFX", "clip": "Sounds/NewElementSFX"},
            {"key": "sfx_confetti", "clip": ""}]})");
    }
    void TearDown() override {
        engine::Resources::ClearCache();
        engine::Resources::ClearOverrides();
        engine::Application::SetPersistentDataPath(".");
    }

    // Writes a value the way an earlier run would have left it.
    void SaveBeforeLaunch(const std::string& key, bool value) {
        ASSERT_EQ(engine::Engine::Current().slots().Find<engine::SaveStore>(), nullptr)
            << "this run's save is open already";
        engine::SaveStore(SaveFile()).Save(key, value);
    }
    std::string SaveFile() const { return folder.File("save.json"); }
    // What the file on disk holds now (not the store's memory); nullopt for a missing key.
    std::optional<bool> Saved(const std::string& key) const {
        engine::SaveStore onDisk(SaveFile());
        if (!onDisk.HasKey(key)) return std::nullopt;
        return onDisk.Load<bool>(key, false);
    }

    engine::AudioSource* NewSource(const std::string& name) {
        return engine::SceneObject::Create(name)->AddComponent<engine::AudioSource>();
    }
    // The recorded calls named `name` made on `source`.
    std::vector<engine::AudioEvent> Events(const engine::AudioSource* source, const std::string& name) const {
        std::vector<engine::AudioEvent> out;
        for (const engine::AudioEvent& e : audio().events())
            if (e.sourceId == source->InstanceId() && e.name == name) out.push_back(e);
        return out;
    }
    engine::AudioSystem& audio() const { return engine::Engine::Current().GetSystem<engine::AudioSystem>(); }
    void StepFrames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }

    engine::testing::TempFolder folder;
    engine::Engine world;
    engine::LogCapture log;
};

}  // namespace fx_test
