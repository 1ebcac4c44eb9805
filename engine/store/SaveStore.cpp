/*
 * Holds the whole save in memory as one JSON object: lookups read it, while Put and DeleteKey
 * change it first and then pass all of it to the file. The header's typed templates convert values
 * and rely on Find, Put and the warning helpers here. A key in `warned_` logs no further read
 * warning until it is saved or deleted.
 */
#include "engine/store/SaveStore.h"

#include <cmath>
#include <filesystem>

#include <fmt/ranges.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// `file_` must stay declared before `values_`, because members are built in declaration order and
// the second loads from the first.
SaveStore::SaveStore(std::string path) : file_(std::move(path)), values_(file_.Load()) {}

SaveStore& SaveStore::Main() {
    return Engine::Current().slots().GetOrMake<SaveStore>(
        [] { return std::make_unique<SaveStore>(DefaultPath()); });
}

void SaveStore::SetMain(std::unique_ptr<SaveStore> replacement) {
    Engine::Current().slots().Set(std::move(replacement));
}

std::string SaveStore::DefaultPath() {
    return (std::filesystem::path(Application::persistentDataPath()) / "save.json").string();
}

bool SaveStore::HasKey(const std::string& key) const {
    return Find(key) != nullptr;
}

bool SaveStore::DeleteKey(const std::string& key) {
    warned_.erase(key);
    if (values_.erase(key) == 0) return true;
    return file_.Write(values_);
}

std::vector<std::string> SaveStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (auto it = values_.begin(); it != values_.end(); ++it) keys.push_back(it.key());
    return keys;
}

// The pointer leads into `values_`, so use it before that entry is changed or erased.
const nlohmann::json* SaveStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

void SaveStore::WarnWrongType(const std::string& key) const {
    if (warned_.insert(key).second) {
        Log::Warning("SaveStore: '{}' in {} has the wrong type for this read; using the default", key,
                     path());
    }
}

void SaveStore::DroppedEntries::Add(const nlohmann::json& entry) {
    // Each shown entry is cut short too: one of them may be a long text. ASCII, so any cut is clean.
    constexpr size_t kShownBytes = 40;
    // Counts past the limit on purpose: 7 dropped entries give a count of 7 with 5 texts, and the
    // difference makes WarnDropped add ", ...".
    if (count++ >= kShown) return;
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw in the
    // middle of a warning.
    std::string text = entry.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
    if (text.size() > kShownBytes) text = text.substr(0, kShownBytes) + "...";
    shown.push_back(std::move(text));
}

void SaveStore::WarnDropped(const std::string& key, const DroppedEntries& dropped) const {
    // Shares `warned_` with WarnWrongType, so either warning silences the other for this key.
    if (!warned_.insert(key).second) return;
    Log::Warning("SaveStore: dropped {} entries of '{}' in {} that have the wrong type: {}{}", dropped.count,
                 key, path(), fmt::join(dropped.shown, ", "),
                 dropped.count > dropped.shown.size() ? ", ..." : "");
}

// A refused number leaves the earlier value and the file as they were.
bool SaveStore::Put(const std::string& key, nlohmann::json value) {
    // JSON has no NaN or infinity: the file would hold null and the value would read back as missing.
    if (value.is_number_float() && !std::isfinite(value.get<double>())) {
        Log::Error("SaveStore: not saving '{}': {} is not a finite number", key, value.get<double>());
        return false;
    }
    warned_.erase(key);
    values_[key] = std::move(value);
    return file_.Write(values_);
}

}  // namespace engine
