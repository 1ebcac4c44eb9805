#pragma once
// What the fuzz targets share. Each target feeds one input to one reader of outside text, the way the
// game meets that text: a file in the data folder, a resource, a script. The data folder is a fresh
// folder in memory (/dev/shm when there is one), emptied after every input. The log is kept off the
// console (the readers log every bad input) but still checked: a line longer than the log's own cap
// is a finding.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace fuzz {

// The data folder and the checked, quiet log of this process.
class Environment {
  public:
    // Made on first use: the folder is then the data folder and the log is quiet.
    static Environment& Get();
    ~Environment();

    // Writes `name` in the folder with the input's bytes; answers its path.
    std::string Write(std::string_view name, const uint8_t* data, size_t size) const;
    // Removes everything in the folder (the file, its aside copies, temporary files).
    void Clear() const;
    const std::string& path() const { return path_; }

  private:
    Environment();
    // The stores and the catalogue live in the world of one engine; the targets share this one.
    engine::Engine engine_;
    std::string path_;
};

// A failed check of a target's own: prints why and aborts, which libFuzzer reports as a crash.
[[noreturn]] void Fail(std::string_view why);

}  // namespace fuzz
