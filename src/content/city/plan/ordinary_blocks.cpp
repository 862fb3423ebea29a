// What stands on the lots of the everyday blocks. Positions are metres from the block's centre; a lot reaches 30 m.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

constexpr float kLot = kBlockPitch / 2 - kLotOffset;
constexpr float kBay = 3;  ///< Walls are whole numbers of window bays long.

// Widths are in bays. The largest floor count must exceed the smallest, or `BuildRow` would leave
// the range when it keeps neighbours apart.
struct RowStyle {
    BuildingStyle style;
    int minBays, maxBays;
    int minFloors, maxFloors;
    float depth;
};

constexpr RowStyle kShopRow{BuildingStyle::Apartments, 4, 7, 3, 8, 15};
constexpr RowStyle kTerraceRow{BuildingStyle::Terrace, 3, 4, 2, 4, 12};

/// The part of the lot along one side, between `from` and `to` along it.
Area Frontage(Compass side, float from, float to, float depth) {
    // `from` and `to` run eastward on the north and south sides and northward on the other two.
    // East from -9 to 6 at depth 15 gives {15, -9, 30, 6}.
    switch (side) {
        case Compass::North: return {from, kLot - depth, to, kLot};
        case Compass::South: return {from, -kLot, to, depth - kLot};
        case Compass::East: return {kLot - depth, from, kLot, to};
        default: return {-kLot, from, depth - kLot, to};
    }
}

// The length should be a whole number of bays, since the last building takes whatever is left.
// Where `Build` refuses a footprint, the row moves on and leaves a gap.
void BuildRow(Site& site, const RowStyle& row, Compass side, float from, float to) {
    int lastFloors = 0;
    while (to - from >= kBay) {
        float width = kBay * static_cast<float>(site.Roll(row.minBays, row.maxBays));
        // When the rest would be too short for another building, this one takes it all. With 30 m
        // left and 21 rolled, 9 is under the shop minimum of 12, so it becomes 30 m wide.
        if (to - from - width < kBay * static_cast<float>(row.minBays)) width = to - from;
        int floors = site.Roll(row.minFloors, row.maxFloors);
        // Neighbours differ in height: in a shop row, 8 after 8 becomes 7, and 5 after 5 becomes
        // 6.
        if (floors == lastFloors) floors += floors == row.maxFloors ? -1 : 1;
        // The odds are rolled just for apartments above five floors, so a change to this test
        // shifts the block's later rolls.
        const bool isOffice = row.style == BuildingStyle::Apartments && floors > 5 && site.dice.Chance(0.45f);
        site.Build(isOffice ? BuildingStyle::Office : row.style,
                   site.Local(Frontage(side, from, from + width, row.depth)), floors, side);
        from += width;
        lastFloors = floors;
    }
}

/// Buildings shoulder to shoulder around a green court, which an alley opens to the east and west.
void FillPerimeter(Site& site, const RowStyle& row) {
    // The north and south rows fill the corners. The side rows run between them, 6 m short at
    // opposite ends: with shops, west covers -9 to 15 and east -15 to 9.
    const float inner = kLot - row.depth, alley = 2 * kBay;
    BuildRow(site, row, Compass::South, -kLot, kLot);
    BuildRow(site, row, Compass::North, -kLot, kLot);
    BuildRow(site, row, Compass::West, -inner + alley, inner);
    BuildRow(site, row, Compass::East, -inner, inner - alley);
    const Area court = site.Local({-inner + 5, -inner + 5, inner - 5, inner - 5});
    // A lawn reserves no ground, so the trees can still stand on it. The pickup is posted before
    // them, which keeps them off the centre.
    site.Lay(PaintKind::Lawn, court);
    site.Post(site.dice.Pick(std::array{SpawnKind::Money, SpawnKind::Health, SpawnKind::Ammo, SpawnKind::Energy}),
              site.Local(0, 0));
    site.Scatter(FixtureKind::Tree, court.Grown(-2), 3);
    site.Put(PropKind::Crate, site.Local(-kLot + 4, -inner + 1));
    site.Put(PropKind::Barrel, site.Local(kLot - 4, inner - 1));
}

void FillTowers(Site& site) {
    // Counts rings inward from the third around the Spire, at 3 floors each. Cell (1, 0) gives 2,
    // hence towers of 18 to 26 floors; from three blocks out it is 0, hence 12 to 20.
    const int closeness = std::max(0, 3 - std::max(std::abs(site.cell.x), std::abs(site.cell.z)));
    const int lowParcel = site.Roll(0, 3);
    for (int parcel = 0; parcel < 4; ++parcel) {
        // At most 27 m each way on a lot of 60 m, so a cross at least 6 m wide stays open between
        // the four corners.
        const float width = kBay * static_cast<float>(site.Roll(7, 9));
        const float depth = kBay * static_cast<float>(site.Roll(7, 9));
        const bool isEast = parcel % 2 == 1, isNorth = parcel >= 2;
        const float west = isEast ? kLot - width : -kLot, south = isNorth ? kLot - depth : -kLot;
        const bool isLow = parcel == lowParcel;
        site.Build(isLow ? BuildingStyle::Office : BuildingStyle::Tower,
                   site.Local({west, south, west + width, south + depth}),
                   isLow ? site.Roll(6, 10) : site.Roll(12, 20) + 3 * closeness,
                   isNorth ? Compass::North : Compass::South);
    }
    site.Post(SpawnKind::Energy, site.Local(0, 0));
}

void BuildHome(Site& site, float x, Compass front) {
    const float out = front == Compass::North ? 1 : -1, half = site.dice.Chance(0.5f) ? 6 : 4.5f;
    // Takes distances outward from the block's middle line. For a south home, 13 and 22 become -13
    // and -22, and sorting them keeps the south edge first.
    const auto strip = [&](float west, float east, float near, float far) {
        return site.Local({x + west, std::min(out * near, out * far), x + east, std::max(out * near, out * far)});
    };
    // Paths and fences are placed without looking, so the whole home is dropped here if its ground
    // is taken. A neighbour's fence does not trip this: it reserves up to 9.9 m, and the parcel at
    // 20 starts at 10.5.
    if (!site.IsFree(strip(-9.5f, 9.5f, 12, kLot))) return;
    site.Build(BuildingStyle::House, strip(-half, half, 13, 22), site.Roll(1, 2), front);
    site.Lay(PaintKind::Path, strip(-0.9f, 0.9f, 22, kLot));
    const WallKind fence = site.dice.Pick(std::array{WallKind::Hedge, WallKind::Picket, WallKind::LowWall});
    // The two halves leave a gateway of 2.6 m. With the 0.4 m that a wall reserves past its ends,
    // they come just up to the path.
    site.Fence(fence, site.Local(x - 9.5f, out * (kLot - 0.6f)), site.Local(x - 1.3f, out * (kLot - 0.6f)));
    site.Fence(fence, site.Local(x + 1.3f, out * (kLot - 0.6f)), site.Local(x + 9.5f, out * (kLot - 0.6f)));
    site.Fix(FixtureKind::Bush, site.Local(x - 3, out * 23.4f));
    site.Fix(site.dice.Chance(0.5f) ? FixtureKind::Tree : FixtureKind::FlowerBed, site.Local(x + 6, out * 26));
    site.Scatter(site.dice.Chance(0.3f) ? FixtureKind::Pine : FixtureKind::Tree, strip(-8, 8, 3, 10), 1);
}

void FillHouses(Site& site) {
    for (const float x : {-20.0f, 0.0f, 20.0f}) {
        BuildHome(site, x, Compass::North);
        BuildHome(site, x, Compass::South);
    }
    site.Fence(WallKind::Hedge, site.Local(-kLot + 3, 0), site.Local(kLot - 3, 0));
}

void FillWarehouses(Site& site) {
    site.Build(BuildingStyle::Warehouse, site.Local({-kLot, 6, 6, kLot}), site.Roll(2, 3), Compass::South);
    site.Build(BuildingStyle::Warehouse, site.Local({6, -kLot, kLot, -9}), 2, Compass::South);
    site.Fix(FixtureKind::Silo, site.Local(23, 23));
    site.Fix(FixtureKind::Silo, site.Local(23, 11));
    site.Fix(FixtureKind::Containers, site.Local(-6, -21));
    site.Fence(WallKind::HighWall, site.Local(-kLot + 0.5f, -10), site.Local(-kLot + 0.5f, -2));
    site.Lay(PaintKind::YellowLine, site.Local({-26, 2.8f, 4, 3}));
    site.Post(SpawnKind::Gang, site.Local(-2, -4, 90));
    site.Post(SpawnKind::Gang, site.Local(1, -3, 250));
    site.Post(site.dice.Chance(0.5f) ? SpawnKind::Weapon : SpawnKind::Ammo, site.Local(11, 14));
    // With 0.7 m of room, props stay between z -8.7 and 2.7, off the halls at -9 and 6. The gang
    // is posted first, so nothing lands on them.
    site.Scatter(PropKind::Barrel, site.Local({-26, -8, 26, 2}), 4);
    site.Scatter(PropKind::Crate, site.Local({-26, -8, 26, 2}), 4);
}

void FillContainers(Site& site, const Zoning& zoning) {
    if (zoning.UseOf(site.cell.Towards(Compass::East)) == Use::Sea) {
        // `Fix` would reserve a square of 4 m, but the crane keeps 16 by 20 m. Reserving that
        // before the containers rules out the stack at (21.5, 0), which would reach from 15 to 28
        // m east.
        site.block.fixtures.push_back({FixtureKind::Crane, site.Local(22, 0, 90), site.dice.Bits()});
        site.Reserve(site.Local({14, -10, kLot, 10}));
    }
    // A stack reserves 13 m and columns are 14.5 m apart, so stacks do not block each other. Lanes
    // stay open from 6.5 to 14.5 m on both sides of the middle, for the lines, people and money.
    for (const float z : {-21.0f, 0.0f, 21.0f})
        for (const float x : {-22.0f, -7.5f, 7.0f, 21.5f})
            if (site.dice.Chance(0.8f)) site.Fix(FixtureKind::Containers, site.Local(x, z));
    for (const float z : {-11.0f, 11.0f}) site.Lay(PaintKind::YellowLine, site.Local({-28, z - 0.1f, 28, z + 0.1f}));
    site.Post(SpawnKind::Gang, site.Local(-4, -11, 60));
    site.Post(SpawnKind::Gang, site.Local(3, 11, 200));
    site.Post(SpawnKind::Money, site.Local(-15, 11));
    site.Scatter(PropKind::Barrel, site.Local({-28, -14, 28, 14}), 6);
}

void FillHotels(Site& site) {
    site.Build(BuildingStyle::Hotel, site.Local({-kLot, -12, -3, 6}), site.Roll(5, 11), Compass::South);
    site.Build(BuildingStyle::Hotel, site.Local({3, -15, kLot, 6}), site.Roll(4, 9), Compass::South);
    // With four floors at most, nothing here passes the office test in `BuildRow`.
    BuildRow(site, {BuildingStyle::Apartments, 4, 6, 2, 4, 15}, Compass::North, -kLot, kLot);
    for (const float x : {-16.5f, 16.5f}) {
        site.Fix(FixtureKind::FlowerBed, site.Local(x - 6, -20));
        site.Fix(FixtureKind::FlowerBed, site.Local(x + 6, -20));
        site.Fix(FixtureKind::Palm, site.Local(x - 10, -26));
        site.Fix(FixtureKind::Palm, site.Local(x + 10, -26));
        site.Put(PropKind::Parasol, site.Local(x - 4, -25));
        site.Put(PropKind::Parasol, site.Local(x + 4, -25));
    }
    site.Post(SpawnKind::Yakuza, site.Local(-1, -20, 150));
    site.Post(SpawnKind::Yakuza, site.Local(1.5f, -22, 300));
}

void FillBeach(Site& site) {
    for (const float x : {-30.0f, -10.0f, 10.0f, 30.0f})
        site.Fix(FixtureKind::Palm, site.Local(x + site.dice.Float(-3, 3), site.dice.Float(23, 27), x * 40));
    site.Fix(FixtureKind::LifeguardTower, site.Local(site.dice.Float(-25, 25), -30, 180));
    // Columns alternate between huts and a kiosk. An odd negative `x` leaves -1, not 1, so the
    // test is against 0.
    if (site.cell.x % 2 == 0)
        for (int hut = 0; hut < 5; ++hut) site.Fix(FixtureKind::BeachHut, site.Local(-26 + 4.5f * hut, 12, 180));
    else
        site.Fix(FixtureKind::Kiosk, site.Local(18, 14, 180));
    for (int i = 0; i < 3; ++i) {
        const Spot spot = site.Local(site.dice.Float(-30, 30), site.dice.Float(-22, 4), site.dice.Float(0, 360));
        // `Post` does not look at what is taken, so the check is made here. A taken spot is given
        // up, not rolled again.
        if (site.IsFree(Around(spot.position, 1))) site.Post(SpawnKind::Stroller, spot);
    }
    site.Scatter(PropKind::Parasol, site.Local({-36, -34, 36, 2}), 10);
    site.Scatter(FixtureKind::Palm, site.Local({-36, -5, 36, 20}), 3);
}

/// A quarter of the park. Its paths run along the edges that it shares with the other three, and out to the streets.
void FillPark(Site& site, const Zoning& zoning) {
    // The signs point to the middle of the park: a street on the east means that the park goes on
    // to the west, hence -1. Coordinates multiplied by them grow towards the shared corner.
    const float x = zoning.HasStreet(site.cell, Compass::East) ? -1 : 1;
    const float z = zoning.HasStreet(site.cell, Compass::North) ? -1 : 1;
    const auto part = [&](float x0, float z0, float x1, float z1) {
        return site.Local(
            {std::min(x * x0, x * x1), std::min(z * z0, z * z1), std::max(x * x0, x * x1), std::max(z * z0, z * z1)});
    };
    // True for the south-west quarter, so the four make one fountain between them. It must come
    // before the path around it, which reserves the same ground and would make `Fix` refuse.
    if (x > 0 && z > 0) {
        site.Fix(FixtureKind::Fountain, site.Local(40, 40));
        site.Name(Place::Park, site.Local(40, 28));
    }
    if (x < 0 && z > 0) site.Fix(FixtureKind::Bandstand, site.Local(-10, 12));
    if (x > 0 && z < 0) site.Lay(PaintKind::Court, site.Local({-14, -22, 14, -7}));
    if (x < 0 && z < 0) site.Fix(FixtureKind::Statue, site.Local(-8, -8, 225));
    site.Lay(PaintKind::Path, part(26, 26, 40, 40));
    site.Lay(PaintKind::Path, part(37.5f, -kLot, 40, 26));
    site.Lay(PaintKind::Path, part(-kLot, 37.5f, 26, 40));
    // The area has no depth, so its west and east edges are the wall's two ends. They keep that
    // order however the quarter is mirrored, as the strip reserved by `Fence` requires.
    site.Fence(WallKind::LowWall, {part(-kLot, -29.5f, 34, -29.5f).Edge(Compass::West, kPavementLevel).position},
               {part(-kLot, -29.5f, 34, -29.5f).Edge(Compass::East, kPavementLevel).position});
    for (const float along : {-16.0f, 2.0f, 18.0f}) {
        // At 36.6 m, a prop's room ends at 37.3, just short of the path at 37.5, so `Put` accepts
        // it.
        site.Put(along == 2 ? PropKind::Lamp : PropKind::Bench, site.Local(x * 36.6f, z * along, x * 90));
        site.Put(along == 2 ? PropKind::Bin : PropKind::Bench, site.Local(x * along, z * 36.6f, z > 0 ? 0 : 180));
    }
    site.Fix(FixtureKind::FlowerBed, site.Local(x * 23, z * 33));
    site.Fix(FixtureKind::FlowerBed, site.Local(x * 33, z * 23));
    site.Post(SpawnKind::Stroller, site.Local(x * 39, z * 8, 0));
    site.Post(SpawnKind::Stroller, site.Local(x * 30, z * 31, 90));
    // Planting comes last and fills what is left; tries that hit paths, benches or people are
    // lost.
    site.Scatter(FixtureKind::Tree, part(-26, -26, 33, 33), 22);
    site.Scatter(FixtureKind::Pine, part(-26, -26, 10, 10), 6);
    site.Scatter(FixtureKind::Bush, part(-26, -26, 34, 34), 10);
}

}  // namespace

void FillOrdinaryBlock(Site& site, Use use, const Zoning& zoning) {
    switch (use) {
        case Use::Towers: return FillTowers(site);
        case Use::Shops: return FillPerimeter(site, kShopRow);
        case Use::Terraces: return FillPerimeter(site, kTerraceRow);
        case Use::Houses: return FillHouses(site);
        case Use::Warehouses: return FillWarehouses(site);
        case Use::Containers: return FillContainers(site, zoning);
        case Use::Hotels: return FillHotels(site);
        case Use::Beach: return FillBeach(site);
        case Use::Park: return FillPark(site, zoning);
        // Uses without a case, such as the sea, get nothing here.
        default: return;
    }
}

}  // namespace Content::City
