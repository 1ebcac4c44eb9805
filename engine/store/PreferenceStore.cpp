/*
 * Puts one mutex around a SaveStore: each keyed call takes the lock and forwards to the store,
 * which converts the value and, for a change, writes the file before the lock is released. Main
 * and SetMain work on the instance held in the current Engine's slots.
 */
#include "engine/store/PreferenceStore.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"

namespace engine {

PreferenceStore::PreferenceStore(std::string path) : store_(std::move(path)) {}

PreferenceStore& PreferenceStore::Main() {
    // The slots' lock makes the first use from two threads open the file once.
    return Engine::Current().slots().GetOrMake<PreferenceStore>(
        [] { return std::make_unique<PreferenceStore>(DefaultPath()); });
}

void PreferenceStore::SetMain(std::unique_ptr<PreferenceStore> replacement) {
    Engine::Current().slots().Set(std::move(replacement));
}

std::string PreferenceStore::DefaultPath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    // Reads lock too: besides racing with a writer, a Load of the wrong type adds the key to the
    // store's set of warned keys.
    std::lock_guard lock(mutex_);
    return store_.Load(key, defaultValue);
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return store_.Load(key, defaultValue);
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    return store_.Load(key, defaultValue);
}

// An int saved here also reads through GetFloat (3 gives 3.0), but a value saved by SetFloat reads
// as the default through GetInt.
bool PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    return store_.Save(key, value);
}

// NaN and infinity are refused by the store: the result is false and the earlier value stays.
bool PreferenceStore::SetFloat(const std::string& key, float value) {
    std::lock_guard lock(mutex_);
    return store_.Save(key, value);
}

bool PreferenceStore::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(mutex_);
    return store_.Save(key, value);
}

bool PreferenceStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return store_.HasKey(key);
}

bool PreferenceStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    return store_.DeleteKey(key);
}

}  // namespace engine
