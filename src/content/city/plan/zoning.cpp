/*
 * Answers what each cell of the city is used for, and from that its district, streets and bridges.
 * UseOf is the root: it reads the chart near the centre, draws a use from the cell's seed in the
 * suburbs, and gives sea beyond the reach. DistrictOf and HasStreet build on it, so the answers
 * agree without any stored map.
 */
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

/// The standard city, north at the top. See `Use` for the letters.
constexpr std::string_view kChart[kStandardBlocksPerSide] = {
    "~HHHHMM~AAA",  //
    "HHHHMMM~AAA",  //
    "HHPPMDM~kWl",  //
    "HHPPDDD~~~~",  //
    "OOMDDDDDMWC",  //
    "OOMhDSDMMWC",  //
    "OcMMDqDpMWW",  //
    "OOOMMMgMWCC",  //
    "HOOOMMMMWW~",  //
    "~HRRRRRRM~~",  //
    "~BBBBBBBB~~",  //
};
constexpr int kChartReach = kStandardBlocksPerSide / 2;
constexpr Use kSuburbs[] = {Use::Shops, Use::Houses, Use::Terraces, Use::Towers, Use::Warehouses};

struct Crossing {
    Cell cell;
    Compass side;
};
// Each bridge is listed from one side only; HasBridge also finds it from the other, so that cell
// {2, 4} has it on its South.
constexpr Crossing kBridges[] = {{{2, 3}, Compass::North}, {{3, 2}, Compass::East}};

bool NeedsStreets(Use use) { return use != Use::Sea && use != Use::Beach; }
bool JoinsItsLike(Use use) { return use == Use::Park || use == Use::Army; }

}  // namespace

Cell Cell::Towards(Compass side) const {
    return {x + (side == Compass::East) - (side == Compass::West),
            z + (side == Compass::North) - (side == Compass::South)};
}

Area Cell::Bounds() const {
    return Around({static_cast<float>(x) * kBlockPitch, 0, static_cast<float>(z) * kBlockPitch}, kBlockPitch / 2);
}

std::vector<Cell> Zoning::Cells() const {
    std::vector<Cell> cells;
    // One ring more than the city, because LayStreets takes only west and south sides: a reach of
    // 5 gives -6 to 6, or 169 cells.
    for (int z = -reach - 1; z <= reach + 1; ++z)
        for (int x = -reach - 1; x <= reach + 1; ++x) cells.push_back({x, z});
    return cells;
}

Use Zoning::UseOf(Cell cell) const {
    const int ring = std::max(std::abs(cell.x), std::abs(cell.z));
    if (ring > reach) return Use::Sea;
    if (ring > kChartReach) return Dice(cell.Seed()).Pick(kSuburbs);
    // Row 0 is the northernmost, so z is subtracted: with a chart reach of 5, cell {-5, 5} reads
    // row 0, column 0. The character itself becomes the Use.
    return static_cast<Use>(kChart[kChartReach - cell.z][kChartReach + cell.x]);
}

District Zoning::DistrictOf(Cell cell) const {
    switch (UseOf(cell)) {
        case Use::Sea: return District::Water;
        case Use::Towers:
        case Use::Spire:
        case Use::Plaza: return District::Downtown;
        case Use::Terraces:
        case Use::Square: return District::OldTown;
        case Use::Houses: return District::Housing;
        case Use::Park: return District::Park;
        case Use::Warehouses:
        case Use::Containers:
        case Use::Heliport:
        case Use::Stunts: return District::Docks;
        case Use::Hotels: return District::Resort;
        case Use::Beach: return District::Beach;
        case Use::Army: return District::ArmyBase;
        default: return District::Midtown;
    }
}

bool Zoning::HasBridge(Cell cell, Compass side) const {
    for (const Crossing& bridge : kBridges) {
        if (bridge.cell == cell && bridge.side == side) return true;
        if (bridge.cell == cell.Towards(side) && bridge.side == Opposite(side)) return true;
    }
    return false;
}

bool Zoning::HasStreet(Cell cell, Compass side) const {
    const Use here = UseOf(cell), there = UseOf(cell.Towards(side));
    // This comes before the bridge test, so two park cells never have a street between them.
    if (here == there && JoinsItsLike(here)) return false;
    return NeedsStreets(here) || NeedsStreets(there) || HasBridge(cell, side);
}

}  // namespace Content::City
