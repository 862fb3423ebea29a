/*
 * Keeps a list of id and count pairs in first-owned order, with a hash index from each id to its
 * place in that list. Every change must touch both, or look-ups would land on the wrong entry.
 */
#include "game/store/shop/ownership_record.h"

namespace Veltrane {

OwnershipRecord OwnershipRecord::OfUnique(std::vector<value_type> unique) {
    OwnershipRecord record;
    record.entries = std::move(unique);
    // Ids must differ: emplace keeps the first position of a repeated id, while the list would
    // keep both entries.
    record.index.reserve(record.entries.size());
    for (size_t i = 0; i < record.entries.size(); ++i) record.index.emplace(record.entries[i].first, i);
    return record;
}

std::optional<size_t> OwnershipRecord::PositionOf(int id) const {
    const auto found = index.find(id);
    return found != index.end() ? std::optional(found->second) : std::nullopt;
}

int& OwnershipRecord::operator[](int id) {
    // The size before the append is the position that the new entry will get.
    const auto [found, added] = index.try_emplace(id, entries.size());
    if (added) entries.emplace_back(id, 0);
    return entries[found->second].second;
}

size_t OwnershipRecord::erase(int id) {
    const auto found = index.find(id);
    if (found == index.end()) return 0;
    const size_t position = found->second;
    index.erase(found);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries behind the gap have moved down by one: after erasing position 1, an index of 3
    // becomes 2.
    for (auto& [_, at] : index)
        if (at > position) --at;
    return 1;
}

}  // namespace Veltrane
