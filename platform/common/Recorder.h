#pragma once
// What a stand-in SDK saw and did: every call the game made and every callback it delivered, in
// order, appended as JSON Lines to a file in the data folder, the latest of them also kept in memory
// for tests. One sequence number runs across every stand-in, so the order between SDKs can be checked
// too. Safe from any thread. Records made on the main thread also carry the frame and the clocks.
//
// Memory and disk stay bounded over long play: memory keeps the last kKeptRecords records, and the
// file holds this run's records only; the previous run's are moved to `<name>.previous.jsonl` when
// the file is opened, replacing any older run's. Recorders of several stand-ins may share one file
// (both advert networks write `ads.jsonl`): while one has it open, the others append to it.

#include <cstdint>
#include <deque>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

struct Record {
    uint64_t seq = 0;
    std::string op;
    std::string thread;           // "main" or "worker"
    nlohmann::ordered_json data;  // the operation's own fields; lists whose order matters are arrays
};

class Recorder {
  public:
    static constexpr size_t kKeptRecords = 512;

    // Appends to `<data folder>/<fileName>`, opened with the first record; a file that cannot be
    // opened is logged once and the records stay in memory only.
    Recorder(std::string sdk, const std::string& fileName);

    void Add(std::string op, nlohmann::ordered_json data = nlohmann::ordered_json::object());
    // The kept records (the latest kKeptRecords), oldest first; optionally only those of one op.
    std::vector<Record> Records() const;
    std::vector<Record> Records(std::string_view op) const;
    // Every record made, kept or not.
    uint64_t total() const;
    const std::string& path() const { return path_; }
    // Where the previous run's records go: "analytics.jsonl" -> "analytics.previous.jsonl".
    static std::string PreviousRunPath(const std::string& path);

  private:
    struct SharedFile;
    void OpenFile();

    std::string sdk_;
    std::string path_;
    mutable std::mutex mutex_;
    std::deque<Record> records_;
    uint64_t total_ = 0;
    std::shared_ptr<SharedFile> file_;
    bool fileTried_ = false;
};

}  // namespace platform
