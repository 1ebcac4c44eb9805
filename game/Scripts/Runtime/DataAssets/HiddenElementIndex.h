#pragma once
// Finds the undiscovered elements that two discovered ones make right now, exactly as a scan of
// every ordered pair of discovered ids (in discovery order, the same id twice included) would report
// them, without testing every pair.
//
// A recipe is first met by that scan at the pair (the earliest-discovered id bearing one of its
// names, the earliest-discovered id bearing the other), or at (x, x) for a recipe of one name. Each
// pair meets only its own recipe, so walking the recipes whose names are all discovered in order of
// that first pair, and their results in table order, gives the scan's list: each hidden element
// once, with the first pair that makes it.

#include <string>
#include <unordered_map>
#include <vector>

#include "game/Scripts/Core/Elements/HiddenElement.h"
#include "game/Scripts/Core/Equality/HashSetComparer.h"
#include "game/Scripts/Runtime/DataAssets/ElementsAsset.h"
#include "game/Scripts/Runtime/DataAssets/OrderedDictionary.h"

namespace Tolvarin::Runtime::DataAssets {

using RecipeTable = OrderedDictionary<Core::Equality::NameSet, IdSet, Core::Equality::HashSetComparer,
                                      Core::Equality::HashSetComparer>;

class HiddenElementIndex {
  public:
    // `elementDict` gives each id's name; a recipe can only be met when all its names are there.
    // Both tables must outlive the index.
    void Build(const OrderedDictionary<int, std::string>& elementDict, const RecipeTable& recipes);

    std::vector<Core::Elements::HiddenElement> Find(const std::vector<int>& discovered) const;

  private:
    struct PairRecipe {
        int first;  // name indices; second == first for a recipe of one name
        int second;
        const IdSet* results;
    };
    std::unordered_map<int, int> nameOfId_;
    int nameCount_ = 0;
    std::vector<PairRecipe> recipes_;
};

}  // namespace Tolvarin::Runtime::DataAssets
