/*
 * Wraps a map by reference and passes reads straight through, so later changes to the map show at
 * once. Single values come back by reference or as a copy depending on the call, and the lists of
 * keys and values are copies. The changing calls exist but end in one shared failure.
 */
#pragma once

#include <vector>

#include "game/game.h"

namespace Veltrane {

/// A live view of a map that refuses every change. The map must outlive it.
template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
    using Pair = std::pair<TKey, TValue>;

    explicit ReadOnlyDictionary(const OrderedMap<TKey, TValue>& dictionary) : _dictionary(dictionary) {}

    int Count() const { return Engine::Count(_dictionary); }
    bool IsReadOnly() const { return true; }
    bool ContainsKey(const TKey& key) const { return _dictionary.contains(key); }
    // A missing key gives an empty optional, which equals no value, so the answer is false and
    // nothing is thrown.
    bool Contains(const Pair& pair) const { return TryGetValue(pair.first) == pair.second; }
    // Uses `at`, so a missing key fails instead of being added.
    const TValue& operator[](const TKey& key) const { return _dictionary.at(key); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }

    // Hands out a copy, which later changes to the map do not reach.
    std::optional<TValue> TryGetValue(const TKey& key) const {
        return ContainsKey(key) ? std::optional(_dictionary.at(key)) : std::nullopt;
    }
    // Keys and values are gathered in the map's own order, so equal indexes belong together as
    // long as the map does not change between the two calls.
    std::vector<TKey> Keys() const { return Column(&Pair::first); }
    std::vector<TValue> Values() const { return Column(&Pair::second); }

    /// Fails, copying nothing, if the pairs do not fit.
    void CopyTo(std::vector<Pair>& array, int arrayIndex) const {
        // For 3 pairs and an array of 5 the last index that fits is 2. The check has to come
        // first, because the copy overwrites existing elements and does not grow the array.
        if (arrayIndex < 0 || arrayIndex > Engine::Count(array) - Count())
            throw std::out_of_range("The pairs do not fit");
        std::copy(begin(), end(), array.begin() + arrayIndex);
    }

    void Set(const TKey&, const TValue&) const { ReadOnlyException(); }
    void Add(const TKey&, const TValue&) const { ReadOnlyException(); }
    void Add(const Pair&) const { ReadOnlyException(); }
    bool Remove(const TKey&) const { ReadOnlyException(); }
    bool Remove(const Pair&) const { ReadOnlyException(); }
    void Clear() const { ReadOnlyException(); }

private:
    // Being marked as never returning, it lets the `bool` overloads end without a return value.
    [[noreturn]] static void ReadOnlyException() { Fail("This dictionary is read-only"); }

    template <class Part>
    std::vector<Part> Column(Part Pair::* part) const {
        std::vector<Part> column;
        for (const Pair& pair : _dictionary) column.push_back(pair.*part);
        return column;
    }

    const OrderedMap<TKey, TValue>& _dictionary;
};

}  // namespace Veltrane
