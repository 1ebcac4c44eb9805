#pragma once
// The authored icon table (Icons.json) read into one entry per element id: an emoji code point, a badge,
// or both (the badge then stands in if the font lacks the emoji). Elements the table forgets and
// entries with neither get a badge made from the element's name.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "icons/BadgePainter.h"

namespace icons {

struct IconEntry {
    int id = 0;
    std::optional<uint32_t> emoji;
    std::optional<Badge> badge;
};

// "1F4A7", "U+1F4A7" or "0x1F4A7", with an optional trailing variation selector ("1F4A7 FE0F"); nullopt
// for anything else, including sequences of several code points.
std::optional<uint32_t> ParseCodePoint(const std::string& text);

// Initials of the name (first letters of its first two words, or the first two letters of a single
// word) on a colour picked by the id from a fixed palette.
Badge DerivedBadge(int id, const std::string& name);

// The element names of ElementsSO's "elementData", by id.
std::map<int, std::string> ReadElementNames(const nlohmann::json& catalogue);

// The table's entries in their order, then every named element the table lacks. Faulty entries are
// logged (one line each) and drawn as derived badges; the elements without an entry share one line.
std::vector<IconEntry> ReadIconTable(const nlohmann::json& table, const std::map<int, std::string>& names);

}  // namespace icons
