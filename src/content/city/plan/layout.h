#pragma once

#include "content/city/city_plan.h"

/// The steps of `MakePlan`, and what they share.
namespace Content::City {

/// A block, counted east and north from the one that holds the Spire.
struct Cell {
    int x = 0, z = 0;

    bool operator==(const Cell&) const = default;
    Cell Towards(Compass side) const;
    Area Bounds() const;
    uint32_t Seed() const { return static_cast<uint32_t>((x + 100) * 1009 + z + 100); }
};

/// What a block is used for. The letters are those of the zoning chart.
enum class Use : char {
    Sea = '~',
    Towers = 'D',
    Shops = 'M',
    Terraces = 'O',
    Houses = 'H',
    Park = 'P',
    Warehouses = 'W',
    Containers = 'C',
    Hotels = 'R',
    Beach = 'B',
    Army = 'A',
    Spire = 'S',
    Plaza = 'q',
    Square = 'c',
    Hospital = 'h',
    Police = 'p',
    Garage = 'g',
    Heliport = 'l',
    Stunts = 'k',
};

constexpr Compass Opposite(Compass side) { return static_cast<Compass>((static_cast<int>(side) + 2) % 4); }

/// The square of half-edge `reach` around a point.
Area Around(Vec3 center, float reach);

/// Says what stands where, and which streets that calls for.
class Zoning {
public:
    explicit Zoning(int blocksPerSide) : reach(blocksPerSide / 2) {}

    /// Every cell, the ring of sea included, in the order of `Plan::blocks`.
    std::vector<Cell> Cells() const;
    Use UseOf(Cell cell) const;
    District DistrictOf(Cell cell) const;
    bool HasStreet(Cell cell, Compass side) const;
    bool HasBridge(Cell cell, Compass side) const;

private:
    int reach;
};

/// One block while it is being filled. It keeps what is placed on it from overlapping.
class Site {
public:
    Site(Plan& plan, Block& block, Cell cell) : plan(plan), block(block), cell(cell), dice(cell.Seed()) {}

    Plan& plan;
    Block& block;
    const Cell cell;
    Dice dice;

    /// A spot at pavement level, in metres east and north of the block's centre.
    Spot Local(float x, float z, float yaw = 0) const;
    Area Local(const Area& area) const;

    /// Both ends included.
    int Roll(int low, int high) { return dice.Int(low, high + 1); }

    bool IsFree(const Area& area) const;
    void Reserve(const Area& area) { taken.push_back(area); }
    /// These three place nothing where the ground is taken.
    void Build(BuildingStyle style, const Area& footprint, int floors, Compass front, std::string sign = {});
    void Fix(FixtureKind kind, const Spot& spot);
    void Put(PropKind kind, const Spot& spot);
    void Scatter(FixtureKind kind, const Area& area, int tries);
    void Scatter(PropKind kind, const Area& area, int tries);
    /// These reserve the ground that they need.
    void Lay(PaintKind kind, const Area& area);
    void Fence(WallKind kind, const Spot& from, const Spot& to);
    void Name(Place place, const Spot& spot);
    void Park(ParkingKind kind, const Spot& spot);
    void Post(SpawnKind kind, const Spot& spot);

private:
    Spot AnywhereIn(const Area& area);

    std::vector<Area> taken;
};

void LayStreets(Plan& plan, const Zoning& zoning);
void LayPatches(Block& block, Cell cell, const Zoning& zoning);
void DigMetro(Site& site);
void FillOrdinaryBlock(Site& site, Use use, const Zoning& zoning);
/// False when the block is an ordinary one.
bool FillLandmarkBlock(Site& site, Use use);
void FurnishSidewalks(Site& site, const Zoning& zoning);
void AddCitywideSpots(Plan& plan);
/// The people who stand about in the streets, the beach, the docks and the squares. They come last of all.
void AddBystanders(Plan& plan);

/// Half the edge of the square of ground that a fixture keeps for itself.
float RoomFor(FixtureKind kind);
/// Whether a named place, a door or a metro entrance lies within `room` of `at`,
bool IsBesideNamedSpots(const Plan& plan, Vec3 at, float room);
/// or any of those or a person.
bool IsBesidePeoplesSpots(const Plan& plan, Vec3 at, float room);

}  // namespace Content::City
