/*
 * Write fills a uniquely named temporary file beside the target, pushes it to disk and swaps it
 * in, reporting each failure through Fail. IsTemporaryOf rebuilds the same name shape from the
 * shared constants, which lets RemoveLeftovers recognise what an interrupted Write left. One
 * process-wide hook, guarded by a mutex, runs between the steps of Write.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTempMarker = ".tmp.";
// mkostemp requires its template to end in six X characters.
constexpr std::string_view kTempPattern = "XXXXXX";

std::mutex g_hookMutex;
AtomicFile::StageHook g_hook;

// Copies the hook under the lock but calls it after the lock is released, so a hook may itself
// call SetStageHook without deadlocking.
void RunHook(WriteStage stage) {
    AtomicFile::StageHook hook;
    {
        std::lock_guard lock(g_hookMutex);
        hook = g_hook;
    }
    if (hook) hook(stage);
}

bool Fail(std::string_view what, const std::string& path, int err) {
    Log::Error("AtomicFile: cannot {} {}: {}", what, path, std::generic_category().message(err));
    return false;
}

fs::path FolderOf(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    // A bare name such as "prefs.json" has an empty parent, which could not be opened as a folder.
    return folder.empty() ? fs::path(".") : folder;
}

// Makes the folder's entries (a rename) durable, not just the file's bytes.
bool SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail("open the folder", folder.string(), errno);
    bool ok = ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno.
    int err = errno;
    ::close(fd);
    return ok || Fail("sync the folder", folder.string(), err);
}

}  // namespace

bool AtomicFile::Write(const std::string& path, std::string_view contents) {
    const fs::path folder = FolderOf(path);
    std::error_code ignored;
    fs::create_directories(folder, ignored);  // a failure shows up below, with the system's reason

    std::string temp = path + std::string(kTempMarker) + std::string(kTempPattern);
    // Replaces the X characters inside `temp`, so from here on `temp` holds the real name for the
    // unlink and the rename.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return Fail("create a temporary file for", path, errno);
    std::FILE* file = ::fdopen(fd, "w");
    if (!file) {
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail("open a temporary file for", path, err);
    }
    // `file` is null once fclose has run, so the stream is not closed twice.
    auto abandon = [&](std::string_view what, int err) {
        if (file) std::fclose(file);
        ::unlink(temp.c_str());
        return Fail(what, path, err);
    };

    if (std::fwrite(contents.data(), 1, contents.size(), file) != contents.size())
        return abandon("write", errno);
    RunHook(WriteStage::TempWritten);
    // fflush hands stdio's buffer to the kernel and fsync sends it on to the disk; fsync alone
    // would miss bytes still in the buffer.
    if (std::fflush(file) != 0) return abandon("flush", errno);
    if (::fsync(::fileno(file)) != 0) return abandon("sync", errno);
    RunHook(WriteStage::Flushed);
    int closed = std::fclose(file);
    // fclose gives up the stream even when it fails, so the pointer is cleared before the result
    // is checked.
    file = nullptr;
    if (closed != 0) return abandon("close", errno);
    RunHook(WriteStage::BeforeRename);
    if (std::rename(temp.c_str(), path.c_str()) != 0) return abandon("replace", errno);
    RunHook(WriteStage::AfterRename);
    return SyncFolder(folder);
}

bool AtomicFile::IsTemporaryOf(std::string_view fileName, std::string_view targetName) {
    // For "prefs.json" a match has 10 + 5 + 6 = 21 characters, as in "prefs.json.tmp.a1B2c3"; the
    // last six may be anything.
    return fileName.size() == targetName.size() + kTempMarker.size() + kTempPattern.size() &&
           fileName.starts_with(targetName) &&
           fileName.substr(targetName.size(), kTempMarker.size()) == kTempMarker;
}

void AtomicFile::RemoveLeftovers(const std::string& path) {
    const std::string targetName = fs::path(path).filename().string();
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(path), ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path& leftover = it->path();
        if (!IsTemporaryOf(leftover.filename().string(), targetName)) continue;
        // Kept apart from `ec`, so one file that cannot be removed does not end the scan.
        std::error_code removeError;
        if (fs::remove(leftover, removeError)) {
            Log::Info("AtomicFile: removed {}, left by an interrupted write", leftover.string());
        }
    }
}

void AtomicFile::SetStageHook(StageHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

}  // namespace engine
