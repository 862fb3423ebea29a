#pragma once

#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Veltrane {

/// Item id to units held, in the order the ids were first owned. An id that is there is owned, whatever its count.
/// Its look-ups go through an index, since a damaged save may hold a great many ids.
class OwnershipRecord {
public:
    using value_type = std::pair<int, int>;

    OwnershipRecord() = default;
    /// Entries whose ids all differ, in their order.
    static OwnershipRecord OfUnique(std::vector<value_type> unique);

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    /// Room for `count` ids, so that filling it moves nothing.
    void reserve(size_t count) {
        entries.reserve(count);
        index.reserve(count);
    }
    bool contains(int id) const { return index.contains(id); }
    /// Throws `std::out_of_range` for an id that is not there.
    int at(int id) const { return entries[index.at(id)].second; }
    /// Where the id stands in the order; none when it is not there.
    std::optional<size_t> PositionOf(int id) const;
    /// The count of the id, which is added with none when it is not there.
    int& operator[](int id);
    size_t erase(int id);

    bool operator==(const OwnershipRecord& other) const { return entries == other.entries; }

private:
    std::vector<value_type> entries;
    std::unordered_map<int, size_t> index;  ///< Id to its position in `entries`.
};

}  // namespace Veltrane
