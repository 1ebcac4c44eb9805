#pragma once
// One-line diagnostics of the build-time tools on stderr, each prefixed with the tool's name so a build
// log shows which step complained. Whole lines are written at once, so worker threads do not interleave.

#include <fmt/core.h>

#include <cstdio>
#include <string>
#include <utility>

namespace tools {

void SetToolName(std::string name);
const std::string& ToolName();

template <typename... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    std::string line = ToolName() + ": " + fmt::format(format, std::forward<Args>(args)...) + "\n";
    std::fputs(line.c_str(), stderr);
}

}  // namespace tools
