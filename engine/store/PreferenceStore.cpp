#include "engine/store/PreferenceStore.h"

#include <filesystem>

#include "engine/core/Application.h"

namespace engine {
namespace {
std::mutex g_mainMutex;
std::unique_ptr<PreferenceStore> g_main;
}  // namespace

PreferenceStore::PreferenceStore(std::string path) : store_(std::move(path)) {}

PreferenceStore& PreferenceStore::Main() {
    std::lock_guard lock(g_mainMutex);
    if (!g_main) g_main = std::make_unique<PreferenceStore>(DefaultPath());
    return *g_main;
}

void PreferenceStore::ResetMain(std::unique_ptr<PreferenceStore> replacement) {
    std::lock_guard lock(g_mainMutex);
    g_main = std::move(replacement);
}

std::string PreferenceStore::DefaultPath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "prefs.json").string();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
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

bool PreferenceStore::SetInt(const std::string& key, int value) {
    std::lock_guard lock(mutex_);
    return store_.Save(key, value);
}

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
