/*
 * Places things on a block and keeps a list of the ground they take, in world coordinates.
 * Buildings, fixtures and props are tested against that list and silently dropped on a clash;
 * paint, walls, people, vehicles and named places go in untested. The order of calls therefore
 * decides who gets the ground. Results go partly to the block and partly to the plan, and random
 * details come from the site's one dice, so an added or dropped item changes later rolls.
 */
#include <algorithm>
#include <cmath>

#include "content/city/plan/layout.h"

namespace Content::City {
namespace {

constexpr float kStandingRoom = 1.5f, kParkingRoom = 3.5f, kPropRoom = 0.7f, kWallRoom = 0.4f;

}  // namespace

float RoomFor(FixtureKind kind) {
    switch (kind) {
        case FixtureKind::Bush: return 1;
        case FixtureKind::Fountain:
        case FixtureKind::Bandstand:
        case FixtureKind::Footbridge:
        case FixtureKind::Silo:
        case FixtureKind::Lighthouse: return 5.5f;
        case FixtureKind::Containers:
        case FixtureKind::Ramp: return 6.5f;
        case FixtureKind::Helipad:
        case FixtureKind::PetrolCanopy: return 8;
        case FixtureKind::Tent:
        case FixtureKind::ClockTower:
        case FixtureKind::Radar: return 4;
        case FixtureKind::Spire: return 18;
        default: return 2;
    }
}

// Yaw turns clockwise from north, and height is kept. At yaw 90, 2 to the right and 5 ahead moves
// 5 east and 2 south.
Spot Offset(const Spot& from, float right, float ahead, float turn) {
    const float angle = Radians(from.yaw), sine = std::sin(angle), cosine = std::cos(angle);
    return {from.position + Vec3(right * cosine + ahead * sine, 0, ahead * cosine - right * sine), from.yaw + turn};
}

Area Around(Vec3 center, float reach) {
    return {center.x - reach, center.z - reach, center.x + reach, center.z + reach};
}

Spot Site::Local(float x, float z, float yaw) const { return {block.cell.Center(kPavementLevel) + Vec3(x, 0, z), yaw}; }

Area Site::Local(const Area& area) const {
    const Vec3 center = block.cell.Center();
    return {center.x + area.west, center.z + area.south, center.x + area.east, center.z + area.north};
}

bool Site::IsFree(const Area& area) const {
    return std::ranges::none_of(taken, [&](const Area& other) { return other.Overlaps(area); });
}

void Site::Build(BuildingStyle style, const Area& footprint, int floors, Compass front, std::string sign) {
    // Shrinking the tested area lets neighbours in a row share a wall, even with a rounding error
    // at the common edge.
    if (!IsFree(footprint.Grown(-0.01f))) return;
    Reserve(footprint);
    block.buildings.push_back({style, footprint, floors, front, dice.Bits(), std::move(sign)});
}

void Site::Fix(FixtureKind kind, const Spot& spot) {
    const Area room = Around(spot.position, RoomFor(kind));
    if (!IsFree(room)) return;
    Reserve(room);
    block.fixtures.push_back({kind, spot, dice.Bits()});
}

void Site::Put(PropKind kind, const Spot& spot) {
    const Area room = Around(spot.position, kPropRoom);
    if (!IsFree(room)) return;
    Reserve(room);
    plan.props.push_back({kind, spot});
}

Spot Site::AnywhereIn(const Area& area) {
    // The braces fix the order of the rolls: x, z, then yaw.
    return {{dice.Float(area.west, area.east), kPavementLevel, dice.Float(area.south, area.north)}, dice.Float(0, 360)};
}

void Site::Scatter(FixtureKind kind, const Area& area, int tries) {
    for (int i = 0; i < tries; ++i) Fix(kind, AnywhereIn(area));
}

void Site::Scatter(PropKind kind, const Area& area, int tries) {
    for (int i = 0; i < tries; ++i) Put(kind, AnywhereIn(area));
}

void Site::Lay(PaintKind kind, const Area& area) {
    // Lawns and painted lines stay free for other things to stand on.
    if (kind == PaintKind::Path || kind == PaintKind::Court) Reserve(area);
    block.paint.push_back({kind, area});
}

void Site::Fence(WallKind kind, const Spot& from, const Spot& to) {
    // `from` must not lie east or north of `to`, or the area would be inside out. A slanting wall
    // would reserve its whole bounding box.
    const Area line = Area{from.position.x, from.position.z, to.position.x, to.position.z}.Grown(kWallRoom);
    Reserve(line);
    block.walls.push_back({kind, from.position, to.position});
}

void Site::Name(Place place, const Spot& spot) {
    Reserve(Around(spot.position, kStandingRoom));
    plan.places[static_cast<int>(place)] = spot;
}

void Site::Park(ParkingKind kind, const Spot& spot) {
    const bool isLight = kind == ParkingKind::Bicycle || kind == ParkingKind::Motorcycle;
    Reserve(Around(spot.position, isLight ? kStandingRoom : kParkingRoom));
    plan.parking.push_back({kind, spot});
}

void Site::Post(SpawnKind kind, const Spot& spot) {
    // Callers that must not put a person on taken ground check `IsFree` first, as `FillBeach`
    // does.
    Reserve(Around(spot.position, kPropRoom));
    plan.spawns.push_back({kind, spot});
}

}  // namespace Content::City
