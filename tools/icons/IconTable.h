#pragma once
// The authored icon table (Icons.json) read into one entry per element id. An entry's art is an emoji
// (one code point, or a sequence such as a joined "person + rocket"), optionally with a small second
// emoji at its corner or recoloured by a tint. Elements the table forgets and entries whose art cannot
// be read have no art: the painter then draws a badge of the element's initials.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "icons/BadgePainter.h"
#include "icons/Color.h"

namespace icons {

struct IconArt {
    std::u32string emoji;     // the main picture
    std::u32string corner;    // empty, or a small picture at the main one's bottom-right corner
    std::optional<Rgb> tint;  // recolours the main picture in this colour's hue
};

struct IconEntry {
    int id = 0;
    std::optional<IconArt> art;
    std::string problem;  // without art: why ("has no icon entry", "\"tint\" is not ...")
};

// Code points in hex separated by spaces ("1F4A7", "U+1F525 FE0F", "1F9D1 200D 1F680"), at most eight;
// nullopt for anything else.
std::optional<std::u32string> ParseSequence(const std::string& text);
// The sequence written back as the table writes it, without variation selectors ("1F9D1 200D 1F680").
std::string SequenceText(const std::u32string& sequence);
// What two entries compare by to tell whether they draw the same picture: the sequences without
// variation selectors, the corner and the tint.
std::string ArtKey(const IconArt& art);
bool IsVariationSelector(char32_t cp);

// Initials of the name (first letters of its first two words, or the first two letters of a single
// word) on a colour picked by the id from a fixed palette.
Badge DerivedBadge(int id, const std::string& name);

// The element names of ElementsSO's "elementData", by id.
std::map<int, std::string> ReadElementNames(const nlohmann::json& catalogue);

// The table's entries in their order, then every named element the table lacks. Faulty entries are
// left without art, with their `problem`. With `problems`, the faults of the table itself (no list,
// an entry without an id, an id listed twice) go there and nothing is logged; without it, every fault
// is logged, one line each (the elements without an entry share one line).
std::vector<IconEntry> ReadIconTable(const nlohmann::json& table, const std::map<int, std::string>& names,
                                     std::vector<std::string>* problems = nullptr);

}  // namespace icons
