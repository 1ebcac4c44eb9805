/*
 * Turns a JSON list of key and clip pairs into an ordered vector and answers lookups by scanning
 * it. The first Instance() call in an engine runs Load(), which hands the parsed asset to
 * FromJson(); later calls return the same object. Refesh() rebuilds that vector from the marked
 * fields and changes only the table in memory.
 */
#include "game/Scripts/Runtime/SoundSystem/SoundDataSO.h"

#include <algorithm>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Runtime/SoundSystem/SoundKeynameAttribute.h"

namespace Tolvarin::Runtime::SoundSystem {

SoundDataSO& SoundDataSO::Instance() {
    return engine::Engine::Current().slots().GetOrMake<SoundDataSO>(
        [] { return std::make_unique<SoundDataSO>(Load()); });
}

SoundDataSO SoundDataSO::Load() {
    std::optional<nlohmann::json> asset = engine::Resources::LoadJson(kResourceName);
    if (!asset) {
        engine::Log::Error("SoundDataSO: the data asset \"{}\" is missing; no sound will play",
                           kResourceName);
        // The empty table is stored like any other, so the error is logged once per engine and the
        // load is not tried again.
        return {};
    }
    // Clips decode through the audio system's loader; make sure it exists even before the system does.
    engine::AudioClip::RegisterLoader();
    return FromJson(*asset);
}

SoundDataSO SoundDataSO::FromJson(const nlohmann::json& asset) {
    SoundDataSO table;
    // An entry needs a non-empty string key to get in; a missing or unknown clip still leaves an
    // entry, with a null clip.
    auto list = asset.find("sounds");  // end() for anything but an object
    if (list == asset.end() || !list->is_array()) {
        engine::Log::Error("SoundDataSO: the data asset has no \"sounds\" list; no sound will play");
        return table;
    }
    for (const nlohmann::json& entry : *list) {
        auto key = entry.find("key");
        if (key == entry.end() || !key->is_string() || key->get_ref<const std::string&>().empty()) {
            engine::Log::Warning("SoundDataSO: skipping an entry without a key: {}", entry.dump());
            continue;
        }
        const std::string& name = key->get_ref<const std::string&>();
        // Checked before the clip is loaded, so a repeat costs no load. With BGM listed for clips
        // A and B, the table keeps A.
        if (table.Has(name)) {
            engine::Log::Warning("SoundDataSO: the key \"{}\" is listed twice; the first entry counts", name);
            continue;
        }
        Clip clip;
        auto clipName = entry.find("clip");
        if (clipName != entry.end() && clipName->is_string() &&
            !clipName->get_ref<const std::string&>().empty()) {
            const std::string& path = clipName->get_ref<const std::string&>();
            clip = engine::Resources::Load<engine::AudioClip>(path);
            if (!clip) engine::Log::Warning("SoundDataSO: no clip \"{}\" for the key \"{}\"", path, name);
        }
        table.sounds.emplace_back(name, std::move(clip));
    }
    return table;
}

bool SoundDataSO::Has(std::string_view key) const {
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& s) { return s.first == key; });
}

// A null result does not tell an absent key from a key without a clip.
SoundDataSO::Clip SoundDataSO::GetByName(std::string_view key) const {
    for (const auto& [name, clip] : sounds)
        if (name == key) return clip;
    return nullptr;
}

std::vector<std::string> SoundDataSO::ScanAllScripts() {
    std::vector<std::string> keys;
    for (const SoundKeyField& field : SoundKeynameAttribute::Fields()) keys.emplace_back(field.key);
    return keys;
}

// Works on a second table because the old clips must stay readable until the last key is done.
// With A and B in the table and B, C, B marked, the result is B with its clip, then C with null; A
// is dropped.
void SoundDataSO::Refesh() {
    SoundDataSO rebuilt;
    for (std::string& key : ScanAllScripts()) {
        if (rebuilt.Has(key)) continue;
        // Looked up before the key is moved from on the next line.
        Clip kept = GetByName(key);
        rebuilt.sounds.emplace_back(std::move(key), std::move(kept));
    }
    sounds = std::move(rebuilt.sounds);
}

void SoundDataSO::LogSource(std::string_view soundKey) {
    for (const SoundKeyField& field : SoundKeynameAttribute::Fields())
        if (field.key == soundKey)
            engine::Log::Debug("Sound Key \"{}\" founded in class {}.", field.key, field.declaringType);
}

}  // namespace Tolvarin::Runtime::SoundSystem
