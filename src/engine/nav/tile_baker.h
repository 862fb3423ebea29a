#pragma once

#include <span>
#include <vector>

#include "engine/nav/nav_geometry.h"

namespace Engine {

/// Cuts geometry into square tiles and turns each into Detour's tile data. Immutable, so any thread may bake.
class TileBaker {
public:
    static constexpr float kTileSize = 32;

    /// Inclusive tile coordinates; empty when a low one is above its high one.
    struct Range {
        int lowX, lowZ, highX, highZ;
    };

    explicit TileBaker(NavGeometry geometry);

    const Bounds& WorldBounds() const { return bounds; }
    int Columns() const { return columns; }
    int TileCount() const { return static_cast<int>(shapes.size()); }

    /// Calls `visit` with the index of every tile that the box can influence.
    template <class Visit>
    void ForTilesIn(const Bounds& box, Visit visit) const {
        const Range range = RangeOf(box);
        for (int z = range.lowZ; z <= range.highZ; ++z) {
            for (int x = range.lowX; x <= range.highX; ++x) visit(z * columns + x);
        }
    }

    /// Empty when nothing in the tile can be walked on.
    std::vector<unsigned char> Bake(int tile, std::span<const NavGeometry::Box> cutOuts = {}) const;

private:
    struct TileShapes {
        std::vector<int> boxes, triangles, paint;
        float lowY = kInfinity, highY = -kInfinity;
    };
    class Job;

    Range RangeOf(const Bounds& box) const;

    NavGeometry geometry;
    Bounds bounds = Bounds::Empty();
    int columns = 0, rows = 0;
    std::vector<TileShapes> shapes;
};

}  // namespace Engine
