/*
 * Turns level geometry into Detour tile data by way of Recast. The constructor lists for each tile
 * the shapes that can influence it, and `Bake` hands one tile's list to a `Job`. The job voxelizes
 * the shapes, finds the open floor between them, blocks what tall boxes and cut-outs cover, then
 * builds and packs polygons. Each stage reads what the one before it wrote, so their order is
 * fixed, and a stage that fails or finds no floor ends the job with an empty result.
 */
#include "engine/nav/tile_baker.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <memory>

namespace Engine {
namespace {

constexpr float kCellHeight = 0.1f;
// Erosion eats two cells inward from the grid's edge as well as from obstacles. The voxels
// therefore reach five cells past the tile, so that its own rim is eroded only by what stands near
// it.
constexpr int kClearanceCells = 2, kBorderCells = kClearanceCells + 3;
constexpr int kSmallestIslandCells = 36, kMergedRegionCells = 400;
constexpr float kOutlineErrorCells = 1.1f;
constexpr int kCornersPerPolygon = 6;
constexpr float kHeightSampleSpacing = 4, kHeightError = 0.3f;

/// Corner `index` of a box: its bits choose the positive side in x, y and z.
Vec3 Corner(const NavGeometry::Box& box, int index) {
    const Vec3 side{index & 1 ? 0.5f : -0.5f, index & 2 ? 0.5f : -0.5f, index & 4 ? 0.5f : -0.5f};
    return box.pose * (box.size * side);
}

Bounds BoundsOf(const NavGeometry::Triangle& triangle) {
    Bounds bounds = Bounds::Empty();
    for (Vec3 corner : triangle.corners) bounds.Include(corner);
    return bounds;
}

bool IsUpright(const NavGeometry::Box& box) { return (box.pose.rotation * kUp).y > 0.9999f; }

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

}  // namespace

Bounds NavGeometry::Box::WorldBounds() const {
    Bounds bounds = Bounds::Empty();
    for (int i = 0; i < 8; ++i) bounds.Include(Corner(*this, i));
    return bounds;
}

// Every three indices make a triangle and a leftover one or two are ignored, so seven give two
// triangles. Each index must be below the vertex count.
void NavGeometry::AddTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices, NavArea area) {
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        triangles.push_back({{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, area});
    }
}

/// The baking of one tile: shapes to voxels to regions to polygons.
class TileBaker::Job {
public:
    // Tiles are numbered along x first: with 10 columns, tile 23 is column 3 of row 2. The cell
    // size is adjusted until a whole number fits, so 0.3 becomes 107 cells of about 0.299.
    // Headroom rounds up, lest a gap slightly too low pass as high enough.
    Job(const TileBaker& baker, int tile)
        : geometry(baker.geometry),
          shapes(baker.shapes[tile]),
          tileX(tile % baker.columns),
          tileZ(tile / baker.columns),
          cells(RoundInt(kTileSize / geometry.cellSize)),
          cellSize(kTileSize / cells),
          headroom(CeilInt(geometry.agentHeight / kCellHeight)),
          climb(RoundInt(geometry.stepHeight / kCellHeight)),
          flatness(std::cos(Radians(geometry.maxSlopeDegrees))) {
        const Vec3 corner = baker.bounds.min + Vec3{tileX * kTileSize, 0, tileZ * kTileSize};
        volume = Bounds{corner, corner + kOne * kTileSize}.Grown(kBorderCells * cellSize);
        // A whole number as the bottom puts the 0.1 high layers of all tiles on one grid, so a
        // floor is rounded alike on both sides of a tile edge.
        volume.min.y = std::floor(shapes.lowY) - 1;
        volume.max.y = shapes.highY + 1;
    }

    std::vector<unsigned char> Run(std::span<const NavGeometry::Box> cutOuts) {
        if (!FindOpenSpace()) return {};
        for (int index : shapes.boxes) {
            const NavGeometry::Box& box = geometry.boxes[index];
            // Only faces are voxelized, so a floor that runs through a tall box would look open
            // inside it. For a box from 0 to 3 and a step of 0.4, floors from -0.4 to 2.6 are
            // blocked, while its own top stays walkable.
            if (IsUpright(box) && box.size.y > geometry.agentHeight) Block(box, 0, -geometry.stepHeight);
        }
        // Cut-outs are not voxelized, so the headroom filter has not seen them. Lowering the
        // bottom by the agent's height also takes the floor under one that hangs too low to pass.
        // The erosion in `BuildPolygons` then adds the clearance around them.
        for (const NavGeometry::Box& box : cutOuts) Block(box, -geometry.agentHeight, 0);
        return BuildPolygons() ? Pack() : std::vector<unsigned char>{};
    }

private:
    bool FindOpenSpace() {
        const int width = cells + 2 * kBorderCells;
        if (!rcCreateHeightfield(&context, *solid, width, width, &volume.min.x, &volume.max.x, cellSize, kCellHeight))
            return false;
        for (int index : shapes.boxes) Rasterize(geometry.boxes[index]);
        for (int index : shapes.triangles) {
            const auto& [corners, area] = geometry.triangles[index];
            const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
            Rasterize(corners[0], corners[1], corners[2], std::abs(normal.y) >= flatness ? area : NavArea::Blocked);
        }
        // This filter can make blocked spans walkable where they are a low step up from a floor,
        // so the headroom filter has to follow it and test those too.
        rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
        rcFilterWalkableLowHeightSpans(&context, headroom, *solid);
        return rcBuildCompactHeightfield(&context, headroom, climb, *solid, *open);
    }

    void Rasterize(const NavGeometry::Box& box) {
        // Rows go by axis, the negative side first. Row 3 is the top: its corners 2, 3, 7 and 6
        // all have the y bit. Neighbours in a row share an edge, so two triangles fill the face.
        constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                      {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
        for (int face = 0; face < 6; ++face) {
            Vec3 outward;
            outward[face / 2] = face % 2 ? 1 : -1;
            const float up = (box.pose.rotation * outward).y;
            if (up < -flatness && box.size.y < geometry.agentHeight) continue;  // A thin slab's top is enough.
            const NavArea area = up >= flatness ? box.area : NavArea::Blocked;
            const int* at = kFaces[face];
            Rasterize(Corner(box, at[0]), Corner(box, at[1]), Corner(box, at[2]), area);
            Rasterize(Corner(box, at[0]), Corner(box, at[2]), Corner(box, at[3]), area);
        }
    }

    void Rasterize(Vec3 a, Vec3 b, Vec3 c, NavArea area) {
        rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, static_cast<unsigned char>(area), *solid, 1);
    }

    /// Makes the floors inside the box unwalkable, with its bottom and top moved by the given amounts.
    void Block(const NavGeometry::Box& box, float bottomShift, float topShift) {
        const Vec3 outline[] = {Corner(box, 0), Corner(box, 1), Corner(box, 5), Corner(box, 4)};
        const Bounds extent = box.WorldBounds();
        rcMarkConvexPolyArea(&context, &outline[0].x, 4, extent.min.y + bottomShift - geometry.stepHeight,
                             extent.max.y + topShift, RC_NULL_AREA, *open);
    }

    bool BuildPolygons() {
        const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
        if (!rcErodeWalkableArea(&context, kClearanceCells, *open)) return false;
        // Paint comes after erosion and changes only cells that are still walkable, so it cannot
        // bring back blocked floor. It covers the world bounds: a 2 by 2 box turned by 45 degrees
        // paints about 2.8 by 2.8.
        for (int index : shapes.paint) {
            const Bounds region = geometry.paint[index].WorldBounds();
            rcMarkBoxArea(&context, &region.min.x, &region.max.x,
                          static_cast<unsigned char>(geometry.paint[index].area), *open);
        }
        return rcBuildRegionsMonotone(&context, *open, kBorderCells, kSmallestIslandCells, kMergedRegionCells) &&
               rcBuildContours(&context, *open, kOutlineErrorCells, 0, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&context, *outlines, kCornersPerPolygon, *polygons) && polygons->npolys > 0 &&
               rcBuildPolyMeshDetail(&context, *polygons, *open, kHeightSampleSpacing, kHeightError, *heights);
    }

    std::vector<unsigned char> Pack() {
        // A default Detour filter passes only polygons that share a flag with it, so unflagged
        // ones would not be found.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        // Voxels round every floor up by as much as a cell.
        polygons->bmin[1] -= kCellHeight;
        // Polygon vertices are cell counts above `bmin` and move along with it. These are world
        // positions, so each is moved itself.
        for (int i = 0; i < heights->nverts; ++i) heights->verts[3 * i + 1] -= kCellHeight;

        dtNavMeshCreateParams params{};
        params.verts = polygons->verts;
        params.vertCount = polygons->nverts;
        params.polys = polygons->polys;
        params.polyAreas = polygons->areas;
        params.polyFlags = polygons->flags;
        params.polyCount = polygons->npolys;
        params.nvp = polygons->nvp;
        params.detailMeshes = heights->meshes;
        params.detailVerts = heights->verts;
        params.detailVertsCount = heights->nverts;
        params.detailTris = heights->tris;
        params.detailTriCount = heights->ntris;
        params.walkableHeight = geometry.agentHeight;
        params.walkableRadius = kClearanceCells * cellSize;
        params.walkableClimb = geometry.stepHeight;
        params.tileX = tileX;
        params.tileY = tileZ;
        rcVcopy(params.bmin, polygons->bmin);
        rcVcopy(params.bmax, polygons->bmax);
        params.cs = cellSize;
        params.ch = kCellHeight;

        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&params, &data, &size)) return {};
        const Owned<void> owner(data, dtFree);
        return {data, data + size};
    }

    // Members are initialized in this order, and `cellSize` needs `cells`, which needs `geometry`.
    // Both references point into the baker, which has to outlive the job.
    const NavGeometry& geometry;
    const TileShapes& shapes;
    const int tileX, tileZ, cells;
    const float cellSize;
    const int headroom, climb;
    const float flatness;  ///< The least height of a walkable surface's normal.
    Bounds volume;

    rcContext context{false};
    const Owned<rcHeightfield> solid{rcAllocHeightfield(), rcFreeHeightField};
    const Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    const Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

TileBaker::TileBaker(NavGeometry source) : geometry(std::move(source)) {
    for (const auto& box : geometry.boxes) bounds.Include(box.WorldBounds());
    for (const auto& triangle : geometry.triangles) bounds.Include(BoundsOf(triangle));
    if (bounds.IsEmpty()) return;
    // One more than the floor, so that a shape on the far edge has a tile: widths of 64 and 70
    // both give 3 columns.
    columns = FloorInt(bounds.Size().x / kTileSize) + 1;
    rows = FloorInt(bounds.Size().z / kTileSize) + 1;
    shapes.resize(static_cast<size_t>(columns) * rows);

    const auto file = [this](const Bounds& extent, std::vector<int> TileShapes::* list, size_t index) {
        ForTilesIn(extent, [&](int tile) {
            (shapes[tile].*list).push_back(static_cast<int>(index));
            shapes[tile].lowY = std::min(shapes[tile].lowY, extent.min.y);
            shapes[tile].highY = std::max(shapes[tile].highY, extent.max.y);
        });
    };
    for (size_t i = 0; i < geometry.boxes.size(); ++i) file(geometry.boxes[i].WorldBounds(), &TileShapes::boxes, i);
    for (size_t i = 0; i < geometry.paint.size(); ++i) file(geometry.paint[i].WorldBounds(), &TileShapes::paint, i);
    for (size_t i = 0; i < geometry.triangles.size(); ++i)
        file(BoundsOf(geometry.triangles[i]), &TileShapes::triangles, i);
}

// The box is widened by the border, because a shape just outside a tile still affects its rim.
// With cells of 0.3, a box from 30 to 31 reaches from 28.5 to 32.5 and touches tiles 0 and 1. For
// a box far outside, clamping leaves a low above its high.
TileBaker::Range TileBaker::RangeOf(const Bounds& box) const {
    if (shapes.empty()) return {0, 0, -1, -1};
    const Bounds reach = box.Grown(kBorderCells * geometry.cellSize);
    const Vec3 low = (reach.min - bounds.min) / kTileSize, high = (reach.max - bounds.min) / kTileSize;
    return {std::max(FloorInt(low.x), 0), std::max(FloorInt(low.z), 0), std::min(FloorInt(high.x), columns - 1),
            std::min(FloorInt(high.z), rows - 1)};
}

std::vector<unsigned char> TileBaker::Bake(int tile, std::span<const NavGeometry::Box> cutOuts) const {
    // With no shape listed the heights are still infinite and could not bound a voxel grid.
    if (shapes[tile].lowY > shapes[tile].highY) return {};
    return Job(*this, tile).Run(cutOuts);
}

}  // namespace Engine
