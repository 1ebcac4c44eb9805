/*
 * Reads all theme tables from one JSON resource on the first Load and answers later lookups by
 * name from memory. ReadTables walks the tables and ReadData turns each entry into a theme colour
 * with its colour pair. Problems are gathered as text along the way, so one bad entry costs only
 * itself and Load can log them together.
 */
#include "game/Scripts/Runtime/DataAssets/ThemeDataSO.h"

#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/Scripts/Utils/Brasko/Extensions.h"

namespace Tolvarin::Runtime::DataAssets {
namespace {

using Core::Enums::ThemeColor;

// The tables read, kept in the world of the current Engine.
struct Loaded {
    bool read = false;
    std::unordered_map<std::string, std::shared_ptr<const ThemeDataSO>> tables;
    std::unordered_set<std::string> warned;
};

Loaded& State() {
    return engine::Engine::Current().slots().Get<Loaded>();
}

// Gives no value when the entry is unusable, with the reason going into `problem`. The theme
// colour is checked first, so an entry wrong in both parts reports only that one.
std::optional<ThemeDataSO::Data> ReadData(const nlohmann::json& entry, std::string& problem) {
    if (!entry.is_object()) {
        problem = "an entry is not an object";
        return std::nullopt;
    }
    auto theme = entry.find("themeColor");
    std::optional<ThemeColor> color;
    // The type is tested before get, which throws on a JSON value that is not a string. A number
    // is therefore refused too: 0 is not read as Red.
    if (theme != entry.end() && theme->is_string())
        color = Extensions::ToEnum<ThemeColor>(theme->get<std::string>());
    if (!color) {
        problem = "\"themeColor\" is not one of \"Red\", \"Green\", \"Blue\"";
        return std::nullopt;
    }
    auto pair = entry.find("colorModeSO");
    // A missing pair is passed on as JSON null, leaving FromJson to judge it like any other value.
    auto colours = ColorModeSO::FromJson(pair == entry.end() ? nlohmann::json() : *pair, problem);
    if (!colours) return std::nullopt;
    return ThemeDataSO::Data{*color, std::make_shared<const ColorModeSO>(*colours)};
}

}  // namespace

// The pointer leads into `datas`, so it is good only while the table lives and that vector is
// unchanged.
const ThemeDataSO::Data* ThemeDataSO::GetDataByTheme(ThemeColor theme) const {
    for (const Data& data : datas)
        if (data.themeColor == theme) return &data;
    return nullptr;
}

std::vector<std::shared_ptr<const ThemeDataSO>> ThemeDataSO::ReadTables(const nlohmann::json& resource,
                                                                        std::vector<std::string>& problems) {
    std::vector<std::shared_ptr<const ThemeDataSO>> out;
    auto tables = resource.is_object() ? resource.find("tables") : resource.end();
    if (!resource.is_object() || tables == resource.end() || !tables->is_array()) {
        problems.push_back("no \"tables\" array");
        return out;
    }
    for (const nlohmann::json& table : *tables) {
        auto name = table.is_object() ? table.find("name") : table.end();
        auto datas = table.is_object() ? table.find("datas") : table.end();
        // Without a name or an array of entries the whole table is dropped, whereas a bad entry
        // further down drops only itself. A table with entries for "Red", "Purple" and "Blue"
        // keeps two and adds one problem. One whose entries all fail is still returned, with empty
        // `datas`.
        if (!table.is_object() || name == table.end() || !name->is_string() || datas == table.end() ||
            !datas->is_array()) {
            problems.push_back("a table without a \"name\" text and a \"datas\" array");
            continue;
        }
        auto theme = std::make_shared<ThemeDataSO>();
        theme->name = name->get<std::string>();
        for (const nlohmann::json& entry : *datas) {
            std::string problem;
            if (auto data = ReadData(entry, problem))
                theme->datas.push_back(std::move(*data));
            else
                problems.push_back(fmt::format("table '{}': {}", theme->name, problem));
        }
        out.push_back(std::move(theme));
    }
    return out;
}

std::shared_ptr<const ThemeDataSO> ThemeDataSO::Load(std::string_view name) {
    Loaded& state = State();
    if (!state.read) {
        // Set before the load is tried, so a missing resource is reported once and not looked for
        // again on each call.
        state.read = true;
        if (auto json = engine::Resources::LoadJson(kResourceName)) {
            std::vector<std::string> problems;
            // A repeated name keeps the first table, as a lookup by name would.
            for (auto& table : ReadTables(*json, problems))
                state.tables.emplace(table->name, std::move(table));
            if (!problems.empty())
                engine::Log::Warning("ThemeDataSO: {} malformed entries ignored, the first: {}",
                                     problems.size(), problems.front());
        } else {
            engine::Log::Error(
                "ThemeDataSO: the theme tables '{}' are missing; themed widgets keep their colours",
                kResourceName);
        }
    }
    std::string key(name);
    auto it = state.tables.find(key);
    if (it != state.tables.end()) return it->second;
    // With no tables at all, a warning per name would add nothing, so none is given. Otherwise
    // insert succeeds only the first time a name is asked for, which limits the warning to one per
    // name.
    if (!state.tables.empty() && state.warned.insert(key).second)
        engine::Log::Warning("ThemeDataSO: no theme table '{}'", key);
    return nullptr;
}

}  // namespace Tolvarin::Runtime::DataAssets
