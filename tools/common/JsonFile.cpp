/*
 * Loads a whole JSON file and reads typed fields from parsed objects, turning each failure it
 * checks for into nullopt so that callers need no exception handling.
 */
#include "common/JsonFile.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include "common/ToolLog.h"

namespace tools {

std::optional<nlohmann::json> ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log("cannot read {}", path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, bad input gives a discarded value instead of a throw, hence the test
    // that follows.
    auto json = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) {
        Log("{} is not valid JSON", path);
        return std::nullopt;
    }
    return json;
}

std::optional<std::string> StringField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> NumberField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    // Whole numbers pass as well: 3 is returned as 3.0.
    if (it == object.end() || !it->is_number()) return std::nullopt;
    return it->get<double>();
}

std::optional<int> IntField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    // Read as 64 bits first so the range can be tested before narrowing; 2147483648 gives nullopt
    // instead of wrapping to a negative int.
    auto value = it->get<int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return int(value);
}

}  // namespace tools
