/*
 * Parses the command line into a name-to-value map that the Get overloads read.
 */
#include "common/ToolArgs.h"

#include "common/ToolLog.h"

namespace tools {

bool ToolArgs::Parse(int argc, char** argv) {
    for (int i = 1; i < argc; i += 2) {
        std::string name = argv[i];
        // Rejects a bare `--` and a last name without a value, which keeps argv[i + 1] in range.
        if (name.rfind("--", 0) != 0 || name.size() < 3 || i + 1 >= argc) {
            Log("expected `--name value` arguments, got '{}'", name);
            return false;
        }
        // A repeated name keeps its last value.
        values_[name.substr(2)] = argv[i + 1];
    }
    return true;
}

std::optional<std::string> ToolArgs::Get(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string ToolArgs::Get(const std::string& name, const std::string& fallback) const {
    return Get(name).value_or(fallback);
}

}  // namespace tools
