// The street grid: junctions, the lane and sidewalk networks, and the patches of ground that they leave.
#include <algorithm>
#include <cmath>
#include <map>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

/// Joins points into a network, making one node of all that share a place.
class NetworkBuilder {
public:
    explicit NetworkBuilder(Network& network) : network(network) {}

    /// A street's length gets a node half-way, so that traffic can speed up and spawn between junctions.
    void JoinThroughMiddle(Vec3 a, Vec3 b) {
        // The ends are linked only by way of the middle node, never directly. The middle is not
        // flagged as a junction, while both ends are.
        const int middle = NodeAt((a + b) * 0.5f, false);
        Link(NodeAt(a, true), middle);
        Link(middle, NodeAt(b, true));
    }
    void Join(Vec3 a, Vec3 b) {
        // The node of `a` is looked up in a statement of its own, because two arguments of one
        // call may be evaluated in either order and the numbering of new nodes would then not be
        // fixed.
        const int first = NodeAt(a, true);
        Link(first, NodeAt(b, true));
    }

private:
    int NodeAt(Vec3 position, bool isJunction) {
        // Places are compared in tenths of a unit, which absorbs small rounding differences: x =
        // 12.31 and x = 12.34 both give 123 and share a node. Height is not part of the key.
        const std::pair key{std::lround(position.x * 10), std::lround(position.z * 10)};
        // The index offered is the one that the push_back below gives a new node. For a known
        // place it is ignored, and the position and flag from the first call stay.
        const auto [entry, isNew] = indices.try_emplace(key, static_cast<int>(network.nodes.size()));
        if (isNew) network.nodes.push_back({position, isJunction, {}});
        return entry->second;
    }
    void Link(int a, int b) {
        network.nodes[a].links.push_back(b);
        network.nodes[b].links.push_back(a);
    }

    Network& network;
    std::map<std::pair<long, long>, int> indices;
};

/// The junction at the south-west corner of a cell.
Junction JunctionOf(Cell cell, const Zoning& zoning) {
    // Two cells are enough to find all four arms. The cell's west and south sides are the arms
    // running north and east from the corner, and the diagonal cell's east and north sides are
    // those running south and west.
    const Cell diagonal{cell.x - 1, cell.z - 1};
    Junction junction{.position = {cell.Bounds().west, kRoadLevel, cell.Bounds().south},
                      .arms = {zoning.HasStreet(cell, Compass::West), zoning.HasStreet(cell, Compass::South),
                               zoning.HasStreet(diagonal, Compass::East), zoning.HasStreet(diagonal, Compass::North)}};
    const bool isBusy =
        zoning.DistrictOf(cell) == District::Downtown || zoning.DistrictOf(diagonal) == District::Downtown ||
        (zoning.DistrictOf(cell) == District::Midtown && zoning.DistrictOf(diagonal) == District::Midtown);
    junction.hasLights = isBusy && std::ranges::count(junction.arms, true) == 4;
    return junction;
}

void JoinSidewalks(NetworkBuilder& walks, const Street& street) {
    const Vec3 along = (street.to - street.from) * (kWalkOffset / kBlockPitch), lift(0, kPavementLevel, 0);
    // Swapping x and z gives a vector across the street because a street runs along one axis:
    // along = (w, 0, 0) yields (0, 0, w) and (0, 0, -w). The ends then fall on the corners that
    // JoinCorners uses, so both share nodes.
    for (const Vec3 across : {Vec3(along.z, 0, along.x), Vec3(-along.z, 0, -along.x)})
        walks.JoinThroughMiddle(street.from + along + across + lift, street.to - along + across + lift);
}

/// Joins a junction's four corners: by a crossing where a street leaves it, by plain sidewalk where none does.
void JoinCorners(NetworkBuilder& walks, const Junction& junction) {
    const Area corners = Around(junction.position, kWalkOffset);
    const Vec3 ring[] = {{corners.west, kPavementLevel, corners.north},
                         {corners.east, kPavementLevel, corners.north},
                         {corners.east, kPavementLevel, corners.south},
                         {corners.west, kPavementLevel, corners.south}};
    for (int i = 0; i < 4; ++i) walks.Join(ring[i], ring[(i + 1) % 4]);
}

Ground GroundOf(District district) {
    switch (district) {
        case District::Water: return Ground::Water;
        case District::Housing:
        case District::Park: return Ground::Grass;
        case District::Docks:
        case District::ArmyBase: return Ground::Yard;
        case District::Beach: return Ground::Sand;
        default: return Ground::Plaza;
    }
}

/// How far a point of a cell is from the nearest street's centre line, along the axes.
float DistanceToStreet(Vec3 point, Cell cell, const Zoning& zoning, bool countBridges) {
    float nearest = kBlockPitch;
    const auto consider = [&](Cell owner, Compass side, const Area& line) {
        if (!zoning.HasStreet(owner, side) || (!countBridges && zoning.HasBridge(owner, side))) return;
        // The largest overshoot on either axis counts, not the straight-line distance: 3 units
        // past the end of a line and 4 to its side make 4, not 5.
        nearest = std::min(
            nearest, std::max({line.west - point.x, point.x - line.east, line.south - point.z, point.z - line.north}));
    };
    // Each cell offers only its south and west lines, so the north and east edges of `cell` come
    // from its neighbours. With no street in reach the result stays at kBlockPitch.
    for (int dz = -1; dz <= 1; ++dz) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell owner{cell.x + dx, cell.z + dz};
            const Area b = owner.Bounds();
            consider(owner, Compass::South, {b.west, b.south, b.east, b.south});
            consider(owner, Compass::West, {b.west, b.south, b.west, b.north});
        }
    }
    return nearest;
}

Patch Classify(const Area& area, Cell cell, const Zoning& zoning) {
    // The centre speaks for the whole area, which holds because LayPatches cuts its areas at the
    // kerb and lot offsets.
    const float distance = DistanceToStreet(area.Center(), cell, zoning, true);
    const Ground ground = GroundOf(zoning.DistrictOf(cell));
    if (distance > kLotOffset) return {area, ground};
    // Ground over water is deck only where nothing but a bridge is near: leaving the bridges out
    // must push the nearest street beyond kLotOffset.
    const bool isDeck = ground == Ground::Water && DistanceToStreet(area.Center(), cell, zoning, false) > kLotOffset;
    return {area, distance < kKerbOffset ? Ground::Road : Ground::Pavement, isDeck};
}

/// Adds a patch, or grows an equal neighbour to its west or south over it.
void Merge(std::vector<Patch>& patches, const Patch& patch) {
    for (Patch& other : patches) {
        if (other.ground != patch.ground || other.isDeck != patch.isDeck) continue;
        Area& a = other.area;
        const Area& b = patch.area;
        // Exact comparison of floats works here, since LayPatches computes a shared edge from the
        // same base and the same band on both sides.
        const bool isWest = a.east == b.west && a.south == b.south && a.north == b.north;
        const bool isSouth = a.north == b.south && a.west == b.west && a.east == b.east;
        if (!isWest && !isSouth) continue;
        a.east = b.east;
        a.north = b.north;
        return;
    }
    patches.push_back(patch);
}

}  // namespace

void LayStreets(Plan& plan, const Zoning& zoning) {
    NetworkBuilder lanes(plan.lanes), walks(plan.sidewalks);
    for (const Cell cell : zoning.Cells()) {
        const Junction junction = JunctionOf(cell, zoning);
        // Skipping loses no street, since the cell's own west and south sides are among the arms.
        // Its other two sides are laid by the neighbours to the east and north, so no street is
        // laid twice.
        if (std::ranges::count(junction.arms, true) == 0) continue;
        plan.junctions.push_back(junction);
        JoinCorners(walks, junction);
        for (const Compass side : {Compass::West, Compass::South}) {
            if (!zoning.HasStreet(cell, side)) continue;
            const Vec3 run = side == Compass::West ? Vec3(0, 0, kBlockPitch) : Vec3(kBlockPitch, 0, 0);
            const Street street{junction.position, junction.position + run, zoning.HasBridge(cell, side)};
            plan.streets.push_back(street);
            lanes.JoinThroughMiddle(street.from, street.to);
            JoinSidewalks(walks, street);
        }
    }
}

void LayPatches(Block& block, Cell cell, const Zoning& zoning) {
    constexpr float kBands[] = {
        0, kKerbOffset, kLotOffset, kBlockPitch - kLotOffset, kBlockPitch - kKerbOffset, kBlockPitch};
    const float west = block.cell.west, south = block.cell.south;
    for (size_t z = 1; z < std::size(kBands); ++z) {
        // A row is merged from west to east before it meets the rows south of it. Whole strips can
        // then grow northwards, where their west and east edges match exactly.
        std::vector<Patch> row;
        for (size_t x = 1; x < std::size(kBands); ++x) {
            const Area area{west + kBands[x - 1], south + kBands[z - 1], west + kBands[x], south + kBands[z]};
            Merge(row, Classify(area, cell, zoning));
        }
        for (const Patch& patch : row) Merge(block.patches, patch);
    }
}

}  // namespace Content::City
