// People who stand about where a passer-by looks for them: at shop windows and office doors, along the busiest
// sidewalks and at the kerb by the crossings, under the beach's parasols, among the docks' crates and containers, round
// the fountains, at the kiosks and the bus stops, and in little groups on the open ground. They are placed after
// everything else, so that nothing planned before them moves, and keep clear of it all.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

constexpr District kShoppingDistricts[] = {District::Downtown, District::Midtown, District::OldTown, District::Resort};
constexpr float kWindowGap = 0.7f;       ///< From a shop window to the nose of whoever looks in.
constexpr float kKerbWait = 7;           ///< From a street's centre line to those who wait to cross it.
constexpr float kBesideCrossing = 8.9f;  ///< From a junction's middle along the street, just short of its crossing.
constexpr float kShopperOdds = 0.3f, kCompanyOdds = 0.2f, kWaiterOdds = 0.5f, kBatherOdds = 0.6f, kDockerOdds = 0.35f,
                kFountainOdds = 0.6f, kCustomerOdds = 0.7f, kPassengerOdds = 0.7f;

/// Dice of a spot's own, so that what is drawn for one gathering changes no other.
Dice DiceAt(Vec3 at, uint32_t salt) { return Dice(static_cast<uint64_t>(RoundInt(at.x * 131 + at.z * 7)) << 8 ^ salt); }

float EdgeOf(const Area& area, Compass side) {
    switch (side) {
        case Compass::North: return area.north;
        case Compass::East: return area.east;
        case Compass::South: return area.south;
        case Compass::West: return area.west;
    }
    return 0;
}

bool IsShopFront(BuildingStyle style) { return style == BuildingStyle::Apartments || style == BuildingStyle::Terrace; }

bool HasFrontage(BuildingStyle style) {
    return IsShopFront(style) || style == BuildingStyle::Tower || style == BuildingStyle::Office ||
           style == BuildingStyle::Hotel || style == BuildingStyle::Warehouse;
}

/// The shortest distance from `at` to the segment between `from` and `to`, over the ground.
float DistanceToSegment(Vec3 at, Vec3 from, Vec3 to) {
    const Vec3 along = (to - from).Flat(), offset = (at - from).Flat();
    const float length = along.LengthSquared();
    const float share = length > 0 ? Clamp(Dot(offset, along) / length, 0.0f, 1.0f) : 0;
    return (offset - along * share).Length();
}

class Gathering {
public:
    explicit Gathering(Plan& plan) : plan(plan) {}

    void AtShopWindows();
    void AlongTheKerbs();
    void AtCrossings();
    void OnTheBeach();
    void AmongTheCrates();
    void RoundFountainsAndKiosks();
    void InGroups();

private:
    /// Whether a person fits there: on open ground, clear of buildings, walls, fixtures, props, vehicles, people and
    /// the metro's stairs, and well clear of the named places and the doors. One may stand under `shelter`, the
    /// fixture that is there for the waiting.
    bool HasRoom(Vec3 at, const Fixture* shelter = nullptr) const;
    /// True when the person was placed.
    bool Add(SpawnKind kind, const Spot& spot, const Fixture* shelter = nullptr) {
        if (!HasRoom(spot.position, shelter)) return false;
        plan.spawns.push_back({kind, spot});
        return true;
    }
    /// One who faces `toward`, from `reach` away at `degrees` round it.
    bool AddFacing(SpawnKind kind, Vec3 toward, float reach, float degrees) {
        const Spot spot = Offset({toward.WithY(kPavementLevel), degrees}, 0, reach, 180);
        return Add(kind, spot);
    }

    Plan& plan;
};

bool Gathering::HasRoom(Vec3 at, const Fixture* shelter) const {
    constexpr float kPropRoom = 1, kVehicleRoom = 4.5f, kPersonRoom = 0.8f, kPlaceRoom = 4, kBodyRoom = 0.6f,
                    kStairsRoom = 2;
    const Patch* patch = plan.PatchAt(at.x, at.z);
    const Block* block = plan.BlockAt(at.x, at.z);
    if (!patch || !block || patch->isDeck || patch->ground == Ground::Road || patch->ground == Ground::Water)
        return false;
    const auto isWithin = [&](Vec3 other, float room) { return (other - at).Flat().LengthSquared() < Square(room); };
    const auto isOn = [&](const Area& area) { return area.Contains(at.x, at.z); };
    return std::ranges::none_of(block->buildings,
                                [&](const Building& b) { return isOn(b.footprint.Grown(kBodyRoom)); }) &&
           std::ranges::none_of(block->walls,
                                [&](const Wall& w) { return DistanceToSegment(at, w.from, w.to) < kBodyRoom; }) &&
           std::ranges::none_of(
               block->fixtures,
               [&](const Fixture& f) { return &f != shelter && isOn(Around(f.spot.position, RoomFor(f.kind))); }) &&
           std::ranges::none_of(plan.props, [&](const Prop& p) { return isWithin(p.spot.position, kPropRoom); }) &&
           std::ranges::none_of(plan.parking,
                                [&](const Parking& p) { return isWithin(p.spot.position, kVehicleRoom); }) &&
           std::ranges::none_of(plan.spawns, [&](const Spawn& s) { return isWithin(s.spot.position, kPersonRoom); }) &&
           std::ranges::none_of(plan.metroStations,
                                [&](const MetroStation& m) { return isOn(m.well.Grown(kStairsRoom)); }) &&
           !IsBesideNamedSpots(plan, at, kPlaceRoom);
}

/// Before the ground floors that face the sidewalk: a shop window to look into, or an office door or a warehouse's
/// doors to wait at, now and then with company. A building's back has none of them.
void Gathering::AtShopWindows() {
    constexpr float kSpacing = 6, kFromCorner = 2;
    for (const Block& block : plan.blocks) {
        const bool isDocks = block.district == District::Docks;
        if (!isDocks && !Has(kShoppingDistricts, block.district)) continue;
        const Area lot = block.Lot();
        for (const Building& building : block.buildings) {
            if (!HasFrontage(building.style) || isDocks != (building.style == BuildingStyle::Warehouse)) continue;
            Dice dice = DiceAt(building.footprint.Center(), 1);
            for (const Compass side : kCompass) {
                const Spot face = building.footprint.Edge(side, kPavementLevel);
                const bool isOnLotLine = std::abs(EdgeOf(building.footprint, side) - EdgeOf(lot, side)) < 0.5f;
                if (side == Opposite(building.front) || !isOnLotLine) continue;
                const bool runsEast = side == Compass::North || side == Compass::South;
                const float half = (runsEast ? building.footprint.Width() : building.footprint.Depth()) / 2;
                const bool looksIn = IsShopFront(building.style);
                for (float along = -half + kFromCorner; along <= half - kFromCorner; along += kSpacing) {
                    if (!dice.Chance(kShopperOdds)) continue;
                    const float turn = looksIn ? 180 + dice.Float(-15, 15) : dice.Float(-40, 40);
                    const SpawnKind kind = isDocks ? SpawnKind::Docker : SpawnKind::Bystander;
                    if (!Add(kind, Offset(face, along, kWindowGap, turn)) || !dice.Chance(kCompanyOdds)) continue;
                    Add(kind, Offset(face, along + 0.9f, kWindowGap, turn + (looksIn ? -20 : 160)));
                }
            }
        }
    }
}

/// On the busiest sidewalks, a few more who have stopped: to look about, to wait for somebody, to make a call. So many
/// on each side of a block, wherever there is room.
void Gathering::AlongTheKerbs() {
    constexpr District kBusiest[] = {District::Downtown, District::Midtown};
    constexpr float kBackOfWalk = kLotOffset - kWindowGap;
    for (const Block& block : plan.blocks) {
        if (!Has(kBusiest, block.district)) continue;
        const int eachSide = block.district == District::Downtown ? 4 : 3;
        Dice dice = DiceAt(block.cell.Center(), 7);
        for (const Compass side : kCompass) {
            const Spot middle = block.cell.Edge(side, kPavementLevel);
            std::array<float, 8> alongs{-28, -20, -12, -4, 4, 12, 20, 28};
            for (size_t i = alongs.size() - 1; i > 0; --i)
                std::swap(alongs[i], alongs[dice.Int(0, static_cast<int>(i) + 1)]);
            int placed = 0;
            for (const float along : alongs) {
                if (placed == eachSide) break;
                const bool atKerb = dice.Chance(0.5f);
                const float turn = dice.Float(-60, 60) + (atKerb ? 0 : 90);
                placed += Add(SpawnKind::Bystander, Offset(middle, along, atKerb ? -kKerbWait : -kBackOfWalk, turn));
            }
        }
    }
}

/// At the kerb of the lit junctions, one beside each crossing now and then, facing across.
void Gathering::AtCrossings() {
    for (const Junction& junction : plan.junctions) {
        if (!junction.hasLights) continue;
        Dice dice = DiceAt(junction.position, 2);
        for (const float east : {-1.0f, 1.0f}) {
            for (const float north : {-1.0f, 1.0f}) {
                if (!dice.Chance(kWaiterOdds)) continue;
                const Vec3 corner = junction.position.WithY(kPavementLevel);
                if (dice.Chance(0.5f))
                    Add(SpawnKind::Bystander,
                        {corner + Vec3(east * kKerbWait, 0, north * kBesideCrossing), east > 0 ? 270.0f : 90.0f});
                else
                    Add(SpawnKind::Bystander,
                        {corner + Vec3(east * kBesideCrossing, 0, north * kKerbWait), north > 0 ? 180.0f : 0.0f});
            }
        }
    }
}

/// Under the parasols, looking out to sea or at a friend.
void Gathering::OnTheBeach() {
    for (const Prop& prop : plan.props) {
        const Vec3 at = prop.spot.position;
        if (prop.kind != PropKind::Parasol || plan.DistrictAt(at.x, at.z) != District::Beach) continue;
        Dice dice = DiceAt(at, 3);
        if (!dice.Chance(kBatherOdds)) continue;
        const Spot bather{at + Vec3(dice.Float(-1, 1), 0, -1.4f), 180 + dice.Float(-30, 30)};
        if (!Add(SpawnKind::Bystander, bather) || !dice.Chance(kCompanyOdds * 2)) continue;
        const Vec3 beside = bather.position + Vec3(1.3f, 0, 0.4f);
        Add(SpawnKind::Bystander, {beside, Heading(bather.position - beside)});
    }
}

/// Dockers at the crates, the barrels and the stacks of containers, looking the load over.
void Gathering::AmongTheCrates() {
    constexpr float kCrateReach = 1.4f, kStackReach = 7.5f;
    for (const Prop& prop : plan.props) {
        const Vec3 at = prop.spot.position;
        const bool isLoad = prop.kind == PropKind::Crate || prop.kind == PropKind::Barrel;
        if (!isLoad || plan.DistrictAt(at.x, at.z) != District::Docks) continue;
        Dice dice = DiceAt(at, 4);
        if (dice.Chance(kDockerOdds)) AddFacing(SpawnKind::Docker, at, kCrateReach, dice.Float(0, 360));
    }
    for (const Block& block : plan.blocks) {
        for (const Fixture& fixture : block.fixtures) {
            if (fixture.kind != FixtureKind::Containers) continue;
            Dice dice = DiceAt(fixture.spot.position, 5);
            if (dice.Chance(kDockerOdds))
                AddFacing(SpawnKind::Docker, fixture.spot.position, kStackReach, 90 * dice.Int(0, 4));
        }
    }
}

/// Round the fountains, watching the water, before the kiosks, being served, and under the bus shelters, waiting.
void Gathering::RoundFountainsAndKiosks() {
    constexpr int kAroundFountain = 6;
    constexpr float kKioskReach = 2.8f;
    for (const Block& block : plan.blocks) {
        for (const Fixture& fixture : block.fixtures) {
            Dice dice = DiceAt(fixture.spot.position, 6);
            const Vec3 at = fixture.spot.position;
            if (fixture.kind == FixtureKind::Fountain) {
                const float reach = RoomFor(FixtureKind::Fountain) * std::sqrt(2.0f) + 0.5f;
                for (int i = 0; i < kAroundFountain; ++i) {
                    const float degrees = 360.0f * static_cast<float>(i) / kAroundFountain + dice.Float(-15, 15);
                    if (dice.Chance(kFountainOdds)) AddFacing(SpawnKind::Bystander, at, reach, degrees);
                }
            }
            if (fixture.kind == FixtureKind::Kiosk && dice.Chance(kCustomerOdds))
                AddFacing(SpawnKind::Bystander, at, kKioskReach, fixture.spot.yaw + dice.Float(-20, 20));
            if (fixture.kind != FixtureKind::BusStop) continue;
            for (const float right : {-0.9f, 0.8f})
                if (dice.Chance(kPassengerOdds))
                    Add(SpawnKind::Bystander, Offset(fixture.spot, right, 0.3f, dice.Float(-30, 30)), &fixture);
        }
    }
}

/// Friends who have met on the open ground of the beach and of the squares, in a ring, talking.
void Gathering::InGroups() {
    constexpr float kRing = 0.8f, kReach = 28;
    const auto isSquare = [](const Fixture& fixture) {
        return fixture.kind == FixtureKind::Fountain || fixture.kind == FixtureKind::ClockTower;
    };
    for (const Block& block : plan.blocks) {
        const bool isBeach = block.district == District::Beach;
        if (!isBeach && std::ranges::none_of(block.fixtures, isSquare)) continue;
        Dice dice = DiceAt(block.cell.Center(), 8);
        const int groups = isBeach ? 4 : 3;
        for (int group = 0, tries = 0; group < groups && tries < 4 * groups; ++tries) {
            const Vec3 middle =
                block.cell.Center(kPavementLevel) + Vec3(dice.Float(-kReach, kReach), 0, dice.Float(-kReach, kReach));
            if (!HasRoom(middle)) continue;
            ++group;
            const int size = dice.Int(2, 4);
            const float first = dice.Float(0, 360);
            for (int i = 0; i < size; ++i)
                AddFacing(SpawnKind::Bystander, middle, kRing,
                          first + 360.0f * static_cast<float>(i) / static_cast<float>(size));
        }
    }
}

}  // namespace

void AddBystanders(Plan& plan) {
    Gathering gathering(plan);
    gathering.AtShopWindows();
    gathering.AlongTheKerbs();
    gathering.AtCrossings();
    gathering.OnTheBeach();
    gathering.AmongTheCrates();
    gathering.RoundFountainsAndKiosks();
    gathering.InGroups();
}

}  // namespace Content::City
