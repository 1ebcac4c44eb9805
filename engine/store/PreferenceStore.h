#pragma once
// The small key-value store for settings and flags (ints, floats, strings), in its own file
// (`prefs.json` in the data folder) and written atomically on every change, like the save store.
// Safe to call from any thread: every call holds one lock, the file write included, so the file
// always ends with the latest state.

#include <memory>
#include <mutex>
#include <string>

#include "engine/store/SaveStore.h"

namespace engine {

class PreferenceStore {
  public:
    explicit PreferenceStore(std::string path);

    // The game's preferences, `<Application::persistentDataPath()>/prefs.json`, opened on first use
    // (from any thread while the current Engine lives); they belong to that Engine's world and close
    // with it.
    static PreferenceStore& Main();
    // Installs `replacement` as the current world's main store; without one, the next Main() opens
    // the default file again. Call it while no other thread holds the previous main store.
    static void SetMain(std::unique_ptr<PreferenceStore> replacement);
    static std::string DefaultPath();

    // The value under `key`, or `defaultValue` when it is missing or of another type.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    // Set the value and write the file; false (logged) when the write failed (the value is kept).
    bool SetInt(const std::string& key, int value);
    bool SetFloat(const std::string& key, float value);
    bool SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    bool DeleteKey(const std::string& key);

  private:
    mutable std::mutex mutex_;
    SaveStore store_;
};

}  // namespace engine
