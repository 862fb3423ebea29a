#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Engine {

/// A small map that keeps its keys in the order added. Look-ups are linear, and any insertion or removal invalidates
/// references into it. The operations are named as those of the standard maps.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> list) : entries(list) {}

    /// Entries whose keys all differ, in their order. Nothing is looked up, so a long list costs no more than its copy.
    static OrderedMap OfUnique(std::vector<value_type> unique) {
        OrderedMap map;
        map.entries = std::move(unique);
        return map;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    void clear() { entries.clear(); }

    auto find(const Key& key) { return std::find_if(begin(), end(), Matches(key)); }
    auto find(const Key& key) const { return std::find_if(begin(), end(), Matches(key)); }
    bool contains(const Key& key) const { return find(key) != end(); }
    size_t erase(const Key& key) { return std::erase_if(entries, Matches(Key(key))); }

    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }
    const Value& at(const Key& key) const {
        const auto entry = find(key);
        if (entry == end()) throw std::out_of_range("The map has no such key");
        return entry->second;
    }

    Value& operator[](const Key& key) {
        const auto entry = find(key);
        return entry != end() ? entry->second : entries.emplace_back(key, Value()).second;
    }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto Matches(const Key& key) {
        return [&key](const value_type& entry) { return entry.first == key; };
    }

    std::vector<value_type> entries;
};

}  // namespace Engine
