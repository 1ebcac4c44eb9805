/*
 * Loads and rewrites one JSON object file without losing content it cannot use. Load reads the
 * bytes, parses them and checks the shape; a failure at one of these steps goes to MoveAside,
 * which renames the file so the caller can start empty. If the rename fails too, writable_ turns
 * false and Write refuses until a later Load sets it again.
 */
#include "engine/store/StoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"

namespace engine {
namespace {

// Enough distinct names for any number of corrupt files within one second.
constexpr int kMaxAsideNames = 1000;

std::string ErrorText(int err) {
    return std::generic_category().message(err);
}

enum class ReadResult { Read, Missing, Failed };

// Only a read() interrupted by a signal (EINTR) is retried. After Failed, out may hold the bytes
// read so far; err is set for Missing and Failed, not for Read.
ReadResult ReadWhole(const std::string& path, std::string& out, int& err) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        err = errno;
        return err == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            // Saved before close(), which may overwrite errno.
            err = errno;
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Read;
}

// rename() that fails with EEXIST instead of replacing `to`.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // EINVAL is how renameat2 reports a flag the file system does not support. Other errors,
    // EEXIST among them, reach the caller through errno.
    if (errno != EINVAL) return false;
    // The file system cannot do it in one step; nothing else renames in our data folder.
    struct stat st;
    // lstat rather than stat, so a dangling symbolic link also counts as a taken name.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// "2026-12-30T07:14:06Z" -> "20261230T071406"
std::string CompactStamp(DateTime t) {
    std::string stamp;
    for (char c : Clock::ToIso(t)) {
        if (c != '-' && c != ':' && c != 'Z') stamp += c;
    }
    return stamp;
}

}  // namespace

StoreFile::StoreFile(std::string path) : path_(std::move(path)) {}

nlohmann::json StoreFile::Load() {
    writable_ = true;
    AtomicFile::RemoveLeftovers(path_);
    std::string text;
    int err = 0;
    switch (ReadWhole(path_, text, err)) {
        case ReadResult::Missing:
            return nlohmann::json::object();
        case ReadResult::Failed:
            // Renaming needs rights on the folder, not on the file, so a file that cannot be
            // opened can often still be moved.
            MoveAside(ErrorText(err));
            return nlohmann::json::object();
        case ReadResult::Read:
            break;
    }
    JsonText::Fault fault = JsonText::Fault::None;
    auto parsed = JsonText::Parse(text, &fault);
    if (fault != JsonText::Fault::None) {
        MoveAside(JsonText::Describe(fault));
        return nlohmann::json::object();
    }
    // Valid JSON such as [1, 2] or 5 parses without a fault, so the shape needs its own check.
    if (!parsed.is_object()) {
        MoveAside("not a JSON object");
        return nlohmann::json::object();
    }
    return parsed;
}

bool StoreFile::Write(const nlohmann::json& object) {
    if (!writable_) {
        Log::Error("Store: not writing {}: the unreadable file there could not be moved aside", path_);
        return false;
    }
    // Compact, so the file grows with its content and not with its nesting. Invalid UTF-8 in a string
    // becomes U+FFFD rather than an exception.
    std::string text = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    return AtomicFile::Write(path_, text);
}

void StoreFile::MoveAside(std::string_view reason) {
    const std::string base = path_ + ".corrupt-" + CompactStamp(Clock::Now());
    // For data.json the first name is data.json.corrupt-20261230T071406, then the same with -1, up
    // to -999. Only a taken name leads to the next one; another error ends the search.
    for (int n = 0; n < kMaxAsideNames; ++n) {
        const std::string aside = n == 0 ? base : fmt::format("{}-{}", base, n);
        if (RenameNoReplace(path_, aside)) {
            Log::Error("Store: {} could not be used ({}); moved it aside to {}, defaults apply", path_,
                       reason, aside);
            return;
        }
        // Copied at once, because logging may change errno.
        const int err = errno;
        if (err != EEXIST) {
            Log::Error(
                "Store: {} could not be used ({}) nor moved aside ({}); it is kept and will not be written",
                path_, reason, ErrorText(err));
            // Without this the next Write would replace the file that was just kept.
            writable_ = false;
            return;
        }
    }
    Log::Error(
        "Store: {} could not be used ({}) nor moved aside (no free name); it is kept and will not be written",
        path_, reason);
    writable_ = false;
}

}  // namespace engine
