#pragma once
// What a stand-in SDK saw and did: every call the game made and every callback it delivered, in
// order, kept in memory for tests and appended as JSON Lines to a file in the data folder. One
// sequence number runs across every stand-in, so the order between SDKs can be checked too.
// Safe from any thread. Records made on the main thread also carry the frame and the clocks.

#include <cstdint>
#include <fstream>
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
    // Appends to `<data folder>/<fileName>`, opened with the first record; a file that cannot be
    // opened is logged once and the records stay in memory only.
    Recorder(std::string sdk, const std::string& fileName);

    void Add(std::string op, nlohmann::ordered_json data = nlohmann::ordered_json::object());
    std::vector<Record> Records() const;
    std::vector<Record> Records(std::string_view op) const;
    const std::string& path() const { return path_; }

  private:
    std::string sdk_;
    std::string path_;
    mutable std::mutex mutex_;
    std::vector<Record> records_;
    std::ofstream file_;
    bool fileTried_ = false;
};

}  // namespace platform
