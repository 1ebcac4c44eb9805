#pragma once
// The game's save: typed values (SaveCodec.h lists the types) under string keys in one JSON file in
// the data folder. Every Save writes the whole file at once through AtomicFile, so a crash leaves
// either the old file or the new one. Every Load names its default, which applies when the key is
// missing or its value has the wrong type. Main-thread only; PreferenceStore serves other threads.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/store/SaveCodec.h"
#include "engine/store/StoreFile.h"

namespace engine {

class SaveStore {
  public:
    // Reads the file at `path` at once (StoreFile says what happens to one that cannot be read).
    explicit SaveStore(std::string path);

    // The game's store, `<Application::persistentDataPath()>/save.json`, opened on first use; it belongs
    // to the current Engine's world and closes with it.
    static SaveStore& Main();
    // Installs `replacement` as the current world's main store; without one, the next Main() opens the
    // default file again. References to the previous main store dangle.
    static void SetMain(std::unique_ptr<SaveStore> replacement);
    static std::string DefaultPath();

    // The value under `key`, or `defaultValue` when it is missing or of another type (logged once).
    template <typename T>
    T Load(const std::string& key, const T& defaultValue) const {
        const nlohmann::json* stored = Find(key);
        if (!stored) return defaultValue;
        if (auto value = SaveCodec<T>::Decode(*stored)) return std::move(*value);
        WarnWrongType(key);
        return defaultValue;
    }
    std::string Load(const std::string& key, const char* defaultValue) const {
        return Load<std::string>(key, defaultValue);
    }
    // The list under `key`, keeping every entry that reads as T and dropping only the others (one
    // short warning per key: how many, and the first few); `defaultValue` when the key is missing or
    // holds no list. Load of a std::vector instead refuses the whole list for one bad entry.
    template <typename T>
    std::vector<T> LoadEach(const std::string& key, const std::vector<T>& defaultValue) const {
        const nlohmann::json* stored = Find(key);
        if (!stored) return defaultValue;
        if (!stored->is_array()) {
            WarnWrongType(key);
            return defaultValue;
        }
        std::vector<T> kept;
        kept.reserve(stored->size());
        DroppedEntries dropped;
        for (const nlohmann::json& entry : *stored) {
            if (auto value = SaveCodec<T>::Decode(entry))
                kept.push_back(std::move(*value));
            else
                dropped.Add(entry);
        }
        if (dropped.count > 0) WarnDropped(key, dropped);
        return kept;
    }

    // Sets `key` and writes the file. False (logged) when the file could not be written: the value is
    // still kept here and goes out with the next write that succeeds.
    template <typename T>
    bool Save(const std::string& key, const T& value) {
        return Put(key, SaveCodec<T>::Encode(value));
    }
    bool Save(const std::string& key, const char* value) { return Save<std::string>(key, value); }

    bool HasKey(const std::string& key) const;
    // Removes `key` and writes the file; true when nothing was left to write or the write succeeded.
    bool DeleteKey(const std::string& key);
    // Every key, sorted.
    std::vector<std::string> Keys() const;
    const std::string& path() const { return file_.path(); }

  private:
    // The entries of a list that did not read: their number and the text of the first few.
    struct DroppedEntries {
        static constexpr size_t kShown = 5;
        size_t count = 0;
        std::vector<std::string> shown;
        void Add(const nlohmann::json& entry);
    };

    const nlohmann::json* Find(const std::string& key) const;
    void WarnWrongType(const std::string& key) const;
    void WarnDropped(const std::string& key, const DroppedEntries& dropped) const;
    bool Put(const std::string& key, nlohmann::json value);

    StoreFile file_;
    nlohmann::json values_;
    mutable std::set<std::string> warned_;
};

}  // namespace engine
