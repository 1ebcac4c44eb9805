#pragma once
// Running a build-time tool from a test: an argument vector (no shell), optional environment
// overrides, and the tool's stderr captured. TempFolder is a scratch folder removed with the test.

#include <string>
#include <vector>

namespace tools_test {

struct ToolResult {
    int exitCode = -1;
    std::string errors;  // what the tool wrote to stderr
};

// Runs argv[0] with argv; `environment` entries ("NAME=value") replace or add to the test's own.
ToolResult RunTool(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    // Writes `text` to path()/name and returns the full path.
    std::string Write(const std::string& name, const std::string& text) const;

  private:
    std::string path_;
};

}  // namespace tools_test
