#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/math.h"

/// The plan of Brasslune: plain data from which the meshes, the colliders, the traffic maps, the navigation mesh and
/// the map picture are all made. Metres and degrees; north is +z, east is +x; a yaw of 0 faces north and 90 east.
///
/// The city is a square of blocks centred on the origin, which lies inside the Spire. Streets run between the blocks.
namespace Content::City {

using namespace Engine;

constexpr int kStandardBlocksPerSide = 11;
constexpr float kBlockPitch = 80;       ///< From one street's centre line to the next.
constexpr float kKerbOffset = 6;        ///< From a street's centre line to its kerb: one lane and a parking strip.
constexpr float kLotOffset = 10;        ///< From a street's centre line to the back of its sidewalk.
constexpr float kWalkOffset = 8.3f;     ///< From a street's centre line to where people walk.
constexpr float kParkingOffset = 4.8f;  ///< From a street's centre line to the middle of a parked car.
constexpr float kStopLineOffset = 11;   ///< From the middle of a junction to its stop lines.
constexpr float kLaneSpacer = 0.25f;    ///< From a street's centre line to the inner edge of its 3 m lane.
constexpr float kRoadLevel = 0;
constexpr float kPavementLevel = 0.1f;  ///< Sidewalks, lots, lawns and dry sand.
constexpr float kWaterLevel = -1.6f;
constexpr float kSeaBedLevel = -7;
constexpr float kShallowsFoot = -4.4f;  ///< The sand at the seaward edge of the shallows.
constexpr float kSpireRoofLevel = 97;

enum class District : int { Water, Downtown, Midtown, OldTown, Housing, Park, Docks, Resort, Beach, ArmyBase };
enum class Ground : int { Water, Road, Pavement, Plaza, Yard, Grass, Sand };
enum class Compass : int { North, East, South, West };

constexpr Compass kCompass[] = {Compass::North, Compass::East, Compass::South, Compass::West};
constexpr float YawOf(Compass side) { return 90.0f * static_cast<float>(side); }

/// A place on the ground (or on a roof) and the way that whatever stands there faces.
struct Spot {
    Vec3 position;
    float yaw = 0;

    Pose ToPose() const { return {position, Quat::FromYaw(yaw)}; }
};

/// The spot `right` and `ahead` metres from `from` in its own frame, turned by a further `turn` degrees.
Spot Offset(const Spot& from, float right, float ahead, float turn = 0);

/// An upright rectangle of the ground plane.
struct Area {
    float west = 0, south = 0, east = 0, north = 0;

    float Width() const { return east - west; }
    float Depth() const { return north - south; }
    Vec3 Center(float y = 0) const { return {(west + east) / 2, y, (south + north) / 2}; }
    bool Contains(float x, float z) const { return x >= west && x < east && z >= south && z < north; }
    bool Overlaps(const Area& o) const { return west < o.east && o.west < east && south < o.north && o.south < north; }
    Area Grown(float by) const { return {west - by, south - by, east + by, north + by}; }
    /// The middle of one edge, facing outwards.
    Spot Edge(Compass side, float y = 0) const;
};

/// The places that the game refers to by name. Each is free, level ground unless it says otherwise.
enum class Place : int {
    HeroStart,      ///< On the plaza south of the Spire, with open sky above.
    Hospital,       ///< Before its door.
    PoliceStation,  ///< Before its door.
    Garage,         ///< The forecourt: where the hero stands.
    GarageSlot,     ///< Where his own vehicle waits, facing the street.
    Helipad,
    WestPort,  ///< Dry land beside the west shore.
    EastPort,  ///< Dry land beside the east shore.
    SpireRoof,
    Park,
    Beach,
    Pier,
    Docks,
    OldTownSquare,
    ArmyGate,
    ArmyYard,
    StuntPark,
    Bridge,
    Count
};

enum class SpawnKind : int {
    Stroller,
    Gang,    ///< Their turf is the docks,
    Mafia,   ///< theirs the old town,
    Yakuza,  ///< and theirs the resort strip.
    Police,
    Soldier,
    Robot,
    Maniac,
    Health,
    Energy,
    Ammo,
    Weapon,
    Money,
    Santa,
    Hazard,     ///< A chemical spill in the docks.
    Onlooker,   ///< A civilian who stands at a bridge's railing, looking out over the water.
    Bystander,  ///< A civilian who stands about: at a shop window, a crossing, a parasol, a fountain or a kiosk.
    Docker,     ///< A worker of the docks, among the crates and containers.
};

struct Spawn {
    SpawnKind kind;
    Spot spot;
};

enum class ParkingKind : int { Car, Police, Army, Motorcycle, Bicycle, Helicopter, Tank, Mech };

struct Parking {
    ParkingKind kind;
    Spot spot;
};

/// Street furniture that can be knocked over.
enum class PropKind : int { Lamp, Bin, Bench, Hydrant, Sign, Mailbox, Cone, Barrel, Crate, Parasol, Billboard, Count };

struct Prop {
    PropKind kind;
    Spot spot;
};

enum class AmbientKind : int { Street, Park, Shore, Metro, Docks };

/// A box of ambient sound. The street zone covers the whole city; the others lie within it.
struct AmbientZone {
    AmbientKind kind;
    Vec3 center;
    Vec3 size;
};

struct MetroStation {
    static constexpr float kDepth = 3.2f, kStairRun = 7;

    std::string name;
    Spot street;    ///< On the pavement before the stairs, facing down them.
    Spot platform;  ///< At the foot of the stairs, `kDepth` down, facing up them.
    Area well;      ///< The opening in the ground.
};

/// A business that can be bought.
struct Property {
    std::string name;
    Spot door;
};

/// A two-way network: every link is listed at both of its ends.
struct Network {
    struct Node {
        Vec3 position;
        bool isJunction = false;  ///< A crossing or a corner, where traffic should slow down.
        std::vector<int> links;
    };
    std::vector<Node> nodes;
};

/// The stretch of street between two neighbouring junctions; `to` is north or east of `from`.
struct Street {
    Vec3 from, to;
    bool isBridge = false;
};

struct Junction {
    Vec3 position;
    bool arms[4] = {};  ///< Whether a street leaves it, by `Compass`.
    bool hasLights = false;
};

/// A level piece of ground or water. Together the patches tile the city, but for the metro wells.
struct Patch {
    Area area;
    Ground ground = Ground::Water;
    bool isDeck = false;  ///< Part of a bridge, with water beneath.
};

enum class BuildingStyle : int { Tower, Office, Apartments, Terrace, House, Warehouse, Hotel, Barracks, Hangar };

struct Building {
    BuildingStyle style;
    Area footprint;
    int floors = 1;
    Compass front = Compass::South;
    uint32_t seed = 0;  ///< Chooses colours, facade and ornament.
    std::string sign;   ///< A name over the door, for the buildings that people look for.

    static constexpr float kGroundFloorHeight = 4.2f, kFloorHeight = 3.2f;
    /// The height of its flat roof, or of its eaves, above the road.
    float Top() const { return kPavementLevel + kGroundFloorHeight + static_cast<float>(floors - 1) * kFloorHeight; }
};

/// Things that stand on the ground and never move, other than buildings.
enum class FixtureKind : int {
    Tree,
    StreetTree,
    Pine,
    Palm,
    Bush,
    FlowerBed,
    Fountain,
    Statue,
    Kiosk,
    BusStop,
    Containers,
    Crane,
    Silo,
    Ship,
    Boat,
    Lighthouse,
    FerrisWheel,
    Pier,
    LifeguardTower,
    BeachHut,
    Bandstand,
    Ramp,
    Helipad,
    WatchTower,
    Radar,
    Tent,
    Spire,
    ClockTower,
    Footbridge,
    PetrolCanopy,
    Slipway,
    Count
};

struct Fixture {
    FixtureKind kind;
    Spot spot;
    uint32_t seed = 0;
};

enum class WallKind : int { Hedge, Picket, LowWall, HighWall, Wire };

/// A straight boundary, running north or east. Low walls are 0.8 m and high ones 1.3 m: the hero vaults both.
struct Wall {
    WallKind kind;
    Vec3 from, to;
};

/// Flat colour laid over a lot: a garden path, a court, a painted line.
enum class PaintKind : int { Path, Asphalt, Court, WhiteLine, YellowLine, Lawn, Inlay };

struct Paint {
    PaintKind kind;
    Area area;
};

struct Block {
    District district = District::Water;
    Area cell;  ///< Up to the centre lines of the streets around it.
    std::vector<Patch> patches;
    std::vector<Building> buildings;
    std::vector<Fixture> fixtures;
    std::vector<Wall> walls;
    std::vector<Paint> paint;

    Area Lot() const { return cell.Grown(-kLotOffset); }
};

struct Plan {
    int blocksPerSide = kStandardBlocksPerSide;
    std::vector<Block> blocks;  ///< Row by row from the south-west corner, with one ring of sea around them.
    std::vector<Street> streets;
    std::vector<Junction> junctions;
    std::vector<Area> shallows;  ///< Sand that slopes south into the sea.
    Network lanes;               ///< Street centre lines at road level; one lane each way; no link is longer than 50 m.
    Network sidewalks;           ///< At pavement level, with the crossings.

    std::vector<Spawn> spawns;
    std::vector<Parking> parking;
    std::vector<Prop> props;
    std::vector<AmbientZone> ambientZones;
    std::vector<MetroStation> metroStations;
    std::vector<Property> properties;                ///< Four.
    std::vector<std::vector<Vec3>> collectibleSets;  ///< Three sets of ten, in a stable order: street, shore, roofs.
    Spot places[static_cast<int>(Place::Count)];

    /// Half the edge of the square that holds the city and a margin of sea: 500 at the standard size.
    float HalfExtent() const { return blocksPerSide * kBlockPitch / 2 + 60; }
    const Spot& At(Place place) const { return places[static_cast<int>(place)]; }
    /// Null outside the blocks.
    const Block* BlockAt(float x, float z) const;
    /// Null outside the blocks and in a metro well.
    const Patch* PatchAt(float x, float z) const;
    District DistrictAt(float x, float z) const;
    /// The point of the sidewalk network's links nearest to `position`, facing along the link.
    Spot NearestSidewalk(Vec3 position) const;
    /// The kerbside parking place nearest to `position`, facing with the traffic.
    Spot NearestKerbside(Vec3 position) const;
};

/// Lays the city out, the same way on every run, in a few milliseconds. A larger (odd) `blocksPerSide` wraps the
/// standard city in further rings of blocks.
Plan MakePlan(int blocksPerSide = kStandardBlocksPerSide);

/// The plan that the game scene is built from; made on first use, from any thread.
const Plan& ThePlan();

/// Chooses the size of `ThePlan` for the benchmark. Call it while no city scene exists.
void SetCitySize(int blocksPerSide);

}  // namespace Content::City
