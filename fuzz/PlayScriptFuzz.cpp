// A `--play` script: parsed whole, then each command described as the driver reports it.

#include <cstdint>
#include <string_view>
#include <variant>

#include "FuzzSupport.h"
#include "engine/play/PlayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using engine::PlayScript;
    fuzz::Environment::Get();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto parsed = PlayScript::Parse(text, "fuzz.play");
    if (const auto* error = std::get_if<engine::PlayScriptError>(&parsed)) {
        PlayScript::Describe(*error, "fuzz.play");
        return 0;
    }
    const PlayScript& script = std::get<PlayScript>(parsed);
    for (const auto& command : script.commands()) script.Where(command, "checked");
    return 0;
}
