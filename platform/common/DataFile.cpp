#include "platform/common/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace platform {

std::string DataFile::Path(std::string_view name) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

std::optional<nlohmann::ordered_json> DataFile::ReadObject(std::string_view name) {
    const std::string path = Path(name);
    std::ifstream in(path);
    if (!in) {
        engine::Log::Debug("No '{}': the built-in behaviour applies", path);
        return std::nullopt;
    }
    auto json = nlohmann::ordered_json::parse(in, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("'{}' is not a JSON object; it is ignored", path);
        return std::nullopt;
    }
    return json;
}

}  // namespace platform
