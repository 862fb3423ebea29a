/*
 * Lays the city out block by block and answers questions about the result. `MakePlan` lays the
 * streets, then patches and fills each cell, and ends with the citywide spots. Lookups by position
 * rely on the order in which it stores the blocks. The process shares one plan, which
 * `SetCitySize` replaces.
 */
#include "content/city/city_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <mutex>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

std::mutex planMutex;
std::unique_ptr<Plan> currentPlan;

/// Finds the nearest point of a set of segments that run along the axes.
class NearestSegment {
public:
    explicit NearestSegment(Vec3 target) : target(target) {}

    // Clamping both axes gives the nearest point only because the segment has no length along one
    // of them. A target at x = 10, z = 7 and a segment along z = 4 from x = -40 to 40 give (10,
    // 4), 3 m off. Height is left out of the distance, and on a tie the first segment stays.
    void Consider(Vec3 from, Vec3 to) {
        const Vec3 point(std::clamp(target.x, std::min(from.x, to.x), std::max(from.x, to.x)), from.y,
                         std::clamp(target.z, std::min(from.z, to.z), std::max(from.z, to.z)));
        const float distance = std::hypot(point.x - target.x, point.z - target.z);
        if (distance >= bestDistance) return;
        bestDistance = distance;
        const Compass heading = from.x != to.x ? (to.x > from.x ? Compass::East : Compass::West)
                                               : (to.z > from.z ? Compass::North : Compass::South);
        best = {point, YawOf(heading)};
    }

    Spot best;

private:
    Vec3 target;
    float bestDistance = std::numeric_limits<float>::max();
};

}  // namespace

Spot Area::Edge(Compass side, float y) const {
    Vec3 point = Center(y);
    if (side == Compass::North || side == Compass::South)
        point.z = side == Compass::North ? north : south;
    else
        point.x = side == Compass::East ? east : west;
    return {point, YawOf(side)};
}

const Block* Plan::BlockAt(float x, float z) const {
    const int perSide = blocksPerSide + 2;
    // For 11 blocks `perSide` is 13: 0 gives 6, the middle block, and -520 gives 0. Just beyond
    // the west and south edges a plain cast would turn -0.3 into 0, a valid index; `floor` gives
    // -1.
    const auto index = [&](float along) { return static_cast<int>(std::floor(along / kBlockPitch + perSide / 2.0f)); };
    const int column = index(x), row = index(z);
    if (column < 0 || row < 0 || column >= perSide || row >= perSide) return nullptr;
    return &blocks[row * perSide + column];
}

District Plan::DistrictAt(float x, float z) const {
    const Block* block = BlockAt(x, z);
    return block ? block->district : District::Water;
}

const Patch* Plan::PatchAt(float x, float z) const {
    const Block* block = BlockAt(x, z);
    if (!block) return nullptr;
    const auto found = std::ranges::find_if(block->patches, [&](const Patch& p) { return p.area.Contains(x, z); });
    return found == block->patches.end() ? nullptr : &*found;
}

Spot Plan::NearestSidewalk(Vec3 position) const {
    NearestSegment search(position);
    for (const Network::Node& node : sidewalks.nodes) {
        // A link from a pavement node to a corner still counts, since it is listed at both ends;
        // only links between two junction nodes drop out.
        if (node.isJunction) continue;  // Leaves the crossings out.
        for (const int link : node.links) search.Consider(node.position, sidewalks.nodes[link].position);
    }
    return search.best;
}

Spot Plan::NearestKerbside(Vec3 position) const {
    constexpr float kClearOfJunction = kStopLineOffset + 4;
    NearestSegment search(position);
    for (const Street& street : streets) {
        // Unit length, because a street spans one pitch.
        const Vec3 along = (street.to - street.from) * (1 / kBlockPitch);
        const Vec3 right = Vec3(along.z, 0, -along.x) * kParkingOffset;
        const Vec3 from = street.from + along * kClearOfJunction, to = street.to - along * kClearOfJunction;
        search.Consider(from + right, to + right);
        // Runs backwards, to head with the traffic on the far side: for a street north along x =
        // 40, x = 44.8 faces north and x = 35.2 south.
        search.Consider(to - right, from - right);
    }
    return search.best;
}

Plan MakePlan(int blocksPerSide) {
    Plan plan;
    // Even sizes go up to the next odd one and small ones to the standard: 12 gives 13, 4 gives
    // 11. An odd count keeps a block centred on the origin.
    plan.blocksPerSide = std::max(blocksPerSide | 1, kStandardBlocksPerSide);
    const Zoning zoning(plan.blocksPerSide);
    LayStreets(plan, zoning);
    for (const Cell cell : zoning.Cells()) {
        // Holds for one pass only: the next `emplace_back` may move the blocks.
        Block& block = plan.blocks.emplace_back();
        block.district = zoning.DistrictOf(cell);
        block.cell = cell.Bounds();
        LayPatches(block, cell, zoning);

        const Use use = zoning.UseOf(cell);
        if (use == Use::Sea && zoning.UseOf(cell.Towards(Compass::North)) == Use::Beach)
            plan.shallows.push_back({block.cell.west, block.cell.Center().z, block.cell.east, block.cell.north});
        Site site(plan, block, cell);
        DigMetro(site);
        if (!FillLandmarkBlock(site, use)) FillOrdinaryBlock(site, use, zoning);
        FurnishSidewalks(site, zoning);
    }
    AddCitywideSpots(plan);
    return plan;
}

const Plan& ThePlan() {
    const std::scoped_lock lock(planMutex);
    if (!currentPlan) currentPlan = std::make_unique<Plan>(MakePlan());
    return *currentPlan;
}

void SetCitySize(int blocksPerSide) {
    const std::scoped_lock lock(planMutex);
    // Frees the old plan, so references that `ThePlan` gave out earlier no longer hold.
    currentPlan = std::make_unique<Plan>(MakePlan(blocksPerSide));
}

}  // namespace Content::City
