#pragma once
// The stand-ins' settings and simulation files in the data folder
// (engine::Application::persistentDataPath()).

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform {

class DataFile {
  public:
    static std::string Path(std::string_view name);
    // The file's JSON object; nullopt when the file is missing (a debug line) or is not a JSON
    // object (one warning naming the file and the fault).
    static std::optional<nlohmann::ordered_json> ReadObject(std::string_view name);
};

}  // namespace platform
