#include "game/Scripts/Runtime/DataAssets/HiddenElementIndex.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_set>

namespace Tolvarin::Runtime::DataAssets {

using Core::Elements::HiddenElement;

void HiddenElementIndex::Build(const OrderedDictionary<int, std::string>& elementDict,
                               const RecipeTable& recipes) {
    // Several ids may share a name (bad data); pairing works on names, as the recipe lookup does.
    std::unordered_map<std::string_view, int> nameIndex;
    nameOfId_.clear();
    for (const auto& [id, name] : elementDict) {
        auto [it, added] = nameIndex.emplace(name, static_cast<int>(nameIndex.size()));
        nameOfId_[id] = it->second;
    }
    nameCount_ = static_cast<int>(nameIndex.size());

    recipes_.clear();
    for (const auto& [names, results] : recipes) {
        // A pair of ids names one or two names: other recipes are never met by a pair.
        if (names.empty() || names.size() > 2) continue;
        auto first = nameIndex.find(names.front());
        auto second = nameIndex.find(names.back());
        if (first == nameIndex.end() || second == nameIndex.end()) continue;
        recipes_.push_back({first->second, second->second, &results});
    }
}

std::vector<HiddenElement> HiddenElementIndex::Find(const std::vector<int>& discovered) const {
    // Per name, the position of the earliest discovered id bearing it.
    constexpr int kNone = -1;
    std::vector<int> firstPosition(static_cast<size_t>(nameCount_), kNone);
    std::unordered_set<int> isDiscovered(discovered.begin(), discovered.end());
    for (size_t pos = 0; pos < discovered.size(); ++pos) {
        auto it = nameOfId_.find(discovered[pos]);
        if (it == nameOfId_.end()) continue;
        auto name = static_cast<size_t>(it->second);
        if (firstPosition[name] == kNone) firstPosition[name] = static_cast<int>(pos);
    }

    struct Met {
        uint64_t order;  // (position of the pair's first id, of its second)
        int a, b;
        const IdSet* results;
    };
    std::vector<Met> met;
    for (const PairRecipe& r : recipes_) {
        auto p = firstPosition[static_cast<size_t>(r.first)];
        auto q = firstPosition[static_cast<size_t>(r.second)];
        if (p == kNone || q == kNone) continue;
        if (q < p) std::swap(p, q);
        int a = discovered[static_cast<size_t>(p)];
        int b = discovered[static_cast<size_t>(q)];
        met.push_back({(static_cast<uint64_t>(p) << 32) | static_cast<uint32_t>(q), a, b, r.results});
    }
    std::sort(met.begin(), met.end(), [](const Met& x, const Met& y) { return x.order < y.order; });

    std::vector<HiddenElement> out;
    std::unordered_set<int> reported;
    for (const Met& m : met) {
        for (int id : *m.results) {
            if (isDiscovered.count(id) || !reported.insert(id).second) continue;
            HiddenElement hidden{id, {m.a}};
            if (m.b != m.a) hidden.recipe.push_back(m.b);
            out.push_back(std::move(hidden));
        }
    }
    return out;
}

}  // namespace Tolvarin::Runtime::DataAssets
