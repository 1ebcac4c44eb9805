#pragma once
// The sound table: which clip plays for each sound key. One instance in the world of the current
// Engine (dropped with it), loaded on first use from the
// data asset "SoundDataSO" ({"sounds": [{"key": "BGM", "clip": "Sounds/BGM"}, ...]}), whose clips
// load through Resources by name. A missing asset is a set-up fault: it is logged as an error and
// the table stays empty, so the game runs silent instead of stopping. Main thread only.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"

namespace Tolvarin::Runtime::SoundSystem {

class SoundDataSO {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    static constexpr const char* kResourceName = "SoundDataSO";

    // Keys in table order, each with its clip (null: none assigned).
    std::vector<std::pair<std::string, Clip>> sounds;

    // The loaded table; loads it on the first call.
    static SoundDataSO& Instance();
    // A table from the asset's JSON. Malformed entries are logged and skipped; for a repeated key
    // the first entry counts.
    static SoundDataSO FromJson(const nlohmann::json& asset);

    // The clip stored under `key`, or null when the key is absent or has no clip.
    Clip GetByName(std::string_view key) const;

    // Editor tools. ScanAllScripts lists the marked sound-key fields in walk order (repeats kept);
    // Refesh rebuilds `sounds` to hold exactly those keys in that order, keeping the clips of keys
    // that stay; LogSource writes one debug line per marked field named `soundKey`.
    static std::vector<std::string> ScanAllScripts();
    void Refesh();
    static void LogSource(std::string_view soundKey);

  private:
    static SoundDataSO Load();
    bool Has(std::string_view key) const;
};

}  // namespace Tolvarin::Runtime::SoundSystem
