#pragma once
// The catalogue's data asset as authored: one JSON object (the "ElementsSO" resource) holding the
// element list and the five authored tables, each an array so that its order is explicit:
//
//   "elementData":       [{"id": 15, "name": "Steam", "final": false,
//                          "canBeMadeWith": [["Water", "Fire"]], "makes": ["Cloud"]}, ...]
//   "elementBgDict":     [[15, "icon_bg_2"], ...]            id -> card background name
//   "descriptionDict":   [[15, "Water that got too hot."], ...]  id -> description
//   "categories":        [{"name": "Nature", "ids": [1, 2, 15]}, ...]  in display order
//   "filiaDict":         [{"group": 1, "ids": [15]}, ...]    mission target groups
//   "categoryIconsDict": [["Nature", 1], ["All", 2], ...]     category -> element whose icon it shows
//
// A missing element key leaves the field at its default. Anything of the wrong shape is skipped and
// described in `problems` (a repeated table key keeps its first place and takes the later value).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Core/Elements/Element.h"
#include "game/Scripts/Runtime/DataAssets/OrderedDictionary.h"

namespace Tolvarin::Runtime::DataAssets {

// Ids in first-seen order, each once.
using IdSet = std::vector<int>;

struct ElementsAsset {
    std::vector<Core::Elements::Element> elementData;
    OrderedDictionary<int, std::string> elementBgDict;
    OrderedDictionary<int, std::string> descriptionDict;
    OrderedDictionary<std::string, IdSet> categories;
    OrderedDictionary<int, std::vector<int>> filiaDict;
    OrderedDictionary<std::string, int> categoryIconsDict;

    static ElementsAsset Read(const nlohmann::json& asset, std::vector<std::string>& problems);
};

}  // namespace Tolvarin::Runtime::DataAssets
