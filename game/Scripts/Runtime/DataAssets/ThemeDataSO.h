#pragma once
// A theme table: for one themed role of the interface (a backdrop, a panel, a text, an accent), the
// light and dark colour of each theme colour. The tables are authored together in the resource
// "ThemeDataSO":
//
//   {"tables": [{"name": "Panel", "datas": [
//       {"themeColor": "Red", "colorModeSO": {"lightMode": "#FFFFFF", "darkMode": "#2A2224"}}, ...]}]}
//
// An entry of the wrong shape is skipped (one warning for the resource, naming the first problem);
// a missing resource is one error and every table reads as missing, so widgets keep their colours.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Runtime/DataAssets/ColorModeSO.h"
#include "game/Scripts/Runtime/DataAssets/ThemeColor.h"

namespace Tolvarin::Runtime::DataAssets {

class ThemeDataSO {
  public:
    static constexpr const char* kResourceName = "ThemeDataSO";

    struct Data {
        Core::Enums::ThemeColor themeColor = Core::Enums::ThemeColor::Red;
        std::shared_ptr<const ColorModeSO> colorModeSO;
    };

    std::string name;
    std::vector<Data> datas;

    // The first entry for `theme`; null when the table has none.
    const Data* GetDataByTheme(Core::Enums::ThemeColor theme) const;

    // The table `name` of the resource, read once in the world of the current Engine; null (warned
    // once per name) when it is not there.
    static std::shared_ptr<const ThemeDataSO> Load(std::string_view name);
    // Every table of a resource's JSON, in order; entries of the wrong shape are left out and listed
    // in `problems`.
    static std::vector<std::shared_ptr<const ThemeDataSO>> ReadTables(const nlohmann::json& resource,
                                                                      std::vector<std::string>& problems);
};

}  // namespace Tolvarin::Runtime::DataAssets
