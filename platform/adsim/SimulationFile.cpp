/*
 * Reads the shared script file and decides between window and headless defaults. Read checks
 * existence, size and nesting before it parses, and each failure returns a file with an empty root
 * object, so callers need no error path. Windowed is asked afterwards and prefers the file's mode
 * to the engine's state.
 */
#include "platform/adsim/SimulationFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/render/RenderSystem.h"
#include "platform/common/DataFile.h"

namespace platform::adsim {
namespace {

// The deepest nesting of objects and lists, counted before parsing so a hostile file never reaches
// the parser's own recursion.
int NestingDepth(const std::string& text) {
    // Brackets inside strings don't count: {"a": [1, "[["]} gives 2.
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote doesn't end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

SimulationFile SimulationFile::Read(bool reportTopLevel) {
    SimulationFile file;
    const std::string path = DataFile::Path(kFileName);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        engine::Log::Debug("No '{}': the built-in advert simulation applies", path);
        return file;
    }
    auto size = std::filesystem::file_size(path, ec);
    // Checked before the file is read, so an oversized one is not loaded into memory.
    if (ec || size > kMaxBytes) {
        engine::Log::Warning("'{}' is larger than {} bytes; it is ignored", path, kMaxBytes);
        return file;
    }
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (NestingDepth(text) > kMaxDepth) {
        engine::Log::Warning("'{}' is nested deeper than {} levels; it is ignored", path, kMaxDepth);
        return file;
    }
    auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false);
    // Without exceptions a parse error comes back as a discarded value, which must be caught
    // before the root is replaced.
    if (json.is_discarded() || !json.is_object()) {
        engine::Log::Warning("'{}' is not a JSON object; it is ignored", path);
        return file;
    }
    file.root = std::move(json);
    if (file.root.contains("mode")) {
        const auto& mode = file.root["mode"];
        // A mode that is not a string equals neither word and leaves `windowed` unset.
        if (mode == "window" || mode == "headless")
            file.windowed = mode == "window";
        else if (reportTopLevel)
            engine::Log::Warning("{}: 'mode' must be \"window\" or \"headless\"; it is chosen by the backend",
                                 kFileName);
    }
    return file;
}

bool SimulationFile::Windowed() const {
    if (windowed) return *windowed;
    auto* engine = engine::Engine::CurrentOrNull();
    // Off the main thread the render system is not looked up, so the answer there is headless
    // unless the file says otherwise.
    if (!engine || !engine::MainThread::IsMainThread()) return false;
    auto* render = engine->FindSystem<engine::RenderSystem>();
    return render && render->drawsEveryFrame();
}

}  // namespace platform::adsim
