#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "content/art/kit/solids.h"
#include "content/city/city_plan.h"

/// The city's looks and its solid shapes are modelled side by side, so that they cannot disagree.
namespace Content::City {

enum class SolidKind : int { Terrain, Road, Building, Fixture, Tree, Water, Boundary };

/// A box that bodies collide with or, for water, swim in.
struct Solid {
    SolidKind kind;
    Pose pose;
    Vec3 size;
    bool blocksView = false;  ///< It is all wall, and so is everything under it.
};

/// A piece of the city, from a tree to a whole block. Models stand on y = 0 and face +z.
struct Model {
    Shape shell;    ///< Seen from any distance.
    Shape facades;  ///< Walls with the facade texture, seen from any distance.
    Shape detail;   ///< Seen from the neighbouring blocks only.
    Shape signs;    ///< Boards with the sign texture.
    std::vector<Solid> solids;

    void Add(const Model& other, const Spot& spot);
    /// An unseen box.
    void Collide(Vec3 corner, Vec3 opposite, SolidKind kind = SolidKind::Fixture);
    /// A box that is both seen and solid.
    void Block(Vec3 corner, Vec3 opposite, Surface surface, SolidKind kind = SolidKind::Fixture);
    /// An unseen slab whose top runs from `from` to `to`: a ramp, a flight of stairs, one pitch of a roof.
    void CollideSlope(Vec3 from, Vec3 to, float width, SolidKind kind = SolidKind::Fixture, float thickness = 1);
    /// An unseen slab whose top runs from `from`, on a wall facing +z, down and out to `to`, as an awning's: its back
    /// end meets the wall along its lower edge, without reaching into it.
    void CollideLeanTo(Vec3 from, Vec3 to, float width, SolidKind kind, float thickness);
    /// A board that faces +z and reads `text`, which is one of the sign texture's.
    void Sign(std::string_view text, Vec3 center, float width);
};

/// A box without its underside, for things that stand on something.
Shape Slab(Vec3 corner, Vec3 opposite, Surface surface);
/// A level rectangle that faces up.
void LayFlat(Shape& shape, const Area& area, float y, Surface surface);

Model ModelBuilding(const Building& building);
/// Each of these gives nothing for the kinds that the other two model.
std::optional<Model> ModelPlant(FixtureKind kind, Dice& dice);
std::optional<Model> ModelTownFixture(FixtureKind kind, Dice& dice);
std::optional<Model> ModelHarbourFixture(FixtureKind kind, Dice& dice);
Model ModelWall(WallKind kind, float length);           ///< From the origin along +z.
Model ModelMetroEntrance(const MetroStation& station);  ///< From the middle of its top step.
/// The turning part of a ferris wheel, about its hub, which stands `kFerrisHubHeight` above the fixture; its axle
/// runs along z. Each cabin hangs from its pivot on the rim, and is modelled about it.
inline constexpr int kFerrisCars = 14, kFerrisCabinLooks = 6;
inline constexpr float kFerrisRadius = 16, kFerrisHubHeight = kFerrisRadius + 4;
Shape ModelFerrisRim();
Vec3 FerrisCabinPivot(int car);
Shape ModelFerrisCabin(int car);  ///< Cabins a multiple of `kFerrisCabinLooks` apart look alike.
Model ModelBridge();              ///< From its first junction along +z.
Model ModelSignalPost();          ///< From the kerb beside a stop line, facing the traffic that it stops.
/// The lit lamps of a signal post: 0 red, 1 yellow, 2 green.
Shape ModelSignalLamps(int phase);

/// These add to a block's model in world space.
void ModelGround(Model& model, const Plan& plan, const City::Block& block);
void ModelStreetMarkings(Model& model, const Street& street);
void ModelJunctionMarkings(Model& model, const Junction& junction);
void ModelShallows(Model& model, const Area& area);
Shape ModelSea(const Plan& plan);

Color ColorOf(Ground ground, District district);
Color ColorOf(PaintKind kind);

}  // namespace Content::City
