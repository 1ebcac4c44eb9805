/*
 * Reads element names and the authored icon table from JSON into entries that carry either art or
 * the reason for having none. ReadIconTable drops entries with a bad or repeated id, parses the
 * sequences through ReadSequence and ParseSequence and the tint through ParseHexColor, then
 * appends the named elements the table did not mention. SequenceText and ArtKey go the other way,
 * from parsed art to text that can be compared. The functions share no changing state.
 */
#include "icons/IconTable.h"

#include <cctype>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "common/JsonFile.h"
#include "common/ToolLog.h"

namespace icons {
namespace {

// Mid-tone colours that carry white type.
constexpr Rgb kPalette[] = {
    {0.36f, 0.55f, 0.94f}, {0.93f, 0.45f, 0.36f}, {0.30f, 0.69f, 0.47f}, {0.62f, 0.44f, 0.86f},
    {0.90f, 0.62f, 0.20f}, {0.20f, 0.64f, 0.72f}, {0.85f, 0.38f, 0.62f}, {0.55f, 0.47f, 0.36f},
    {0.42f, 0.50f, 0.60f}, {0.60f, 0.70f, 0.25f},
};

// Joiners and variation selectors count too: "1F9D1 200D 1F680" uses three of the eight.
constexpr size_t kMaxSequence = 8;

// Reads one sequence field; false (with the reason) when it is present but unusable.
bool ReadSequence(const nlohmann::json& entry, const char* key, std::u32string& out, std::string& why) {
    // An absent field is a success and leaves `out` untouched, which is how an entry without a
    // corner stays valid.
    if (!entry.contains(key)) return true;
    auto text = tools::StringField(entry, key);
    auto sequence = text ? ParseSequence(*text) : std::nullopt;
    if (!sequence) {
        why = fmt::format("\"{}\" is not up to {} code points in hex", key, kMaxSequence);
        return false;
    }
    out = *sequence;
    return true;
}

}  // namespace

bool IsVariationSelector(char32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E;
}

std::optional<std::u32string> ParseSequence(const std::string& text) {
    std::stringstream in(text);
    std::string part;
    std::u32string result;
    while (in >> part) {
        for (const char* prefix : {"U+", "u+", "0x", "0X"})
            if (part.rfind(prefix, 0) == 0) part = part.substr(2);
        // A bare "U+" is empty by now and would make std::stoul throw; six digits at most keep the
        // value within 32 bits.
        if (part.empty() || part.size() > 6) return std::nullopt;
        for (char c : part)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        auto cp = char32_t(std::stoul(part, nullptr, 16));
        // Surrogates and values past 0x10FFFF are not characters and have no valid UTF-8 form.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
        result += cp;
    }
    // A variation selector modifies the code point before it, so it cannot come first.
    if (result.empty() || result.size() > kMaxSequence || IsVariationSelector(result[0])) return std::nullopt;
    return result;
}

std::string SequenceText(const std::u32string& sequence) {
    std::string text;
    // "1F525 FE0F" and "1F525" both give "1F525", so the two spellings compare as equal.
    for (char32_t cp : sequence)
        if (!IsVariationSelector(cp)) text += fmt::format("{}{:X}", text.empty() ? "" : " ", uint32_t(cp));
    return text;
}

// A bear with a snowflake and a tint gives "1F43B + 2744 #5B8DEF". Adding 0.5 rounds each channel,
// so a parsed byte comes back unchanged even if the float falls just short of it.
std::string ArtKey(const IconArt& art) {
    std::string key = SequenceText(art.emoji);
    if (!art.corner.empty()) key += " + " + SequenceText(art.corner);
    if (art.tint)
        key += fmt::format(" #{:02X}{:02X}{:02X}", int(art.tint->r * 255.0f + 0.5f),
                           int(art.tint->g * 255.0f + 0.5f), int(art.tint->b * 255.0f + 0.5f));
    return key;
}

Badge DerivedBadge(int id, const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    // Every character that is not a letter or digit ends a word: "Oak Tree" and "Oak-Tree" both
    // give "OT", "Water" gives "Wa", and a name with no letters or digits gives "?".
    for (char c : name) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    std::string text;
    if (words.size() >= 2) {
        text = {char(std::toupper(static_cast<unsigned char>(words[0][0]))),
                char(std::toupper(static_cast<unsigned char>(words[1][0])))};
    } else if (words.size() == 1) {
        text = std::string(1, char(std::toupper(static_cast<unsigned char>(words[0][0]))));
        if (words[0].size() > 1) text += char(std::tolower(static_cast<unsigned char>(words[0][1])));
    } else {
        text = "?";
    }
    const size_t palette = std::size(kPalette);
    // Ids 2 and 12 share a colour, as the palette has ten. The sign is dropped first because a
    // negative id cast to size_t would become a huge number.
    return {kPalette[size_t(id < 0 ? -id : id) % palette], text};
}

std::map<int, std::string> ReadElementNames(const nlohmann::json& catalogue) {
    std::map<int, std::string> names;
    // The key is checked before it is indexed, since operator[] on a const json object requires
    // the key to exist. A catalogue of another shape gives an empty map.
    if (!catalogue.is_object() || !catalogue.contains("elementData") || !catalogue["elementData"].is_array())
        return names;
    for (const auto& e : catalogue["elementData"]) {
        auto id = tools::IntField(e, "id");
        auto name = tools::StringField(e, "name");
        // emplace keeps the first name when an id occurs twice.
        if (id && name) names.emplace(*id, *name);
    }
    return names;
}

std::vector<IconEntry> ReadIconTable(const nlohmann::json& table, const std::map<int, std::string>& names,
                                     std::vector<std::string>* problems) {
    auto report = [&](std::string line) {
        if (problems)
            problems->push_back(std::move(line));
        else
            tools::Log("{}", line);
    };
    std::vector<IconEntry> entries;
    std::set<int> seen;
    const bool hasList = table.is_object() && table.contains("icons") && table["icons"].is_array();
    if (!hasList) report("the icon table has no \"icons\" array");
    for (const auto& entry : hasList ? table["icons"] : nlohmann::json::array()) {
        auto id = tools::IntField(entry, "id");
        if (!id || *id <= 0) {
            report("skipping an icon entry without a positive integer \"id\"");
            continue;
        }
        // The id is recorded before the art is read, so a faulty first entry still wins over a
        // good later one, and the element is not reported as missing below.
        if (!seen.insert(*id).second) {
            report(fmt::format("icon {}: listed twice; the first entry is used", *id));
            continue;
        }
        IconArt art;
        std::string why;
        if (!entry.contains("emoji")) {
            // The chain below stops at the first field that fails, so `why` holds one reason; an
            // absent tint ends it with no reason at all.
            why = "has no \"emoji\"";
        } else if (ReadSequence(entry, "emoji", art.emoji, why) &&
                   ReadSequence(entry, "corner", art.corner, why) && entry.contains("tint")) {
            auto text = tools::StringField(entry, "tint");
            art.tint = text ? ParseHexColor(*text) : std::nullopt;
            if (!art.tint) why = "\"tint\" is not a \"#RRGGBB\" colour";
        }
        // When the caller passes a list, this fault is found only in the entry's own `problem`,
        // not in the list.
        if (!why.empty() && !problems) tools::Log("icon {}: {}; drawing a badge", *id, why);
        entries.push_back({*id, why.empty() ? std::optional(art) : std::nullopt, why});
    }

    std::vector<int> missing;
    // The map is ordered, so the added entries follow in ascending id.
    for (const auto& [id, name] : names) {
        if (id <= 0 || seen.count(id)) continue;
        missing.push_back(id);
        entries.push_back({id, std::nullopt, "has no icon entry"});
    }
    if (!missing.empty() && !problems)
        tools::Log("{} element(s) have no icon entry and are drawn as badges: {}", missing.size(),
                   fmt::join(missing, " "));
    return entries;
}

}  // namespace icons
