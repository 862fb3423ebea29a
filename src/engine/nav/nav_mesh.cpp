/*
 * Answers nearest-point and path queries on a Detour mesh made of tiles. A thread bakes tiles
 * ahead, while queries attach the tiles they need and bake those that aren't ready; `BakedTile`
 * lets both sides share one result. The thread touches only the baked data, so after construction
 * the Detour mesh changes in queries alone. `FindPath` attaches the plain tiles first, then swaps
 * in ones with obstacles cut out, and only then searches.
 */
#include "engine/nav/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <pthread.h>

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/base/thread_time.h"

namespace Engine {
namespace {

constexpr int kPolygonIdBits = 22;  ///< What Detour leaves for tile and polygon together.
constexpr int kSearchNodes = 16384, kMaxPathPolygons = 2048, kMaxCorners = 256;
constexpr float kWaterCost = 20, kOffRoadCost = 6;
constexpr Vec3 kStartReach{2, 2.5f, 2}, kGoalReach{5, 4, 5};
constexpr float kOffMeshGoalDistance = 1.5f;
/// A path may stray this far, plus half its span, outside the box around its ends.
constexpr float kDetourMargin = 40;
/// Obstacles are cut out this near to a path's start; the agent plans again before it meets the others.
constexpr float kCarveReach = 16;

/// The processor time of every mesh's thread that bakes ahead, over the whole process.
std::atomic<int64_t> bakeAheadNanoseconds = 0;

// Lets an obstacle jitter without a new bake. The comparison is with the box last cut out, so slow
// movement still adds up until it is noticed.
bool SameCutOut(const NavGeometry::Box& a, const NavGeometry::Box& b) {
    constexpr float kNoticedMetres = 0.3f, kNoticedDegrees = 8;
    return Distance(a.pose.position, b.pose.position) < kNoticedMetres && Distance(a.size, b.size) < kNoticedMetres &&
           AngleBetween(a.pose.rotation, b.pose.rotation) < kNoticedDegrees;
}

void YieldToOtherThreads() {
    const sched_param lowest{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &lowest);
}

/// The tiles from the middle of the world outwards. Play starts there and mostly stays near it, so the thread is soon
/// ahead of the queries there however large the world is, and they seldom have to bake a tile themselves.
std::vector<int> MiddleOutwards(const TileBaker& baker) {
    const int columns = std::max(baker.Columns(), 1), rows = baker.TileCount() / columns;
    const auto fromMiddle = [&](int tile) {
        // With 4 columns the middle is 1.5, so columns 1 and 2 are equally near. The stable sort
        // leaves such ties in index order.
        return Vec2{static_cast<float>(tile % columns) - static_cast<float>(columns - 1) / 2,
                    static_cast<float>(tile / columns) - static_cast<float>(rows - 1) / 2}
            .LengthSquared();
    };
    std::vector<int> order(baker.TileCount());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, fromMiddle);
    return order;
}

}  // namespace

// The baker has to come before `tiles`, which takes its size from it.
NavMesh::NavMesh(NavGeometry geometry)
    : baker(std::move(geometry)),
      tiles(baker.TileCount()),
      mesh(std::make_unique<dtNavMesh>()),
      query(std::make_unique<dtNavMeshQuery>()),
      filter(std::make_unique<dtQueryFilter>()) {
    dtNavMeshParams params{};
    std::copy_n(&baker.WorldBounds().min.x, 3, params.orig);
    params.tileWidth = params.tileHeight = TileBaker::kTileSize;
    // A power of two, so that tiles and polygons share the id bits evenly: 100 tiles make room for
    // 128, which leaves 4194304 / 128 = 32768 polygons to a tile.
    params.maxTiles = static_cast<int>(std::bit_ceil(std::max<size_t>(tiles.size(), 64)));
    params.maxPolys = (1 << kPolygonIdBits) / params.maxTiles;
    if (dtStatusFailed(mesh->init(&params)) || dtStatusFailed(query->init(mesh.get(), kSearchNodes)))
        Fail("The navigation mesh is too large");
    filter->setAreaCost(static_cast<int>(NavArea::Water), kWaterCost);

    // Started last, when all that it uses is ready. The stop request is seen only between tiles,
    // so destruction may wait for one bake to finish.
    bakeAhead = std::jthread([this](std::stop_token stop) {
        YieldToOtherThreads();
        for (const int tile : MiddleOutwards(baker)) {
            if (stop.stop_requested()) return;
            const double start = ThreadCpuSeconds();
            BakedTile(tile);
            bakeAheadNanoseconds += static_cast<int64_t>((ThreadCpuSeconds() - start) * 1e9);
        }
    });
}

// Defined here because the header only declares the Detour types, and deleting them needs their
// full definitions.
NavMesh::~NavMesh() = default;

double NavMesh::BakeAheadSeconds() { return static_cast<double>(bakeAheadNanoseconds) * 1e-9; }

const std::vector<unsigned char>& NavMesh::BakedTile(int index) {
    Tile& tile = tiles[index];
    const Waiting waiting;  // For the other thread, if it is baking this tile now.
    // The first caller bakes and a second one waits for it. Afterwards `baked` doesn't change, so
    // both threads may read it without a lock.
    std::call_once(tile.bakedOnce, [&] {
        tile.baked = baker.Bake(index);
        bakedBytes += static_cast<int64_t>(tile.baked.capacity());
    });
    return tile.baked;
}

// Detour works inside `inUse` without owning it. The old tile must therefore leave the mesh before
// its buffer is replaced, and the buffer must stay put while the tile is attached.
void NavMesh::Attach(int index, std::vector<unsigned char> data) {
    Tile& tile = tiles[index];
    if (!tile.inUse.empty())
        mesh->removeTile(mesh->getTileRefAt(index % baker.Columns(), index / baker.Columns(), 0), nullptr, nullptr);
    joinedBytes += static_cast<int64_t>(data.capacity()) - static_cast<int64_t>(tile.inUse.capacity());
    tile.inUse = std::move(data);
    // Set for an empty tile too, or every query there would attach it again.
    tile.attached = true;
    if (!tile.inUse.empty()) mesh->addTile(tile.inUse.data(), static_cast<int>(tile.inUse.size()), 0, 0, nullptr);
}

void NavMesh::AttachAll(const Bounds& region) {
    baker.ForTilesIn(region, [this](int index) {
        // Passes a copy, so that Detour's links don't get into `baked`, which `Carve` needs to
        // restore the tile.
        if (!tiles[index].attached) Attach(index, BakedTile(index));
    });
}

// Brings the tiles of a region in line with the obstacles now touching them. Tiles outside the
// region keep the cut-outs of earlier calls.
void NavMesh::Carve(const Bounds& region, CutOuts cutOuts) {
    baker.ForTilesIn(region, [&](int index) {
        std::vector<NavGeometry::Box> wanted;
        for (const NavGeometry::Box& box : cutOuts) {
            baker.ForTilesIn(box.WorldBounds(), [&](int touched) {
                if (touched == index) wanted.push_back(box);
            });
        }
        // A tile whose obstacle has left has nothing wanted but old cut-outs, so it goes on and
        // gets its plain data back.
        if (std::ranges::equal(wanted, tiles[index].cutOuts, SameCutOut)) return;
        Attach(index, wanted.empty() ? BakedTile(index) : baker.Bake(index, wanted));
        tiles[index].cutOuts = std::move(wanted);
    });
}

// `reach` is half the size of the search box. A `polygon` of 0 means that nothing was found.
NavMesh::Anchor NavMesh::Nearest(Vec3 position, Vec3 reach) const {
    Anchor anchor;
    query->findNearestPoly(&position.x, &reach.x, filter.get(), &anchor.polygon, &anchor.position.x);
    // Detour tests the polygons' bounding boxes, which a sloping or slanted one fills badly.
    if (!Bounds{position - reach, position + reach}.Contains(anchor.position)) anchor.polygon = 0;
    return anchor;
}

std::optional<NavPoint> NavMesh::Sample(Vec3 position, Vec3 reach) {
    const Bounds region{position - reach, position + reach};
    if (!position.IsFinite() || !region.Overlaps(baker.WorldBounds())) return {};
    AttachAll(region);
    const Anchor anchor = Nearest(position, reach);
    unsigned char area = 0;
    // Also the way out when nothing was found, since polygon 0 has no area.
    if (dtStatusFailed(mesh->getPolyArea(anchor.polygon, &area))) return {};
    return NavPoint{anchor.position, static_cast<NavArea>(area)};
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, CutOuts cutOuts, NavTraveller traveller) {
    const Bounds level = baker.WorldBounds().Grown(kGoalReach.x);
    if (!level.Contains(from) || !level.Contains(to)) return {};
    // For ends 60 apart the margin is 40 + 30 = 70. It also covers the smaller region that `Carve`
    // works on, which counts on its tiles being attached.
    AttachAll(Bounds{Min(from, to), Max(from, to)}.Grown(kDetourMargin + Distance(from, to) / 2));
    Carve(Bounds{from, from}.Grown(kCarveReach), cutOuts);

    const Anchor start = Nearest(from, kStartReach), end = Nearest(to, kGoalReach);
    if (!start.polygon || !end.polygon) return {};
    // Set on every call, as the filter is shared and would otherwise keep the last traveller's
    // cost. For a driver, 1 metre off the road weighs as much as 6 on it.
    filter->setAreaCost(static_cast<int>(NavArea::Walkable), traveller == NavTraveller::Driver ? kOffRoadCost : 1);
    NavPath path = Search(start, end);
    // A goal 1 metre off the mesh's edge is still reached exactly, at the mesh's height; for one 3
    // metres off, the path ends at the edge.
    if (path.complete && (to - end.position).Flat().Length() < kOffMeshGoalDistance)
        path.corners.back() = to.WithY(end.position.y);
    return path;
}

NavPath NavMesh::Search(Anchor start, Anchor end) const {
    dtPolyRef corridor[kMaxPathPolygons];
    int length = 0;
    query->findPath(start.polygon, end.polygon, &start.position.x, &end.position.x, filter.get(), corridor, &length,
                    kMaxPathPolygons);
    if (length == 0) return {};

    // If the goal can't be reached, Detour's corridor ends at the nearest polygon it found, and
    // the path then ends at that polygon's closest point to the goal.
    const bool complete = corridor[length - 1] == end.polygon;
    Vec3 last = end.position;
    if (!complete) query->closestPointOnPoly(corridor[length - 1], &end.position.x, &last.x, nullptr);
    Vec3 corners[kMaxCorners];
    int count = 0;
    query->findStraightPath(&start.position.x, &last.x, corridor, length, &corners[0].x, nullptr, nullptr, &count,
                            kMaxCorners);
    if (count == 0) return {};
    // Start and end can fall together into one corner. Doubling it gives every path found at least
    // two.
    if (count == 1) corners[count++] = last;
    return {{corners, corners + count}, complete};
}

}  // namespace Engine
