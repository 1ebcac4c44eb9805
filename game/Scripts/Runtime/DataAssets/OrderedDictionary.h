#pragma once
// A dictionary that enumerates in insertion order, as the catalogue's tables must (a category's
// place in its table is its display order). Setting an existing key replaces its value and keeps its
// place. Lookups may use any key type the hash and equality accept (transparent comparers).

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tolvarin::Runtime::DataAssets {

template <typename K, typename V, typename Hash = std::hash<K>, typename Equal = std::equal_to<K>>
class OrderedDictionary {
  public:
    using Entry = std::pair<K, V>;

    // True when the key was new.
    bool Set(K key, V value) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            entries_[it->second].second = std::move(value);
            return false;
        }
        index_.emplace(key, entries_.size());
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }

    template <typename Q>
    const V* Find(const Q& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <typename Q>
    V* Find(const Q& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    template <typename Q>
    bool Contains(const Q& key) const {
        return index_.find(key) != index_.end();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entry& at(size_t position) const { return entries_.at(position); }

  private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t, Hash, Equal> index_;
};

}  // namespace Tolvarin::Runtime::DataAssets
