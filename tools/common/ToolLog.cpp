/*
 * Keeps the tool's name, "tool" until set, in a static created on first use.
 */
#include "common/ToolLog.h"

namespace tools {
namespace {
std::string& Name() {
    static std::string name = "tool";
    return name;
}
}  // namespace

void SetToolName(std::string name) {
    Name() = std::move(name);
}
const std::string& ToolName() {
    return Name();
}

}  // namespace tools
