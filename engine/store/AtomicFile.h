#pragma once
// Replaces a whole file so that a reader (or the next run after a crash) sees either the old content
// or the new one, never a mix: the bytes go to a temporary file in the same folder, are flushed and
// synced, and the temporary file is renamed over the target; then the folder is synced so the rename
// itself survives a power cut. Used by the save store and the preference store.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The points of a write at which the stage hook runs, in order.
enum class WriteStage { TempWritten, Flushed, BeforeRename, AfterRename };

class AtomicFile {
  public:
    // Writes `contents` to `path`, creating missing parent folders. On failure logs an error naming
    // the path and the system's reason, leaves the previous file untouched and returns false.
    static bool Write(const std::string& path, std::string_view contents);

    // Removes temporary files that a writer of `path` left behind when it died mid-write. Only for
    // when no other writer of `path` runs (a store opening its file: one process owns it).
    static void RemoveLeftovers(const std::string& path);
    // True for a file name that Write uses for its temporary files of `targetName`.
    static bool IsTemporaryOf(std::string_view fileName, std::string_view targetName);

    // Tests stop a writer at an exact stage with this; an empty hook removes it. The hook runs on
    // the writing thread; installing one is safe while other threads write.
    using StageHook = std::function<void(WriteStage)>;
    static void SetStageHook(StageHook hook);
};

}  // namespace engine
