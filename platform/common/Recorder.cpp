/*
 * Turns each call to Add into one JSON line on disk and one Record in a bounded queue. The file is
 * opened lazily by the first Add, through a registry that gives recorders with the same path one
 * stream. Locks nest in a fixed order: the recorder's own mutex first, then the registry's or the
 * file's.
 */
#include "platform/common/Recorder.h"

#include <atomic>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "platform/common/DataFile.h"

namespace platform {
namespace {
std::atomic<uint64_t> g_sequence{0};
}  // namespace

// Owned jointly by the recorders writing to one path; the stream closes when the last of them lets
// go.
struct Recorder::SharedFile {
    std::mutex mutex;
    std::ofstream out;
};

Recorder::Recorder(std::string sdk, const std::string& fileName)
    : sdk_(std::move(sdk)), path_(DataFile::Path(fileName)) {}

std::string Recorder::PreviousRunPath(const std::string& path) {
    std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + ".previous" + p.extension().string())).string();
}

void Recorder::OpenFile() {
    fileTried_ = true;
    // The files open now, by path; an entry reads empty once its last recorder is gone.
    static std::mutex registryMutex;
    static std::map<std::string, std::weak_ptr<SharedFile>> registry;
    std::lock_guard registryLock(registryMutex);
    // A live entry means another recorder has already moved the old file aside, so doing it again
    // would rename this run's records away.
    if ((file_ = registry[path_].lock())) return;
    file_ = std::make_shared<SharedFile>();
    registry[path_] = file_;
    std::error_code ec;
    if (std::filesystem::exists(path_, ec)) {
        std::filesystem::rename(path_, PreviousRunPath(path_), ec);
        if (ec)
            engine::Log::Warning("{}: cannot move the previous run's '{}' aside: {}", sdk_, path_,
                                 ec.message());
    }
    file_->out.open(path_, std::ios::app);  // after a failed move, appending loses nothing
    if (!file_->out)
        engine::Log::Warning("{}: cannot open '{}'; calls are recorded in memory only", sdk_, path_);
}

void Recorder::Add(std::string op, nlohmann::ordered_json data) {
    Record record;
    record.op = std::move(op);
    record.data = std::move(data);
    const bool onMain = engine::MainThread::IsMainThread();
    record.thread = onMain ? "main" : "worker";

    nlohmann::ordered_json line;
    std::lock_guard lock(mutex_);
    // The counter is atomic because each recorder locks only its own mutex, while the numbers must
    // be unique across all of them.
    record.seq = ++g_sequence;
    line["seq"] = record.seq;
    line["sdk"] = sdk_;
    line["op"] = record.op;
    line["thread"] = record.thread;
    if (onMain) {  // the clocks belong to the main thread
        line["frame"] = engine::Time::frameCount();
        line["t_real"] = engine::Time::unscaledTimeAsDouble();
        line["t_game"] = engine::Time::timeAsDouble();
        line["time_scale"] = engine::Time::timeScale();
    }
    for (const auto& [key, value] : record.data.items()) line[key] = value;
    if (!fileTried_) OpenFile();
    {
        // file_ is set even when opening failed, so only the stream's state needs testing. The
        // flush hands over each line before Add returns.
        std::lock_guard fileLock(file_->mutex);
        if (file_->out) file_->out << line.dump() << '\n' << std::flush;
    }
    // Dropping the oldest first keeps the size at the limit: the 513th record pushes out the
    // first, while total_ reads 513.
    if (records_.size() == kKeptRecords) records_.pop_front();
    records_.push_back(std::move(record));
    ++total_;
}

std::vector<Record> Recorder::Records() const {
    std::lock_guard lock(mutex_);
    return {records_.begin(), records_.end()};
}

std::vector<Record> Recorder::Records(std::string_view op) const {
    std::lock_guard lock(mutex_);
    std::vector<Record> out;
    for (const auto& r : records_)
        if (r.op == op) out.push_back(r);
    return out;
}

uint64_t Recorder::total() const {
    std::lock_guard lock(mutex_);
    return total_;
}

}  // namespace platform
