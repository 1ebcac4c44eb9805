#pragma once
// Reads the entries of one object of the simulation file into settings that already hold their
// defaults. An entry of the wrong kind is logged once (naming its full path, e.g.
// "mediation.rewarded.fill_rate") and its default kept; Finish warns about every entry nobody asked
// for, so a typo never passes silently. Lists are bounded by kMaxListLength.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::adsim {

// Seconds drawn uniformly from [min, max] (min == max: fixed).
struct Latency {
    float min = 0, max = 0;
    bool operator==(const Latency&) const = default;
};

class SimulationReader {
  public:
    SimulationReader(const nlohmann::ordered_json& object, std::string path);

    // A nested object; nullopt (with a warning when present but no object) otherwise.
    std::optional<SimulationReader> Section(const char* key);
    void Seconds(const char* key, float& out);
    // A number of seconds, or a list [min, max] of two.
    void Latency(const char* key, adsim::Latency& out);
    // A fraction from 0 to 1.
    void Rate(const char* key, float& out);
    void Number(const char* key, double& out, double min);
    void Flag(const char* key, bool& out);
    void Text(const char* key, std::string& out);
    void Seed(const char* key, uint64_t& out);
    // One of `names` (written into `out` as the index into `names`).
    void Choice(const char* key, const std::vector<std::string_view>& names, int& out);
    // A list of up to kMaxListLength entries, each read by `item` (false: the whole list is refused).
    // `what` says what an entry must be, for the warning.
    template <typename T>
    void List(const char* key, std::string_view what,
              const std::function<std::optional<T>(const nlohmann::ordered_json&)>& item,
              std::vector<T>& out);
    // Skips an entry that another reader owns.
    void Ignore(const char* key) { Asked(key); }
    void Finish() const;

    static constexpr size_t kMaxListLength = 1000;

  private:
    const nlohmann::ordered_json* Find(const char* key);
    void Asked(const char* key) { asked_.emplace_back(key); }
    void Reject(const char* key, std::string_view why) const;
    std::string PathOf(std::string_view key) const;

    const nlohmann::ordered_json& object_;
    std::string path_;
    std::vector<std::string> asked_;
};

template <typename T>
void SimulationReader::List(const char* key, std::string_view what,
                            const std::function<std::optional<T>(const nlohmann::ordered_json&)>& item,
                            std::vector<T>& out) {
    const auto* v = Find(key);
    if (!v) return;
    if (!v->is_array() || v->size() > kMaxListLength)
        return Reject(
            key, "must be a list of at most " + std::to_string(kMaxListLength) + " " + std::string(what));
    std::vector<T> list;
    for (const auto& entry : *v) {
        auto parsed = item(entry);
        if (!parsed) return Reject(key, "must be a list of " + std::string(what));
        list.push_back(std::move(*parsed));
    }
    out = std::move(list);
}

}  // namespace platform::adsim
