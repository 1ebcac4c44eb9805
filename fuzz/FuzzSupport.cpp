/*
 * Sets up, once per process, the temporary data folder and the log check that the targets run
 * under. Environment::Get builds both on its first call; a target that reads a file then calls
 * Write before its reader and Clear after it. A failed setup, write or log check ends the process
 * through Fail.
 */
#include "FuzzSupport.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveStore.h"

namespace fuzz {
namespace {

// Above Error: nothing reaches the console, every line still reaches the listener.
constexpr auto kSilent = static_cast<engine::LogLevel>(static_cast<int>(engine::LogLevel::Error) + 1);
// The cut line ends with its length; this much room is left for that note.
constexpr size_t kLongestLine = engine::Log::kMaxLineBytes + 64;

}  // namespace

void Fail(std::string_view why) {
    // A string_view need not end in a zero byte, so its length is passed to bound the print.
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(why.size()), why.data());
    std::abort();
}

Environment& Environment::Get() {
    static Environment folder;
    return folder;
}

Environment::Environment() {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / "elements-fuzz-XXXXXX").string();
    // mkdtemp replaces the X characters inside the buffer itself, so pattern holds the real path
    // only after this call.
    if (!::mkdtemp(pattern.data())) Fail("cannot make the data folder");
    path_ = pattern;
    engine::Application::SetPersistentDataPath(path_);
    engine::SaveStore::SetMain(nullptr);
    engine::PreferenceStore::SetMain(nullptr);
    engine::Log::SetConsoleLevel(kSilent);
    engine::Log::AddListener([](const engine::LogLine& line) {
        if (line.text.size() > kLongestLine) Fail("a log line is longer than the log's cap");
    });
}

// Runs at normal exit; the abort in Fail skips it, so the folder of a failed run stays behind.
Environment::~Environment() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string Environment::Write(std::string_view name, const uint8_t* data, size_t size) const {
    const std::string file = (std::filesystem::path(path_) / name).string();
    // The stream closes when this method returns, which flushes the bytes before the caller's
    // reader opens the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out) Fail("cannot write the input file");
    return file;
}

// Removes the entries but keeps the folder itself, which the next Write needs.
void Environment::Clear() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path_, ec))
        std::filesystem::remove_all(entry.path(), ec);
}

}  // namespace fuzz
