#pragma once

#include "engine/physics/detail/bounds_tree.h"

namespace Engine::Dynamics {

/// The static colliders, by square of the ground: each square has a tree of the boxes that reach into it. A search
/// near a spot then goes through a tree of that neighbourhood only, which costs the same however large the world
/// around it is. A box that spans too many squares, and a search that does, use one tree of everything instead.
/// A box in several squares is visited once, in the first square that it shares with the search.
class GroundGrid {
public:
    static constexpr float kSquareMetres = 64;

    int Insert(const Bounds& bounds, uint64_t groups, Fixture* fixture);
    void Remove(int entry);
    const Bounds& BoundsOf(int entry) const { return everything.BoundsOf(entries[entry].leaf); }

    template <class Visit>
    void Search(const Bounds& region, uint64_t groups, Visit&& visit) const {
        const Span span = SpanOf(region);
        if (span.Count() > kMostSquaresSearched) return everything.Search(region, groups, visit);
        wide.Search(region, groups, visit);
        VisitSquares(span, visit,
                     [&](const BoundsTree& tree, auto&& each) { tree.SearchLeaves(region, groups, each); });
    }

    /// As `BoundsTree::SearchAlong`.
    template <class Visit>
    void SearchAlong(const Ray& ray, Vec3 halfSize, const float& reach, uint64_t groups, Visit&& visit) const {
        if (reach >= kLongestLocalCast) return everything.SearchAlong(ray, halfSize, reach, groups, visit);
        const Span span = SpanOf(SweptBounds(ray, halfSize, reach));
        if (span.Count() > kMostSquaresSearched) return everything.SearchAlong(ray, halfSize, reach, groups, visit);
        wide.SearchAlong(ray, halfSize, reach, groups, visit);
        VisitSquares(span, visit, [&](const BoundsTree& tree, auto&& each) {
            tree.SearchLeavesAlong(ray, halfSize, reach, groups, each);
        });
    }

private:
    static constexpr int kMostSquaresHeld = 36, kMostSquaresSearched = 16;
    static constexpr int kFarthestSquare = 1 << 12;  ///< Further out, or not a number, counts as beyond it.
    static constexpr float kLongestLocalCast = 4 * kSquareMetres;

    /// Squares from `x0`, `z0` to `x1`, `z1`, both included.
    struct Span {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        int Count() const { return (x1 - x0 + 1) * (z1 - z0 + 1); }
        bool IsNear() const {
            return std::max(std::abs(x0), std::abs(x1)) <= kFarthestSquare &&
                   std::max(std::abs(z0), std::abs(z1)) <= kFarthestSquare;
        }
    };

    struct Entry {
        int leaf = BoundsTree::kNone;      ///< In `everything`.
        int wideLeaf = BoundsTree::kNone;  ///< Or in the squares of its span.
        std::vector<int> squareLeaves;
    };

    /// Rounded down: a library call to floor would cost as much as a small search.
    static int SquareOf(float coordinate) {
        const float squares = coordinate / kSquareMetres;
        if (!(std::abs(squares) <= kFarthestSquare)) return squares < 0 ? -kFarthestSquare - 1 : kFarthestSquare + 1;
        const int truncated = static_cast<int>(squares);
        return truncated - (squares < static_cast<float>(truncated));
    }
    static Span SpanOf(const Bounds& bounds) {
        return {SquareOf(bounds.min.x), SquareOf(bounds.min.z), SquareOf(bounds.max.x), SquareOf(bounds.max.z)};
    }
    static Bounds SweptBounds(const Ray& ray, Vec3 halfSize, float reach) {
        Bounds swept{ray.origin, ray.origin};
        swept.Include(ray.origin + ray.direction * reach);
        return {swept.min - halfSize, swept.max + halfSize};
    }

    /// Goes through the squares of `span`, handing `search` each tree and a visitor that passes on each box once.
    template <class Visit, class Search>
    void VisitSquares(const Span& span, Visit& visit, Search&& search) const {
        const bool single = span.Count() == 1;
        for (int z = std::max(span.z0, z0); z <= std::min(span.z1, z0 + rows - 1); ++z) {
            for (int x = std::max(span.x0, x0); x <= std::min(span.x1, x0 + columns - 1); ++x) {
                const BoundsTree& tree = squares[(z - z0) * columns + (x - x0)];
                search(tree, [&](const Bounds& leaf, Fixture& fixture) {
                    if (single ||
                        (std::max(SquareOf(leaf.min.x), span.x0) == x && std::max(SquareOf(leaf.min.z), span.z0) == z))
                        visit(fixture);
                });
            }
        }
    }

    BoundsTree& SquareAt(int x, int z);
    void Cover(const Span& span);

    BoundsTree everything, wide;
    std::vector<BoundsTree> squares;  ///< Row by row.
    int x0 = 0, z0 = 0, columns = 0, rows = 0;
    std::vector<Entry> entries;
    std::vector<int> freeEntries;
};

}  // namespace Engine::Dynamics
