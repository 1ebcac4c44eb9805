#pragma once
// The authoring rules of the element catalogue, checked on a catalogue loaded by the game's own
// loader. "B" rules are the content's goals (size, a rich early game, reachability, finals, names,
// descriptions, mission groups, icons); "C" rules are the ones the game breaks without (the starters
// and the tutorial's merge, categories, unique ids and names, resolving names, two-name recipes,
// "makes" as the inverse of the recipes, the resource files); "F" reports entries the loader had to
// skip. The icon rules read the icon table (Icons.json) beside the catalogue: every element a picture
// the emoji font draws (B11, no letter badges or lettering), no two elements the same picture (B12).

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Scripts/Runtime/DataAssets/ElementsSO.h"

namespace catalogue_check {

struct Violation {
    std::string rule;  // "C6", "B3", ...
    int id = 0;        // 0 for a violation of the catalogue as a whole
    std::string name;
    std::string text;

    // `C6 [15 "Steam"] ...` or `B1 [catalogue] ...`.
    std::string ToString() const;
};

struct CheckOptions {
    int minElements = 400;
    int minCategories = 10;
    int minEarlyFinds = 12;  // distinct non-starters made from pairs of starters
    int minFinals = 30;
    size_t maxDescription = 80;
    // The content roots to look for icons and backgrounds in; none skips the resource-file rule.
    std::vector<std::string> resourceRoots;
    // The icon table; null skips the icon rules.
    nlohmann::json iconTable;
    // The font the icon tool draws emoji from.
    std::string emojiFont = ELEMENTS_EMOJI_FONT_PATH;
};

class CatalogueChecker {
  public:
    // `loadProblems`: what the loader skipped (ElementsSO::LoadAsset's problem list).
    static std::vector<Violation> Check(const Tolvarin::Runtime::DataAssets::ElementsSO& catalogue,
                                        const std::vector<std::string>& loadProblems,
                                        const CheckOptions& options = {});
};

}  // namespace catalogue_check
