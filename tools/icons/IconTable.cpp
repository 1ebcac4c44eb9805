#include "icons/IconTable.h"

#include <cctype>
#include <set>
#include <sstream>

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

bool IsVariationSelector(uint32_t cp) {
    return cp == 0xFE0F || cp == 0xFE0E;
}

std::optional<Badge> ParseBadge(const nlohmann::json& badge, int id) {
    auto colorText = tools::StringField(badge, "color");
    auto color = colorText ? ParseHexColor(*colorText) : std::nullopt;
    std::string text = tools::StringField(badge, "text").value_or("");
    if (!color || text.empty() || text.size() > 12) {
        tools::Log("icon {}: a badge needs a \"#RRGGBB\" colour and a short text", id);
        return std::nullopt;
    }
    return Badge{*color, text};
}

}  // namespace

std::optional<uint32_t> ParseCodePoint(const std::string& text) {
    std::stringstream in(text);
    std::string part;
    std::optional<uint32_t> result;
    while (in >> part) {
        for (const char* prefix : {"U+", "u+", "0x", "0X"})
            if (part.rfind(prefix, 0) == 0) part = part.substr(2);
        if (part.empty() || part.size() > 6) return std::nullopt;
        for (char c : part)
            if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        uint32_t cp = uint32_t(std::stoul(part, nullptr, 16));
        if (cp > 0x10FFFF) return std::nullopt;
        if (IsVariationSelector(cp) && result) continue;
        if (result) return std::nullopt;
        result = cp;
    }
    return result;
}

Badge DerivedBadge(int id, const std::string& name) {
    std::vector<std::string> words;
    std::string word;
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
    return {kPalette[size_t(id < 0 ? -id : id) % palette], text};
}

std::map<int, std::string> ReadElementNames(const nlohmann::json& catalogue) {
    std::map<int, std::string> names;
    if (!catalogue.is_object() || !catalogue.contains("elementData") || !catalogue["elementData"].is_array())
        return names;
    for (const auto& e : catalogue["elementData"]) {
        auto id = tools::IntField(e, "id");
        auto name = tools::StringField(e, "name");
        if (id && name) names.emplace(*id, *name);
    }
    return names;
}

std::vector<IconEntry> ReadIconTable(const nlohmann::json& table, const std::map<int, std::string>& names) {
    std::vector<IconEntry> entries;
    std::set<int> seen;
    auto nameOf = [&](int id) {
        auto it = names.find(id);
        return it == names.end() ? std::string() : it->second;
    };
    const bool hasList = table.is_object() && table.contains("icons") && table["icons"].is_array();
    if (!hasList) tools::Log("the icon table has no \"icons\" array");
    for (const auto& entry : hasList ? table["icons"] : nlohmann::json::array()) {
        auto id = tools::IntField(entry, "id");
        if (!id || *id <= 0) {
            tools::Log("skipping an icon entry without a positive integer \"id\"");
            continue;
        }
        IconEntry icon{*id, std::nullopt, std::nullopt};
        if (!seen.insert(icon.id).second) {
            tools::Log("icon {}: listed twice; the first entry is used", icon.id);
            continue;
        }
        if (entry.contains("emoji")) {
            if (auto emoji = tools::StringField(entry, "emoji")) icon.emoji = ParseCodePoint(*emoji);
            if (!icon.emoji)
                tools::Log("icon {}: \"emoji\" is not one code point in hex; drawing a badge", icon.id);
        }
        if (entry.contains("badge")) icon.badge = ParseBadge(entry["badge"], icon.id);
        if (!icon.emoji && !icon.badge) icon.badge = DerivedBadge(icon.id, nameOf(icon.id));
        entries.push_back(std::move(icon));
    }

    std::vector<int> missing;
    for (const auto& [id, name] : names) {
        if (id <= 0 || seen.count(id)) continue;
        missing.push_back(id);
        entries.push_back({id, std::nullopt, DerivedBadge(id, name)});
    }
    if (!missing.empty()) {
        std::string ids;
        for (int id : missing) ids += (ids.empty() ? "" : " ") + std::to_string(id);
        tools::Log("{} element(s) have no icon entry and are drawn as badges: {}", missing.size(), ids);
    }
    return entries;
}

}  // namespace icons
