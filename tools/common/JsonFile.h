#pragma once
// Reading the authored JSON tables the tools work from.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace tools {

// The parsed file, or nullopt after one log line naming the file and the fault.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path);

// Typed fields of an authored object; nullopt when `object` is not an object or the field is missing
// or of another type (nlohmann's own accessors throw on those).
std::optional<std::string> StringField(const nlohmann::json& object, const char* key);
std::optional<double> NumberField(const nlohmann::json& object, const char* key);
std::optional<int> IntField(const nlohmann::json& object, const char* key);

}  // namespace tools
