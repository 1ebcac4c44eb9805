/*
 * Walks one folder, without its subfolders, and deletes the number-named files that the caller no
 * longer lists.
 */
#include "common/StaleFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace tools {

int RemoveStaleFiles(const std::string& folder, const std::string& suffix,
                     const std::set<std::string>& keep) {
    namespace fs = std::filesystem;
    // With an error code, a folder that cannot be opened yields no entries, so the result is 0.
    std::error_code ec;
    int removed = 0;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string name = entry.path().filename().string();
        // The <= demands at least one character before the suffix; all_of would accept an empty
        // stem.
        if (name.size() <= suffix.size() ||
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
        std::string stem = name.substr(0, name.size() - suffix.size());
        if (!std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); })) continue;
        if (keep.count(name)) continue;
        if (fs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

}  // namespace tools
