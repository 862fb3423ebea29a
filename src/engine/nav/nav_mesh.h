#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/nav/navigation.h"
#include "engine/nav/tile_baker.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Engine {

/// One level's tiled mesh. Tiles are baked ahead by a thread but join the mesh only when a query reaches them, so the
/// same queries always see the same mesh. Queries are for the main thread.
class NavMesh {
public:
    using CutOuts = std::span<const NavGeometry::Box>;

    explicit NavMesh(NavGeometry geometry);
    ~NavMesh();

    std::optional<NavPoint> Sample(Vec3 position, Vec3 reach);
    NavPath FindPath(Vec3 from, Vec3 to, CutOuts cutOuts, NavTraveller traveller);

    /// The heap that the tiles' data take, baked and joined. It grows as the bake runs ahead and as queries reach new
    /// ground, up to the whole level.
    int64_t HeldBytes() const { return bakedBytes + joinedBytes; }
    /// The processor time that the threads baking ahead have used so far, those of every mesh of the process.
    static double BakeAheadSeconds();

private:
    struct Tile {
        std::once_flag bakedOnce;
        std::vector<unsigned char> baked;  ///< Without cut-outs.
        std::vector<unsigned char> inUse;  ///< Detour writes its links into this.
        std::vector<NavGeometry::Box> cutOuts;
        bool attached = false;
    };
    struct Anchor {
        unsigned polygon = 0;
        Vec3 position;
    };

    const std::vector<unsigned char>& BakedTile(int index);
    void Attach(int index, std::vector<unsigned char> data);
    void AttachAll(const Bounds& region);
    void Carve(const Bounds& region, CutOuts cutOuts);
    Anchor Nearest(Vec3 position, Vec3 reach) const;
    NavPath Search(Anchor start, Anchor end) const;

    const TileBaker baker;
    std::vector<Tile> tiles;
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> filter;
    std::atomic<int64_t> bakedBytes = 0;  ///< Written by either thread.
    int64_t joinedBytes = 0;
    std::jthread bakeAhead;  ///< Last, so that it ends before the rest goes.
};

}  // namespace Engine
