// What lines the streets: furniture, trees, parked cars and people, and the spots that are spread over the whole city.
#include <algorithm>
#include <array>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

constexpr float kFurnitureOffset = kKerbOffset + 0.7f;
constexpr PropKind kTownProps[] = {PropKind::Bin, PropKind::Hydrant, PropKind::Mailbox, PropKind::Sign, PropKind::Bin};
constexpr District kBusyDistricts[] = {District::Downtown, District::Midtown, District::OldTown, District::Resort};
constexpr float kParkedCarOdds = 0.3f, kStrollerOdds = 0.3f;

/// One side of a street. `At` gives spots by their distance along it and from its centre line, facing the road.
struct Kerb {
    Spot middle;

    Spot At(float along, float fromCenterLine, float turn = 0) const {
        return Offset(middle, along, -fromCenterLine, turn);
    }
};

SpawnKind LocalsOf(District district, Dice& dice) {
    if (district == District::Docks) return dice.Chance(0.5f) ? SpawnKind::Gang : SpawnKind::Stroller;
    if (district == District::OldTown && dice.Chance(0.3f)) return SpawnKind::Mafia;
    if (district == District::Resort && dice.Chance(0.3f)) return SpawnKind::Yakuza;
    if (district == District::Downtown && dice.Chance(0.08f)) return SpawnKind::Police;
    return SpawnKind::Stroller;
}

void PlantKerb(Site& site, const Kerb& kerb) {
    const District district = site.block.district;
    if (district == District::Docks || district == District::ArmyBase || district == District::Park) return;
    const bool isSeaside = district == District::Resort || district == District::Beach;
    const bool isAvenue = isSeaside || district == District::Water || site.dice.Chance(0.6f);
    if (!isAvenue) return;
    for (const float along : {-23.0f, -7.0f, 23.0f}) {
        const Spot spot = kerb.At(along, kFurnitureOffset + 0.2f, site.dice.Float(0, 360));
        const auto isBefore = [&](const MetroStation& station) {
            return Distance(station.street.position, spot.position) < 6;
        };
        if (std::ranges::any_of(site.plan.metroStations, isBefore)) continue;
        site.block.fixtures.push_back(
            {isSeaside ? FixtureKind::Palm : FixtureKind::StreetTree, spot, site.dice.Bits()});
    }
}

void FurnishKerb(Site& site, const Kerb& kerb) {
    const District district = site.block.district;
    std::vector<Prop>& props = site.plan.props;
    props.push_back({PropKind::Lamp, kerb.At(-15, kFurnitureOffset)});
    props.push_back({PropKind::Lamp, kerb.At(15, kFurnitureOffset)});
    if (district == District::Water || district == District::Beach)
        props.push_back({PropKind::Bench, kerb.At(4, kFurnitureOffset + 0.2f, 180)});
    else if (district != District::ArmyBase)
        props.push_back({site.dice.Pick(kTownProps), kerb.At(site.dice.Chance(0.5f) ? -27 : 10, kFurnitureOffset)});
    if ((district == District::Midtown || district == District::Downtown) && site.dice.Chance(0.12f))
        site.block.fixtures.push_back({FixtureKind::BusStop, kerb.At(3, kFurnitureOffset), site.dice.Bits()});
}

void PeopleKerb(Site& site, const Kerb& kerb) {
    const District district = site.block.district;
    if (district == District::Water || district == District::ArmyBase) return;
    if (site.dice.Chance(kStrollerOdds)) {
        const Spot spot = kerb.At(site.dice.Float(-24, 24), kWalkOffset, site.dice.Chance(0.5f) ? 90 : -90);
        site.plan.spawns.push_back({LocalsOf(district, site.dice), spot});
    }
    if (site.dice.Chance(kParkedCarOdds)) {
        Spot spot = kerb.At(site.dice.Pick(std::array{-19.0f, 9.0f, 19.0f}), kParkingOffset, 90);
        spot.position.y = kRoadLevel;
        site.plan.parking.push_back({site.dice.Chance(0.12f) ? ParkingKind::Motorcycle : ParkingKind::Car, spot});
    }
}

Spot OnPavement(float x, float z, float yaw = 0) { return {{x, kPavementLevel, z}, yaw}; }

void AddPlaces(Plan& plan) {
    const auto name = [&](Place place, Spot spot) { plan.places[static_cast<int>(place)] = spot; };
    name(Place::WestPort, OnPavement(-440 + kWalkOffset, 0, 90));
    name(Place::EastPort, OnPavement(440 - kWalkOffset, -100, 270));
    name(Place::Docks, OnPavement(400, 11, 90));
    name(Place::Bridge, OnPavement(280 + kWalkOffset, 160));
    plan.properties = {{"Moonlight Diner", OnPavement(-80, -120 - kWalkOffset)},
                       {"Tidewater Hotel", OnPavement(96, -344)},
                       {"Old Town Bakery", OnPavement(-320, -40 + kWalkOffset, 180)},
                       {"Harbour Depot", OnPavement(320, -40 + kWalkOffset, 180)}};
    plan.spawns.push_back({SpawnKind::Hazard, OnPavement(296, -256)});
    plan.spawns.push_back({SpawnKind::Santa, OnPavement(-200, 225)});
    plan.spawns.push_back({SpawnKind::Santa, OnPavement(160, -48.3f)});
    plan.spawns.push_back({SpawnKind::Robot, OnPavement(400, -171, 270)});
    plan.parking.push_back({ParkingKind::Bicycle, OnPavement(-201, 140)});
    plan.parking.push_back({ParkingKind::Bicycle, OnPavement(-2, -380, 180)});
}

/// A second round of cars along the kerbs of the busy districts, in places that the first leaves free.
void FillKerbs(Plan& plan) {
    constexpr float kOdds = 0.5f, kAlong = -8;
    for (const Block& block : plan.blocks) {
        if (!Has(kBusyDistricts, block.district)) continue;
        Dice dice(static_cast<uint64_t>(RoundInt(block.cell.west * 7 + block.cell.south * 131)));
        for (const Compass side : kCompass) {
            const Spot spot = Kerb{block.cell.Edge(side, kRoadLevel)}.At(kAlong, kParkingOffset, 90);
            const auto isBeside = [&](const Parking& other) {
                return Distance(other.spot.position, spot.position) < 8;
            };
            if (dice.Chance(kOdds) && std::ranges::none_of(plan.parking, isBeside))
                plan.parking.push_back({ParkingKind::Car, spot});
        }
    }
}

/// Whether a car parked at `spot` would stand on the road, clear of the bridges' decks, of the other vehicles and of
/// everything that people come to.
bool HasRoomToPark(const Plan& plan, const Spot& spot) {
    // From its middle: to the next car, a length and a half; to a person, a mark or a door, half a length and a step.
    constexpr float kCarGap = 8, kRoom = 4.5f;
    const Vec3 at = spot.position;
    const Patch* patch = plan.PatchAt(at.x, at.z);
    if (!patch || patch->ground != Ground::Road || patch->isDeck) return false;
    return std::ranges::none_of(plan.parking,
                                [&](const Parking& other) { return Distance(other.spot.position, at) < kCarGap; }) &&
           !IsBesidePeoplesSpots(plan, at, kRoom);
}

/// Whether the street along that side of a block runs up to the city's end of a bridge: the end nearer the Spire.
/// The far ends lie on the island, which is left to the docks and the army.
bool LeadsToABridge(const Plan& plan, const Block& block, Compass side) {
    const Spot middle = block.cell.Edge(side, kRoadLevel);
    const Vec3 ends[] = {Offset(middle, -kBlockPitch / 2, 0).position, Offset(middle, kBlockPitch / 2, 0).position};
    return std::ranges::any_of(plan.streets, [&](const Street& street) {
        const Vec3 cityEnd = street.from.Length() < street.to.Length() ? street.from : street.to;
        return street.isBridge && std::ranges::any_of(ends, [&](Vec3 end) { return Distance(end, cityEnd) < 1; });
    });
}

/// The quiet streets' cars: residents' along the housing, and visitors' on the way to the bridges. They come after
/// all the others, so that the cars parked before them keep their models.
void ParkQuietKerbs(Plan& plan) {
    constexpr float kAlongs[] = {-21, -10, 10, 21};
    constexpr float kCarOdds = 0.45f;
    for (const Block& block : plan.blocks) {
        Dice dice(static_cast<uint64_t>(RoundInt(block.cell.west * 13 + block.cell.south * 173)));
        for (const Compass side : kCompass) {
            const bool isApproach = LeadsToABridge(plan, block, side);
            if (block.district != District::Housing && !isApproach) continue;
            const Kerb kerb{block.cell.Edge(side, kRoadLevel)};
            for (const float along : kAlongs) {
                const Spot spot = kerb.At(along, kParkingOffset, 90);
                if (dice.Chance(kCarOdds) && HasRoomToPark(plan, spot))
                    plan.parking.push_back({ParkingKind::Car, spot});
            }
        }
    }
}

/// People who have stopped on the bridges to look out over the water, on the walkways of the half nearer the city, and
/// a few who wait at the corner before it. Those stand on the left, away from the docks' gang on the island approach,
/// whose feud drew in whoever stood by it. These come last, so that nothing planned before them moves.
void AddOnlookers(Plan& plan) {
    struct Post {
        float along, right, turn;  // From the city's end of the bridge, facing the island.
    };
    constexpr float kRailing = kLotOffset - 0.7f, kRoom = 5;
    constexpr Post kPosts[] = {{-kWalkOffset - 1, -kWalkOffset, 0},
                               {-kWalkOffset - 12, -kWalkOffset, 20},
                               {-kWalkOffset - 3, kWalkOffset, -10},
                               {14, kRailing, 90},
                               {24, -kRailing, -90},
                               {33, kRailing, 90},
                               {50, -kRailing, -90}};
    for (const Street& street : plan.streets) {
        if (!street.isBridge) continue;
        const bool fromCity = street.from.Length() < street.to.Length();
        const Vec3 cityEnd = fromCity ? street.from : street.to, islandEnd = fromCity ? street.to : street.from;
        const Spot start{{cityEnd.x, kPavementLevel, cityEnd.z}, Heading(islandEnd - cityEnd)};
        for (const Post& post : kPosts) {
            const Spot spot = Offset(start, post.right, post.along, post.turn);
            if (!IsBesidePeoplesSpots(plan, spot.position, kRoom)) plan.spawns.push_back({SpawnKind::Onlooker, spot});
        }
    }
}

void AddAmbientZones(Plan& plan) {
    const float edge = 2 * plan.HalfExtent();
    plan.ambientZones = {{AmbientKind::Street, {0, 20, 0}, {edge, 80, edge}},
                         {AmbientKind::Park, {-200, 10, 200}, {140, 30, 140}},
                         {AmbientKind::Shore, {-40, 10, -435}, {640, 40, 130}},
                         {AmbientKind::Shore, {465, 10, -40}, {70, 40, 340}},
                         {AmbientKind::Docks, {360, 10, -80}, {160, 40, 400}}};
    for (const MetroStation& station : plan.metroStations)
        plan.ambientZones.push_back(
            {AmbientKind::Metro, station.well.Center(-2), {station.well.Width(), 3, station.well.Depth()}});
}

/// The middle of the highest flat roof of a block.
Vec3 HighestRoof(const Block& block) {
    const auto height = [](const Building& b) { return b.style == BuildingStyle::Terrace ? 0 : b.floors; };
    const Building& tallest = *std::ranges::max_element(block.buildings, {}, height);
    return tallest.footprint.Center(tallest.Top());
}

void AddCollectibles(Plan& plan) {
    constexpr float kStreets[][2] = {{11, -64},   {-200, 188}, {-327, -70}, {-160, -12},  {166, -98},
                                     {-240, 328}, {70, 408},   {-394, 74},  {-160, -208}, {208, 60}};
    constexpr float kShores[][2] = {{-300, -436}, {0, -470},  {240, -436}, {448, 100},  {288, 140},
                                    {160, 288},   {448, 220}, {0, 448},    {-448, 160}, {-448, -200}};
    constexpr Cell kRoofs[] = {{-1, 0}, {1, 0}, {0, 1}, {1, -1}, {0, 3}, {2, 1}, {-2, -1}, {0, -3}, {-1, -4}, {-1, 4}};
    plan.collectibleSets.resize(3);
    for (const auto& at : kStreets) plan.collectibleSets[0].push_back({at[0], kPavementLevel, at[1]});
    for (const auto& at : kShores) plan.collectibleSets[1].push_back({at[0], kPavementLevel, at[1]});
    for (const Cell cell : kRoofs) {
        const Vec3 center = cell.Bounds().Center();
        plan.collectibleSets[2].push_back(HighestRoof(*plan.BlockAt(center.x, center.z)));
    }
}

}  // namespace

bool IsBesideNamedSpots(const Plan& plan, Vec3 at, float room) {
    const auto isNear = [&](const Spot& spot) { return Distance(spot.position, at) < room; };
    return std::ranges::any_of(plan.places, isNear) ||
           std::ranges::any_of(plan.properties, [&](const Property& property) { return isNear(property.door); }) ||
           std::ranges::any_of(plan.metroStations, [&](const MetroStation& station) { return isNear(station.street); });
}

bool IsBesidePeoplesSpots(const Plan& plan, Vec3 at, float room) {
    const auto isNear = [&](const Spawn& spawn) { return Distance(spawn.spot.position, at) < room; };
    return std::ranges::any_of(plan.spawns, isNear) || IsBesideNamedSpots(plan, at, room);
}

void FurnishSidewalks(Site& site, const Zoning& zoning) {
    for (const Compass side : kCompass) {
        if (!zoning.HasStreet(site.cell, side) || zoning.HasBridge(site.cell, side)) continue;
        const Kerb kerb{site.block.cell.Edge(side, kPavementLevel)};
        PlantKerb(site, kerb);
        FurnishKerb(site, kerb);
        PeopleKerb(site, kerb);
    }
}

void AddCitywideSpots(Plan& plan) {
    AddPlaces(plan);
    FillKerbs(plan);
    ParkQuietKerbs(plan);
    AddAmbientZones(plan);
    AddCollectibles(plan);
    AddOnlookers(plan);
    AddBystanders(plan);
}

}  // namespace Content::City
