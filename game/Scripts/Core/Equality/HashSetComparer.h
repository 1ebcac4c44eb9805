#pragma once
// Equality of ingredient-name sets whatever order their names were written in: the recipe table's
// key comparer. The hash is the XOR of the members' hashes (0 for the empty set), so equal sets hash
// alike. It takes any range of strings or string views that holds each name once, so a lookup can
// pass names it does not own without building a set.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace Tolvarin::Core::Equality {

// A set of ingredient names: each name once, in the order first written.
using NameSet = std::vector<std::string>;

struct HashSetComparer {
    using is_transparent = void;

    template <std::ranges::range Set>
    size_t operator()(const Set& set) const {
        size_t hash = 0;
        for (const auto& name : set) hash ^= std::hash<std::string_view>{}(std::string_view(name));
        return hash;
    }

    template <std::ranges::range A, std::ranges::range B>
    bool operator()(const A& a, const B& b) const {
        if (std::ranges::distance(a) != std::ranges::distance(b)) return false;
        for (const auto& name : a)
            if (std::ranges::find(b, std::string_view(name)) == std::ranges::end(b)) return false;
        return true;
    }
};

}  // namespace Tolvarin::Core::Equality
