/*
 * Turns the catalogue's JSON into an ElementsAsset without giving up at the first mistake.
 * ElementsAsset::Read drives a Reader over the element list and then over the five tables, while
 * small converters (AsInt, AsStrings, AsInts) check the type of a value before it is taken.
 * Whatever fails a check is left out and adds a line with its authored position to the problem
 * list that the Reader shares with the caller.
 */
#include "game/Scripts/Runtime/DataAssets/ElementsAsset.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

#include <fmt/format.h>

namespace Tolvarin::Runtime::DataAssets {
namespace {

using Core::Elements::Element;
using nlohmann::json;

// Takes JSON integers alone: 15 passes, while 15.0 and "15" give nullopt.
std::optional<int> AsInt(const json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    auto v = j.get<int64_t>();
    // Compared at 64 bits, before the narrowing cast: 2147483648 is refused here instead of
    // turning into a negative id.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int>(v);
}

// All or nothing: ["Water", 3] gives nullopt rather than ["Water"], because a recipe that quietly
// lost an ingredient would be a different recipe.
std::optional<std::vector<std::string>> AsStrings(const json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<std::string> out;
    for (const json& item : j) {
        if (!item.is_string()) return std::nullopt;
        out.push_back(item.get<std::string>());
    }
    return out;
}

std::optional<std::vector<int>> AsInts(const json& j) {
    if (!j.is_array()) return std::nullopt;
    std::vector<int> out;
    for (const json& item : j) {
        auto v = AsInt(item);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// A linear search instead of a sort, since the authored order has to survive: 3, 1, 3 becomes 3,
// 1.
IdSet Unique(const std::vector<int>& ids) {
    IdSet out;
    for (int id : ids)
        if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
    return out;
}

// Holds the caller's problem list by reference, so that list must outlive the Reader.
class Reader {
  public:
    explicit Reader(std::vector<std::string>& problems) : problems_(problems) {}

    void Problem(std::string text) { problems_.push_back(std::move(text)); }

    // The fields are read independently: a bad one is reported and keeps its default, and the
    // element is still returned with the rest. `index` is the place in the authored array, used
    // for messages such as "elementData[4].name is not a string".
    Element ReadElement(const json& j, size_t index) {
        Element e;
        auto where = [&](const char* key) { return fmt::format("elementData[{}].{}", index, key); };
        if (auto it = j.find("id"); it != j.end()) {
            if (auto v = AsInt(*it))
                e.id = *v;
            else
                Problem(where("id") + " is not a 32-bit integer");
        }
        if (auto it = j.find("name"); it != j.end()) {
            if (it->is_string())
                e.name = it->get<std::string>();
            else
                Problem(where("name") + " is not a string");
        }
        if (auto it = j.find("final"); it != j.end()) {
            if (it->is_boolean())
                e.final = it->get<bool>();
            else
                Problem(where("final") + " is not a boolean");
        }
        if (auto it = j.find("canBeMadeWith"); it != j.end()) {
            if (!it->is_array())
                Problem(where("canBeMadeWith") + " is not an array");
            else
                for (size_t r = 0; r < it->size(); ++r) {
                    // A malformed recipe is dropped by itself; the element's other recipes stay,
                    // and r still counts authored positions.
                    if (auto names = AsStrings((*it)[r]))
                        e.canBeMadeWith.push_back(std::move(*names));
                    else
                        Problem(fmt::format("{}[{}] is not an array of names", where("canBeMadeWith"), r));
                }
        }
        if (auto it = j.find("makes"); it != j.end()) {
            if (auto names = AsStrings(*it))
                e.makes = std::move(*names);
            else
                Problem(where("makes") + " is not an array of names");
        }
        return e;
    }

    // Walks `table` (an array, when present), handing each entry to `read`, which answers false for
    // an entry of the wrong shape.
    template <typename F>
    void ReadTable(const json& asset, const char* table, const char* shape, F&& read) {
        auto it = asset.find(table);
        // A table that is absent is simply left empty, with no problem reported.
        if (it == asset.end()) return;
        if (!it->is_array()) {
            Problem(fmt::format("{} is not an array", table));
            return;
        }
        for (size_t i = 0; i < it->size(); ++i)
            if (!read((*it)[i])) Problem(fmt::format("{}[{}] is not {}", table, i, shape));
    }

    template <typename K, typename V>
    void Put(OrderedDictionary<K, V>& dict, const char* table, K key, V value) {
        // Formatted before Set, which is handed the key by move and leaves nothing dependable to
        // print.
        std::string shown = fmt::format("{}", key);
        if (!dict.Set(std::move(key), std::move(value)))
            Problem(fmt::format("{} repeats the key {}", table, shown));
    }

  private:
    std::vector<std::string>& problems_;
};

}  // namespace

ElementsAsset ElementsAsset::Read(const json& asset, std::vector<std::string>& problems) {
    ElementsAsset out;
    Reader reader(problems);
    if (!asset.is_object()) {
        reader.Problem("the asset is not a JSON object");
        return out;
    }
    // The element list is required, unlike the tables. When it is missing the tables are still
    // read, so one run reports their problems too.
    auto data = asset.find("elementData");
    if (data == asset.end() || !data->is_array()) {
        reader.Problem("elementData is missing or not an array");
    } else {
        out.elementData.reserve(data->size());
        for (size_t i = 0; i < data->size(); ++i) {
            if ((*data)[i].is_object())
                out.elementData.push_back(reader.ReadElement((*data)[i], i));
            else
                reader.Problem(fmt::format("elementData[{}] is not an object", i));
        }
    }

    // Makes the entry reader for a table of [id, text] pairs. `table` is captured by value because
    // it is a parameter of this outer lambda and is gone when the returned one runs; dict and
    // reader refer to objects that live until Read ends.
    auto idText = [&](OrderedDictionary<int, std::string>& dict, const char* table) {
        return [&dict, &reader, table](const json& j) {
            // The order of the tests matters: the array and its size are confirmed before j[0] and
            // j[1] are touched, as indexing a const json out of range is undefined.
            if (!j.is_array() || j.size() != 2 || !AsInt(j[0]) || !j[1].is_string()) return false;
            reader.Put(dict, table, *AsInt(j[0]), j[1].get<std::string>());
            return true;
        };
    };
    reader.ReadTable(asset, "elementBgDict", "an [id, name] pair",
                     idText(out.elementBgDict, "elementBgDict"));
    reader.ReadTable(asset, "descriptionDict", "an [id, text] pair",
                     idText(out.descriptionDict, "descriptionDict"));
    reader.ReadTable(asset, "categories", "a {\"name\", \"ids\"} object", [&](const json& j) {
        // contains comes before each j[...], because operator[] on a const json must not be given
        // a missing key.
        if (!j.is_object() || !j.contains("name") || !j["name"].is_string() || !j.contains("ids"))
            return false;
        auto ids = AsInts(j["ids"]);
        if (!ids) return false;
        // Category ids pass through Unique, so [1, 2, 1] is stored as 1, 2.
        reader.Put(out.categories, "categories", j["name"].get<std::string>(), Unique(*ids));
        return true;
    });
    reader.ReadTable(asset, "filiaDict", "a {\"group\", \"ids\"} object", [&](const json& j) {
        if (!j.is_object() || !j.contains("group") || !AsInt(j["group"]) || !j.contains("ids")) return false;
        auto ids = AsInts(j["ids"]);
        if (!ids) return false;
        // Group ids are stored as authored, repeats included, unlike those of a category.
        reader.Put(out.filiaDict, "filiaDict", *AsInt(j["group"]), std::move(*ids));
        return true;
    });
    reader.ReadTable(asset, "categoryIconsDict", "a [category, id] pair", [&](const json& j) {
        if (!j.is_array() || j.size() != 2 || !j[0].is_string() || !AsInt(j[1])) return false;
        reader.Put(out.categoryIconsDict, "categoryIconsDict", j[0].get<std::string>(), *AsInt(j[1]));
        return true;
    });
    return out;
}

}  // namespace Tolvarin::Runtime::DataAssets
