/*
 * Files each box in the tree of everything and, besides, either in the wide tree or in the tree of
 * every square it spans. An entry remembers the leaf numbers, and removal works out the same span
 * again from the stored box to find their trees.
 */
#include "engine/physics/detail/ground_grid.h"

namespace Engine::Dynamics {

int GroundGrid::Insert(const Bounds& bounds, uint64_t groups, Fixture* fixture) {
    int index;
    if (freeEntries.empty()) {
        index = Count(entries);
        entries.emplace_back();
    } else {
        index = freeEntries.back();
        freeEntries.pop_back();
    }
    Entry& entry = entries[index];
    entry.leaf = everything.Insert(bounds, groups, fixture);

    const Span span = SpanOf(bounds);
    // A span of 6 by 6 squares is still held by square, 7 by 6 is not. A NaN coordinate counts as
    // square 4097, so it goes to the wide tree and never stretches the grid.
    if (span.Count() > kMostSquaresHeld || !span.IsNear()) {
        entry.wideLeaf = wide.Insert(bounds, groups, fixture);
        return index;
    }
    Cover(span);
    for (int z = span.z0; z <= span.z1; ++z)
        for (int x = span.x0; x <= span.x1; ++x)
            entry.squareLeaves.push_back(SquareAt(x, z).Insert(bounds, groups, fixture));
    return index;
}

void GroundGrid::Remove(int index) {
    Entry& entry = entries[index];
    const Span span = SpanOf(everything.BoundsOf(entry.leaf));
    everything.Remove(entry.leaf);
    if (entry.wideLeaf != BoundsTree::kNone) {
        wide.Remove(entry.wideLeaf);
    } else {
        size_t next = 0;
        // Must go row by row as in `Insert`, since `squareLeaves` holds only leaf numbers.
        for (int z = span.z0; z <= span.z1; ++z)
            for (int x = span.x0; x <= span.x1; ++x) SquareAt(x, z).Remove(entry.squareLeaves[next++]);
    }
    // Clears the old leaves, or a reused entry would append to them or pass for a wide one.
    entry = {};
    freeEntries.push_back(index);
}

BoundsTree& GroundGrid::SquareAt(int x, int z) { return squares[(z - z0) * columns + (x - x0)]; }

/// Makes room for the squares of `span`, with some to spare on each side, keeping the trees already made.
void GroundGrid::Cover(const Span& span) {
    const bool inside = columns > 0 && span.x0 >= x0 && span.z0 >= z0 && span.x1 < x0 + columns && span.z1 < z0 + rows;
    if (inside) return;
    constexpr int kSpare = 8;
    // A first box in square 0 gives -8 to 8, so 17 columns.
    const int newX0 = std::min(span.x0, columns > 0 ? x0 : span.x0) - kSpare;
    const int newZ0 = std::min(span.z0, rows > 0 ? z0 : span.z0) - kSpare;
    const int newX1 = std::max(span.x1, columns > 0 ? x0 + columns - 1 : span.x1) + kSpare;
    const int newZ1 = std::max(span.z1, rows > 0 ? z0 + rows - 1 : span.z1) + kSpare;
    std::vector<BoundsTree> grown((newX1 - newX0 + 1) * (newZ1 - newZ0 + 1));
    const int newColumns = newX1 - newX0 + 1;
    // Moving whole trees keeps the leaf numbers in the entries valid. `SquareAt` still needs the
    // old origin and width here, so those change afterwards.
    for (int z = z0; z < z0 + rows; ++z)
        for (int x = x0; x < x0 + columns; ++x)
            grown[(z - newZ0) * newColumns + (x - newX0)] = std::move(SquareAt(x, z));
    squares = std::move(grown);
    x0 = newX0;
    z0 = newZ0;
    columns = newColumns;
    rows = newZ1 - newZ0 + 1;
}

}  // namespace Engine::Dynamics
