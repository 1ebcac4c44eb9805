#pragma once
// The JSON object file behind a store. Loading never costs a player their data: a file that cannot be
// read or parsed, that is nested deeper than JsonText allows, or that holds something other than a JSON
// object, is renamed aside (next to it,
// under a new unique name, never over another file) with one logged error, and the store starts
// empty. When it cannot be moved aside, writing is refused, so the file is never replaced.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class StoreFile {
  public:
    explicit StoreFile(std::string path);

    // The file's object; empty when the file is missing or had to be moved aside. Temporary files of
    // a writer that died mid-write are removed first: they are never taken for the file.
    nlohmann::json Load();
    // Replaces the file atomically with `object`. False (logged) when the write fails or is refused.
    bool Write(const nlohmann::json& object);

    bool writable() const { return writable_; }
    const std::string& path() const { return path_; }

  private:
    void MoveAside(std::string_view reason);

    std::string path_;
    bool writable_ = true;
};

}  // namespace engine
