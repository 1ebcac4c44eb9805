#include "platform/common/DataFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Application.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform {

std::string DataFile::Path(std::string_view name) {
    return (std::filesystem::path(engine::Application::persistentDataPath()) / name).string();
}

std::optional<nlohmann::ordered_json> DataFile::ReadObject(std::string_view name) {
    const std::string path = Path(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        // A missing file is a normal case, hence a debug line and no warning.
        engine::Log::Debug("No '{}': the built-in behaviour applies", path);
        return std::nullopt;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    engine::JsonText::Fault fault = engine::JsonText::Fault::None;
    auto json = engine::JsonText::Parse<nlohmann::ordered_json>(text, &fault);
    // Checked before the general test so that the warning names the nesting as the cause.
    if (fault == engine::JsonText::Fault::TooDeep) {
        engine::Log::Warning("'{}' is {}; it is ignored", path, engine::JsonText::Describe(fault));
        return std::nullopt;
    }
    // Valid JSON such as [1,2] is refused too, because callers look up keys.
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("'{}' is not a JSON object; it is ignored", path);
        return std::nullopt;
    }
    return json;
}

}  // namespace platform
