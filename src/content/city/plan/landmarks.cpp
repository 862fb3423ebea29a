// The blocks and shores that exist once. Positions are metres from the block's centre; a lot reaches 30 m.
#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

// Bays are 3.2 m wide and 6 m deep, on asphalt that reaches 1 m beyond them. Six bays from 8 get
// seven lines, at 8, 11.2 and so on to 27.2.
void PaintBays(Site& site, float west, float south, int bays) {
    const float width = 3.2f * static_cast<float>(bays);
    site.Lay(PaintKind::Asphalt, site.Local({west - 1, south - 1, west + width + 1, south + 7}));
    // The extra metre in the bound keeps the closing line when the repeated sums round up, and is
    // too short to let in another bay.
    for (float x = west; x < west + width + 1; x += 3.2f)
        site.Lay(PaintKind::WhiteLine, site.Local({x - 0.07f, south, x + 0.07f, south + 6}));
}

/// A band of coloured stone around an area.
void PaintBorder(Site& site, const Area& local) {
    constexpr float kWidth = 0.7f;
    const Area in = site.Local(local), out = in.Grown(kWidth);
    // The south and north bands take the corners and the other two fit between them, so no stone
    // is laid twice. Round an area 16 m square, the first two are 17.4 m long and the others 16 m.
    for (const Area& band :
         {Area{out.west, out.south, out.east, in.south}, Area{out.west, in.north, out.east, out.north},
          Area{out.west, in.south, in.west, in.north}, Area{in.east, in.south, out.east, in.north}})
        site.Lay(PaintKind::Inlay, band);
}

void FillSpire(Site& site) {
    PaintBorder(site, {-21, -21, 21, 21});
    site.Fix(FixtureKind::Spire, site.Local(0, 0, 180));
    // This spot is in the plan's own coordinates and does not go through Local, so it does not
    // follow the block if the Spire moves to another cell.
    site.plan.places[static_cast<int>(Place::SpireRoof)] = {{0, kSpireRoofLevel, -6}, 180};
    // Each side is laid out from a spot 25 m out that faces outwards. The tree stands at one end
    // only, so that four sides give one tree to each corner instead of two.
    for (const Compass side : kCompass) {
        const Spot edge = Offset(site.Local(0, 0, YawOf(side)), 0, 25);
        site.Fix(FixtureKind::Tree, Offset(edge, 25, 0));
        site.Fix(FixtureKind::FlowerBed, Offset(edge, 9, 0));
        site.Fix(FixtureKind::FlowerBed, Offset(edge, -9, 0));
        site.Put(PropKind::Bench, Offset(edge, 16, 0));
        site.Put(PropKind::Bench, Offset(edge, -16, 0));
    }
}

void FillPlaza(Site& site) {
    PaintBorder(site, {-8, -2, 8, 14});
    PaintBorder(site, {-3, -28, 3, -4.5f});
    PaintBorder(site, {-11.5f, -21, -6, -4.5f});
    PaintBorder(site, {6, -21, 11.5f, -4.5f});
    site.Name(Place::HeroStart, site.Local(0, -16));
    site.Fix(FixtureKind::Fountain, site.Local(0, 6));
    // The two halves mirror each other, with x as the sign: a yaw of -x * 90 turns a thing on
    // either side towards the middle.
    for (const float x : {-1.0f, 1.0f}) {
        site.Lay(PaintKind::Lawn, site.Local({x * 21 - 6, -8, x * 21 + 6, 26}));
        for (const float z : {-3.0f, 9.0f, 21.0f}) {
            site.Fix(FixtureKind::Tree, site.Local(x * 21, z, z * 17));
            site.Put(z == 9 ? PropKind::Lamp : PropKind::Bench, site.Local(x * 14, z, -x * 90));
        }
        site.Fix(FixtureKind::FlowerBed, site.Local(x * 8, 24));
        site.Fix(FixtureKind::FlowerBed, site.Local(x * 9, -25));
        site.Post(SpawnKind::Stroller, site.Local(x * 9, 2 + x * 8, x * 60));
    }
    // The walls run along the south ends of the two lawns, half a metre clear of them and just as
    // wide.
    site.Fence(WallKind::LowWall, site.Local(15, -8.5f), site.Local(27, -8.5f));
    site.Fence(WallKind::HighWall, site.Local(-27, -8.5f), site.Local(-15, -8.5f));
    site.Fix(FixtureKind::Kiosk, site.Local(24, -22, 270));
    site.Put(PropKind::Parasol, site.Local(19, -19));
    site.Put(PropKind::Billboard, site.Local(27, -27.5f, 180));
    site.Park(ParkingKind::Bicycle, site.Local(14, -26, 180));
    // This car stands in the street south of the block: -40 is the street's centre line, and
    // taking off kPavementLevel brings it down from the sidewalk to the road.
    site.Park(ParkingKind::Car, {site.Local(-6, -40 + kParkingOffset).position - Vec3(0, kPavementLevel, 0), 270});
    site.Post(SpawnKind::Santa, site.Local(0, 20, 180));
}

void FillSquare(Site& site) {
    // The borders nest around the clock tower, from -2 to 14.25 and from -14 to 15.75 south to
    // north. Both end short of the terraces, which begin at 18.
    for (const float reach : {5.0f, 11.0f}) PaintBorder(site, {-reach, 8 - 2 * reach, reach, 13 + reach / 4});
    site.Fix(FixtureKind::ClockTower, site.Local(0, 8, 180));
    site.Name(Place::OldTownSquare, site.Local(0, -10));
    // Five houses of 12 m fill the lot's north side from -30 to 30 without gaps, their heights
    // alternating between 3 and 4.
    for (int i = 0; i < 5; ++i) {
        const float west = -30 + 12.0f * i;
        site.Build(BuildingStyle::Terrace, site.Local({west, 18, west + 12, 30}), 3 + i % 2, Compass::South);
    }
    for (const float x : {-1.0f, 1.0f}) {
        site.Fix(FixtureKind::Kiosk, site.Local(x * 16, 6, -x * 90));
        site.Fix(FixtureKind::Kiosk, site.Local(x * 16, -2, -x * 90));
        site.Fix(FixtureKind::Tree, site.Local(x * 25, 10));
        site.Fix(FixtureKind::Tree, site.Local(x * 25, -8));
        site.Put(PropKind::Bench, site.Local(x * 7, -22));
        site.Put(PropKind::Parasol, site.Local(x * 10, 13));
        site.Post(SpawnKind::Mafia, site.Local(x * 8, 1, -x * 90));
    }
    site.Fix(FixtureKind::Statue, site.Local(20, -22, 315));
    site.Post(SpawnKind::Santa, site.Local(10, -14, 200));
}

// The wings share the main building's side walls at 18 m and reach 9 m further south, which leaves
// a forecourt before the entrance.
void FillHospital(Site& site) {
    site.Build(BuildingStyle::Office, site.Local({-18, -6, 18, 18}), 7, Compass::South, "HOSPITAL");
    site.Build(BuildingStyle::Office, site.Local({-30, -15, -18, 30}), 3, Compass::West);
    site.Build(BuildingStyle::Office, site.Local({18, -15, 30, 30}), 3, Compass::East);
    site.Name(Place::Hospital, site.Local(0, -16, 180));
    site.Post(SpawnKind::Health, site.Local(6, -12));
    for (const float x : {-1.0f, 1.0f}) {
        // The lawns begin 9 m from the middle, so the way to the entrance stays 18 m wide.
        site.Lay(PaintKind::Lawn, site.Local({x * 19 - 10, -28, x * 19 + 10, -18}));
        site.Fix(FixtureKind::Tree, site.Local(x * 23, -23));
        site.Fix(FixtureKind::FlowerBed, site.Local(x * 14, -23));
        site.Put(PropKind::Bench, site.Local(x * 12, -8, 180));
    }
}

void FillPolice(Site& site) {
    site.Build(BuildingStyle::Office, site.Local({-27, -9, 3, 15}), 4, Compass::South, "POLICE");
    site.Build(BuildingStyle::Apartments, site.Local({-30, 15, 0, 30}), 6, Compass::North);
    site.Build(BuildingStyle::Apartments, site.Local({0, 15, 30, 30}), 5, Compass::North);
    // The named spot is on the middle line of the station, whose front runs from -27 to 3, and the
    // two officers stand 5 m to either side of that line.
    site.Name(Place::PoliceStation, site.Local(-12, -19, 180));
    site.Post(SpawnKind::Police, site.Local(-17, -14, 180));
    site.Post(SpawnKind::Police, site.Local(-7, -14, 180));
    PaintBays(site, 8, -24, 6);
    // The cars stand in the middle of the second and the fifth bay: 8 + 1.5 * 3.2 is 12.8, and 8 +
    // 4.5 * 3.2 is 22.4. Move them along with the bays.
    site.Park(ParkingKind::Police, site.Local(12.8f, -21, 180));
    site.Park(ParkingKind::Police, site.Local(22.4f, -21, 180));
    site.Fix(FixtureKind::Helipad, site.Local(18, 2));
    site.Fix(FixtureKind::Tree, site.Local(-25, -22));
    for (const float x : {8.0f, 17.0f, 27.0f}) site.Put(PropKind::Cone, site.Local(x, -27));
}

void FillGarage(Site& site) {
    site.Build(BuildingStyle::Warehouse, site.Local({-30, -9, -3, 12}), 2, Compass::North, "GARAGE");
    site.Build(BuildingStyle::Apartments, site.Local({-30, -30, 0, -12}), 5, Compass::South);
    site.Build(BuildingStyle::Apartments, site.Local({0, -30, 30, -12}), 4, Compass::South);
    site.Lay(PaintKind::Asphalt, site.Local({-30, 12, 30, 30}));
    site.Name(Place::Garage, site.Local(-24, 21));
    // The slot lies in the middle of the garage's front and midway between the yellow lines at -19
    // and -14, so the three have to move together.
    site.Name(Place::GarageSlot, site.Local(-16.5f, 20));
    for (const float x : {-19.0f, -14.0f}) site.Lay(PaintKind::YellowLine, site.Local({x - 0.1f, 16, x + 0.1f, 24}));
    site.Fix(FixtureKind::PetrolCanopy, site.Local(17, 19));
    site.Fix(FixtureKind::Kiosk, site.Local(17, 2));
    site.Park(ParkingKind::Motorcycle, site.Local(0, 18));
    site.Scatter(PropKind::Barrel, site.Local({-1, -8, 8, 8}), 4);
}

void FillHeliport(Site& site) {
    site.Fix(FixtureKind::Helipad, site.Local(-10, -12));
    site.Name(Place::Helipad, site.Local(-10, -24));
    // The helicopter shares the pad's centre, while the named place is 12 m south of it, clear of
    // the machine.
    site.Park(ParkingKind::Helicopter, site.Local(-10, -12, 180));
    site.Build(BuildingStyle::Hangar, site.Local({-27, 6, -3, 30}), 2, Compass::South);
    site.Fix(FixtureKind::Lighthouse, site.Local(22, -22));
    site.Fix(FixtureKind::Silo, site.Local(20, 20));
    site.Post(SpawnKind::Robot, site.Local(14, 0, 270));
    site.Scatter(PropKind::Cone, site.Local({-26, -26, 8, 2}), 8);
}

void FillStuntPark(Site& site) {
    site.Lay(PaintKind::Asphalt, site.Local({-29, -29, 29, 29}));
    site.Name(Place::StuntPark, site.Local(0, -26));
    // The first two ramps face each other along one line, 30 m apart.
    site.Fix(FixtureKind::Ramp, site.Local(-18, -14, 0));
    site.Fix(FixtureKind::Ramp, site.Local(-18, 16, 180));
    site.Fix(FixtureKind::Ramp, site.Local(14, 16, 90));
    site.Fix(FixtureKind::Ramp, site.Local(16, -14, 180));
    site.Fix(FixtureKind::Footbridge, site.Local(-5, -14));
    site.Park(ParkingKind::Motorcycle, site.Local(-5, -25));
    site.Post(SpawnKind::Maniac, site.Local(0, 4));
    // Seven cones, 7 m apart, make a slalom from -21 to 21.
    for (int i = -3; i <= 3; ++i) site.Put(PropKind::Cone, site.Local(3, 7.0f * i));
}

/// The base covers three blocks by two; its gate is in the middle of the south fence.
void FillArmy(Site& site) {
    // The base takes the cells from 3 to 5 eastwards, with 4 as its southern row. Each block works
    // out its own share from its cell, so these numbers must follow the base if it moves.
    const bool isWest = site.cell.x == 3, isEast = site.cell.x == 5, isSouth = site.cell.z == 4;
    // A side on the base's rim stops at 29, inside the lot, while an inner side runs on to 40, the
    // cell's edge, where it meets the neighbour's. That closes the fence across the blocks.
    const float west = isWest ? -29 : -40, east = isEast ? 29 : 40;
    const float south = isSouth ? -29 : -40, north = isSouth ? 40 : 29, outer = isSouth ? south : north;
    const bool hasGate = isSouth && !isWest && !isEast;
    // In the gate's block the fence comes in two pieces, which leave 14 m open between -7 and 7.
    site.Fence(WallKind::Wire, site.Local(west, outer), site.Local(hasGate ? -7 : east, outer));
    if (hasGate) site.Fence(WallKind::Wire, site.Local(7, outer), site.Local(east, outer));
    if (isWest || isEast) {
        const float x = isWest ? west : east;
        site.Fence(WallKind::Wire, site.Local(x, south), site.Local(x, north));
        // The tower stands inside the corner, at about 25 m on both axes.
        site.Fix(FixtureKind::WatchTower, site.Local(x * 0.86f, outer * 0.86f));
    }
    // Each row lays 10 m along its inner edge, and the two strips join into one road 20 m wide
    // between the rows.
    site.Lay(PaintKind::Asphalt, site.Local({west + 2, isSouth ? 30.0f : -40, east - 2, isSouth ? 40.0f : -30}));
    site.Post(SpawnKind::Soldier, site.Local(-12, isSouth ? 24 : -24, 180));
    site.Post(SpawnKind::Soldier, site.Local(12, isSouth ? 26 : -26, 90));
    if (hasGate) {
        // The drive runs from the gate to the strip that begins at 30, so that vehicles reach the
        // inner road on asphalt.
        site.Lay(PaintKind::Asphalt, site.Local({-6, -30, 6, 30}));
        site.Name(Place::ArmyGate, site.Local(0, -31.5f));
        site.Name(Place::ArmyYard, site.Local(0, 20));
        for (const float x : {-1.0f, 1.0f}) {
            site.Fix(FixtureKind::WatchTower, site.Local(x * 11, -25));
            site.Post(SpawnKind::Soldier, site.Local(x * 5, -26, 180));
            // The walls stand 10 to 18 m from the middle on both sides, clear of the drive.
            site.Fence(WallKind::HighWall, site.Local(x * 14 - 4, -14), site.Local(x * 14 + 4, -14));
        }
        site.Park(ParkingKind::Tank, site.Local(-20, 6, 90));
        site.Park(ParkingKind::Army, site.Local(20, 6, 270));
        // The gate's block is already dealt with, so this branch serves the two southern corners.
        site.Post(SpawnKind::Weapon, site.Local(20, -6));
    } else if (isSouth) {
        for (const float x : {-16.0f, 2.0f})
            site.Build(BuildingStyle::Barracks, site.Local({x, -18, x + 9, 12}), 1, Compass::North);
        for (const float z : {-12.0f, -2.0f, 8.0f}) site.Fix(FixtureKind::Tent, site.Local(20, z, 270));
        // The ammunition lies midway between the two barracks, whose facing walls are at -7 and 2.
        site.Post(SpawnKind::Ammo, site.Local(-2.5f, 0));
    } else if (isEast) {
        site.Fix(FixtureKind::Helipad, site.Local(-18, 4));
        site.Park(ParkingKind::Helicopter, site.Local(-18, 4, 180));
        site.Fix(FixtureKind::Radar, site.Local(12, 10));
    } else {
        site.Build(BuildingStyle::Hangar, site.Local({-21, -3, 3, 24}), 2, Compass::South);
        site.Fix(FixtureKind::Containers, site.Local(16, 14));
        site.Park(ParkingKind::Mech, site.Local(-15, -12, 180));
        if (!isWest) site.Park(ParkingKind::Mech, site.Local(0, -12, 180));
    }
    site.Scatter(PropKind::Crate, site.Local({-24, -24, 24, 24}), 4);
}

// The position is measured from the centre of the cell, and may lie beyond the lot.
struct ShoreFixture {
    Cell cell;
    FixtureKind kind;
    float x, z, yaw;
};

/// Things on and over the water, which need no room on a lot.
constexpr ShoreFixture kShoreFixtures[] = {
    {{6, 0}, FixtureKind::Ship, -16, 30, 0},       {{5, -3}, FixtureKind::Boat, 0, 14, 80},
    {{4, -4}, FixtureKind::Boat, -12, 5, 10},      {{4, -4}, FixtureKind::Boat, 12, 20, 95},
    {{2, 4}, FixtureKind::Boat, 0, 10, 170},       {{4, 2}, FixtureKind::Boat, 10, 0, 260},
    {{-5, -4}, FixtureKind::Boat, 16, 14, 30},     {{-2, -6}, FixtureKind::Boat, 0, -5, 70},
    {{0, -6}, FixtureKind::Pier, 0, 40, 180},      {{0, -5}, FixtureKind::FerrisWheel, 20, -12, 0},
    {{-6, 0}, FixtureKind::Slipway, 30, 0, 270},   {{-6, 3}, FixtureKind::Slipway, 30, 0, 270},
    {{6, -1}, FixtureKind::Slipway, -30, -20, 90}, {{6, 4}, FixtureKind::Slipway, -30, 0, 90},
    {{2, 3}, FixtureKind::Slipway, -30, -10, 90},  {{4, 2}, FixtureKind::Slipway, -10, -30, 0},
    {{-1, 6}, FixtureKind::Slipway, 0, -30, 0},
};

void FillShore(Site& site) {
    // The whole table is searched, since a cell may hold several entries: {4, -4} has two boats.
    for (const ShoreFixture& fixture : kShoreFixtures) {
        if (fixture.cell != site.cell) continue;
        const Spot spot = site.Local(fixture.x, fixture.z, fixture.yaw);
        // It goes straight into the block's list. Each one draws from the site's dice, so a new
        // entry in the table also changes what is drawn after it on that site.
        site.block.fixtures.push_back({fixture.kind, spot, site.dice.Bits()});
        site.Reserve(Around(spot.position, 17));
    }
    // The rest belongs to the one beach that leads to the pier. Its path runs to -40, the southern
    // edge of the cell, which is where the pier in the next cell begins.
    if (site.cell != Cell{0, -5}) return;
    site.Lay(PaintKind::Path, site.Local({-3, -40, 3, 30}));
    site.Name(Place::Pier, site.Local(0, -36, 180));
    site.Name(Place::Beach, site.Local(-12, -10, 180));
    site.Post(SpawnKind::Santa, site.Local(-6, 20));
}

struct StationSite {
    Cell cell;
    const char* name;
};

constexpr StationSite kStations[] = {
    {{0, -1}, "Spire Plaza"},  {{-4, -1}, "Clock Square"}, {{-2, 4}, "Linden Park"},
    {{3, -1}, "Harbour Gate"}, {{-2, -3}, "Sandside"},     {{4, 3}, "Fort Island"},
};

/// Takes `hole` out of the patch that holds it.
void Pierce(std::vector<Patch>& patches, const Area& hole) {
    for (Patch& patch : patches) {
        if (!patch.area.Overlaps(hole)) continue;
        // Copies, because the next steps overwrite the patch's north edge and push_back may move
        // the vector's storage, which leaves the reference dangling. For the same reason the loop
        // must end once patches were added.
        const Area whole = patch.area;
        const Ground ground = patch.ground;
        patch.area.north = hole.south;
        patches.push_back({{whole.west, hole.north, whole.east, whole.north}, ground});
        patches.push_back({{whole.west, hole.south, hole.west, hole.north}, ground});
        patches.push_back({{hole.east, hole.south, whole.east, hole.north}, ground});
        return;
    }
}

}  // namespace

// Needs the block's patches to be laid already, since the well is cut out of them; with none
// there, the station would be added without an opening in the ground.
void DigMetro(Site& site) {
    for (const StationSite& station : kStations) {
        if (station.cell != site.cell) continue;
        const Area well = site.Local({-26, -27, -22, -16});
        Spot platform = site.Local(-24, -18, 180);
        // The platform lies straight below the well's middle line, while the entrance stays at
        // ground level, 2.5 m south of the well.
        platform.position.y -= MetroStation::kDepth;
        site.plan.metroStations.push_back({station.name, site.Local(-24, -29.5f), platform, well});
        // Keeps a margin round the well, the widest at the south, where people come in.
        site.Reserve(site.Local({-28, -30, -20, -15}));
        Pierce(site.block.patches, well);
    }
}

// True means that the block is complete. False does not mean that nothing was added.
bool FillLandmarkBlock(Site& site, Use use) {
    switch (use) {
        case Use::Spire: FillSpire(site); break;
        case Use::Plaza: FillPlaza(site); break;
        case Use::Square: FillSquare(site); break;
        case Use::Hospital: FillHospital(site); break;
        case Use::Police: FillPolice(site); break;
        case Use::Garage: FillGarage(site); break;
        case Use::Heliport: FillHeliport(site); break;
        case Use::Stunts: FillStuntPark(site); break;
        case Use::Army: FillArmy(site); break;
        case Use::Sea:
        // Shores get their fixtures here but still report false, like the uses that have no
        // landmark.
        case Use::Beach: FillShore(site); return false;
        default: return false;
    }
    return true;
}

}  // namespace Content::City
