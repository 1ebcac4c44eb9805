#pragma once
// The command line of a build-time tool: `--name value` pairs only, so that CMake's calls read plainly.

#include <map>
#include <optional>
#include <string>

namespace tools {

class ToolArgs {
  public:
    // False (with one log line) when an argument is not a `--name value` pair.
    bool Parse(int argc, char** argv);
    std::optional<std::string> Get(const std::string& name) const;
    std::string Get(const std::string& name, const std::string& fallback) const;

  private:
    std::map<std::string, std::string> values_;
};

}  // namespace tools
