/*
 * Finds content files by name under the roots and turns them into text, JSON or typed assets. A
 * text request checks the in-memory overrides before the disk; a typed one tries the cache, then
 * the loader registered for its type. The mutex is not recursive and is released before files are
 * read or loaders run, so a loader may itself ask for other resources.
 */
#include "engine/core/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct LoaderEntry {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::string&)> load;
};

struct ResourceState {
    std::mutex mutex;
    std::vector<std::string> roots;
    std::map<std::string, std::string, std::less<>> textOverrides;
    std::map<std::type_index, LoaderEntry> loaders;
    // Keyed by type as well as name, so one name can hold an asset of each type.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};

// Built on first use, so loaders can be registered during static initialisation.
ResourceState& S() {
    static ResourceState s;
    return s;
}

bool ValidName(std::string_view name) {
    // Names are relative paths inside the content roots; nothing may climb out of them.
    if (name.empty() || name.front() == '/') return false;
    std::filesystem::path p{std::string(name)};
    // Whole path components are compared, so a..b passes while a/../b fails.
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

void Resources::SetRoots(std::vector<std::string> roots) {
    std::lock_guard lock(S().mutex);
    S().roots = std::move(roots);
    // Cached assets may come from the old roots, so they are dropped; shared pointers already
    // handed out stay valid.
    S().cache.clear();
}

void Resources::AddRoot(std::string root) {
    std::lock_guard lock(S().mutex);
    // Cached assets stay; names missed earlier can now be found, since misses are not cached.
    S().roots.push_back(std::move(root));
}

const std::vector<std::string>& Resources::roots() {
    return S().roots;
}

std::string Resources::FindFile(std::string_view name, std::initializer_list<std::string_view> extensions) {
    if (!ValidName(name)) return {};
    std::vector<std::string> roots;
    {
        std::lock_guard lock(S().mutex);
        roots = S().roots;
    }
    // Roots come before extensions: with a.txt in the first root and a.json in the second,
    // LoadText gets a.txt.
    for (auto& root : roots) {
        for (auto ext : extensions) {
            std::string path = root + "/" + std::string(name) + std::string(ext);
            // With an error code, a failed check counts as not found instead of throwing.
            std::error_code ec;
            if (std::filesystem::is_regular_file(path, ec)) return path;
        }
    }
    return {};
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    {
        std::lock_guard lock(S().mutex);
        auto it = S().textOverrides.find(name);
        if (it != S().textOverrides.end()) return it->second;
    }
    // The empty extension comes last, for names that already carry their own.
    std::string path = FindFile(name, {".json", ".txt", ".csv", ""});
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Resources: cannot read '{}'", path);
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view name) {
    auto text = LoadText(name);
    if (!text) return std::nullopt;
    JsonText::Fault fault = JsonText::Fault::None;
    auto json = JsonText::Parse(*text, &fault);
    if (fault != JsonText::Fault::None) {
        Log::Error("Resources: '{}' is {}", name, JsonText::Describe(fault));
        return std::nullopt;
    }
    return json;
}

void Resources::SetText(std::string name, std::string text) {
    std::lock_guard lock(S().mutex);
    S().textOverrides[std::move(name)] = std::move(text);
}

void Resources::ClearOverrides() {
    std::lock_guard lock(S().mutex);
    S().textOverrides.clear();
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions,
                               ErasedLoader loader) {
    std::lock_guard lock(S().mutex);
    S().loaders[type] = LoaderEntry{std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view name, bool keep) {
    LoaderEntry entry;
    {
        std::lock_guard lock(S().mutex);
        auto cached = S().cache.find({type, std::string(name)});
        if (cached != S().cache.end()) return cached->second;
        auto it = S().loaders.find(type);
        if (it == S().loaders.end()) return nullptr;
        // Copied so that the entry outlives the lock, even if the type is registered again
        // meanwhile.
        entry = it->second;
    }
    std::string path;
    // One extension at a time makes extension order outrank root order: if .png is listed before
    // .jpg, x.png in the second root beats x.jpg in the first.
    for (auto& ext : entry.extensions) {
        path = FindFile(name, {ext});
        if (!path.empty()) break;
    }
    if (path.empty()) return nullptr;
    auto asset = entry.load(path);
    if (!asset) {
        Log::Error("Resources: '{}' could not be loaded", path);
        return nullptr;
    }
    if (!keep) return asset;
    std::lock_guard lock(S().mutex);
    S().cache[{type, std::string(name)}] = asset;
    return asset;
}

void Resources::PutErased(std::type_index type, std::string name, std::shared_ptr<void> asset) {
    std::lock_guard lock(S().mutex);
    S().cache[{type, std::move(name)}] = std::move(asset);
}

void Resources::ClearCache() {
    std::lock_guard lock(S().mutex);
    S().cache.clear();
}

}  // namespace engine
