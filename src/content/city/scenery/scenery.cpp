#include "content/city/scenery/scenery.h"

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <span>

#include "content/city/scenery/textures.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace Content::City {
namespace {

constexpr uint32_t kFixtureVariants = 12;
constexpr float kBoundaryHeight = 600, kBoundaryMargin = 2;

/// Models each look of a fixture once.
class FixtureModels {
public:
    const Model& Of(const Fixture& fixture) {
        const uint32_t variant = fixture.seed % kFixtureVariants;
        std::optional<Model>& model = models[{fixture.kind, variant}];
        Dice dice(variant + 1);
        for (const auto make : {ModelPlant, ModelTownFixture, ModelHarbourFixture})
            if (!model) model = make(fixture.kind, dice);
        return model.value();
    }

private:
    std::map<std::pair<FixtureKind, uint32_t>, std::optional<Model>> models;
};

MeshPtr MeshOf(const Shape& shape) { return shape.Empty() ? nullptr : shape.ToMesh(); }

SceneryPiece PieceOf(const Model& model) {
    return {MeshOf(model.shell), MeshOf(model.facades), MeshOf(model.detail), MeshOf(model.signs)};
}

bool CastsFromAfar(const Shape& shape) {
    const Vec3 size = shape.Extent().Size();
    return shape.Empty() || std::max({size.x, size.y, size.z}) >= kFarCasterMetres;
}

/// The buildings of the block that cast shadows from afar become pieces of their own, and the rest join `model`, which
/// does too: a small one of its own would cost a draw for few triangles, and cast no far shadow. Their solids come
/// first.
void AddBuildings(Scenery& scenery, Model& model, const City::Block& block) {
    for (const Building& building : block.buildings) {
        Model placed;
        placed.Add(ModelBuilding(building), {building.footprint.Center(kPavementLevel), YawOf(building.front)});
        scenery.solids.insert(scenery.solids.end(), placed.solids.begin(), placed.solids.end());
        placed.solids.clear();
        if (CastsFromAfar(placed.shell) && CastsFromAfar(placed.facades)) {
            scenery.pieces.push_back(PieceOf(placed));
        } else {
            model.Add(placed, {});
        }
    }
}

void AddLot(Model& model, const City::Block& block, FixtureModels& fixtures) {
    for (const Fixture& fixture : block.fixtures) model.Add(fixtures.Of(fixture), fixture.spot);
    for (const Wall& wall : block.walls)
        model.Add(ModelWall(wall.kind, Distance(wall.from, wall.to)), {wall.from, Heading(wall.to - wall.from)});
}

/// Adds what the plan lists for the whole city and lies in `cell`.
void AddPublicWorks(Model& model, const Plan& plan, const Area& cell) {
    const auto isHere = [&](Vec3 point) { return cell.Contains(point.x, point.z); };
    for (const Street& street : plan.streets) {
        if (!isHere(street.from)) continue;
        ModelStreetMarkings(model, street);
        if (street.isBridge) model.Add(ModelBridge(), {street.from, Heading(street.to - street.from)});
    }
    for (const Junction& junction : plan.junctions) {
        if (!isHere(junction.position)) continue;
        ModelJunctionMarkings(model, junction);
        if (!junction.hasLights) continue;
        const Model post = ModelSignalPost();
        for (const Compass arm : kCompass) model.Add(post, SignalPostSpot(junction, arm));
    }
    for (const MetroStation& station : plan.metroStations)
        if (isHere(station.well.Center()))
            model.Add(ModelMetroEntrance(station), {station.well.Edge(Compass::South, kPavementLevel).position});
    for (const Area& shallows : plan.shallows)
        if (isHere(shallows.Center())) ModelShallows(model, shallows);
}

/// The pieces of one block, and their solids.
void AddBlock(Scenery& scenery, const Plan& plan, const City::Block& block, FixtureModels& fixtures) {
    Model model;
    AddBuildings(scenery, model, block);
    AddLot(model, block, fixtures);
    AddPublicWorks(model, plan, block.cell);
    ModelGround(model, plan, block);
    scenery.pieces.push_back(PieceOf(model));
    scenery.solids.insert(scenery.solids.end(), model.solids.begin(), model.solids.end());
}

/// The plan of a city of that size: the current one, or one made again.
const Plan& PlanOfSize(int blocksPerSide) {
    static std::unique_ptr<Plan> other;
    if (ThePlan().blocksPerSide == blocksPerSide) return ThePlan();
    if (!other || other->blocksPerSide != blocksPerSide) other = std::make_unique<Plan>(MakePlan(blocksPerSide));
    return *other;
}

constexpr std::array kMeshKinds{&SceneryPiece::shell, &SceneryPiece::facades, &SceneryPiece::detail,
                                &SceneryPiece::signs};
using MeshKind = MeshPtr SceneryPiece::*;

/// Where a mesh of the scenery lies in the city's pieces.
struct SceneryPlace {
    int blocksPerSide = 0;
    std::size_t block = 0, piece = 0;  ///< The piece among the block's own.
    MeshKind kind = nullptr;
};

/// The last few blocks modelled again, until a device has asked for each of their meshes. A device asks for them one
/// by one, in an order of its own, and would otherwise have a block modelled again for each; those that it does not
/// draw yet go with their block once it is the oldest of those kept, which bounds what they hold. A mesh asked for
/// again, by another device, has its block modelled anew.
class RemadeBlocks {
public:
    MeshPtr Take(const SceneryPlace& place) {
        auto found = std::ranges::find_if(blocks, [&](const Remade& remade) {
            return remade.blocksPerSide == place.blocksPerSide && remade.block == place.block &&
                   remade.scenery.pieces.at(place.piece).*place.kind;
        });
        if (found == blocks.end()) found = Model(place.blocksPerSide, place.block);
        MeshPtr mesh = std::exchange(found->scenery.pieces.at(place.piece).*place.kind, nullptr);
        if (std::ranges::none_of(found->scenery.pieces, HasMeshes)) blocks.erase(found);
        return mesh;
    }

private:
    static constexpr std::size_t kKeptBlocks = 8;
    struct Remade {
        int blocksPerSide = 0;
        std::size_t block = 0;
        Scenery scenery;
    };

    static bool HasMeshes(const SceneryPiece& piece) {
        return std::ranges::any_of(kMeshKinds, [&](MeshKind kind) { return piece.*kind != nullptr; });
    }

    std::deque<Remade>::iterator Model(int blocksPerSide, std::size_t block) {
        if (blocks.size() >= kKeptBlocks) blocks.pop_front();
        Remade& remade = blocks.emplace_back(Remade{.blocksPerSide = blocksPerSide, .block = block});
        const Plan& plan = PlanOfSize(blocksPerSide);
        FixtureModels fixtures;
        AddBlock(remade.scenery, plan, plan.blocks.at(block), fixtures);
        return std::prev(blocks.end());
    }

    std::deque<Remade> blocks;
};

/// The scenery is most of the memory that a city's drawing takes, and much of it is never drawn in a session, or only
/// far into it: its vertices go as soon as each block is modelled, and come back when a device first asks for them.
/// The device then keeps its own copy, and they go again.
void LetGoUntilDrawn(std::span<const SceneryPiece> pieces, int blocksPerSide, std::size_t block) {
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        for (const MeshKind kind : kMeshKinds) {
            const MeshPtr& mesh = pieces[piece].*kind;
            if (!mesh) continue;
            mesh->RemakeWhenAsked([place = SceneryPlace{blocksPerSide, block, piece, kind}] {
                static RemadeBlocks remade;  // Only the drawing thread asks.
                return remade.Take(place);
            });
            mesh->LetGo();
        }
    }
}

void AddBoundary(std::vector<Solid>& solids, const Plan& plan) {
    constexpr float kThickness = 10;
    const float reach = plan.HalfExtent() - kBoundaryMargin, span = 2 * (reach + kThickness);
    for (const Compass side : kCompass) {
        const Spot middle =
            Offset({{0, kBoundaryHeight / 2 + kSeaBedLevel, 0}, YawOf(side)}, 0, reach + kThickness / 2);
        solids.push_back({SolidKind::Boundary, middle.ToPose(), {span, kBoundaryHeight, kThickness}});
    }
    const Vec3 lid = kUp * (kSeaBedLevel + kBoundaryHeight + kThickness / 2);
    solids.push_back({SolidKind::Boundary, {lid}, {span, kThickness, span}});
}

}  // namespace

Spot SignalPostSpot(const Junction& junction, Compass arm) {
    return Offset({junction.position.WithY(kPavementLevel), YawOf(arm)}, -kKerbOffset - 0.6f, kStopLineOffset - 0.6f);
}

Scenery MakeScenery(const Plan& plan) {
    Scenery scenery{
        .sea = ModelSea(plan).ToMesh(), .facadeTexture = FacadesWhenDrawn(), .signTexture = SignsWhenDrawn()};
    FixtureModels fixtures;
    for (std::size_t block = 0; block < plan.blocks.size(); ++block) {
        const std::size_t first = scenery.pieces.size();
        AddBlock(scenery, plan, plan.blocks[block], fixtures);
        LetGoUntilDrawn(std::span(scenery.pieces).subspan(first), plan.blocksPerSide, block);
    }
    AddBoundary(scenery.solids, plan);
    return scenery;
}

NavGeometry MakeNavGeometry(const std::vector<Solid>& solids) {
    NavGeometry geometry;
    for (const Solid& solid : solids) {
        const bool isSeaBed = solid.pose.position.y < kSeaBedLevel;
        if (solid.kind == SolidKind::Boundary || solid.kind == SolidKind::Water || isSeaBed) continue;
        const bool isGround = solid.kind == SolidKind::Terrain || solid.kind == SolidKind::Road;
        const NavArea top = isGround ? NavArea::Walkable : NavArea::Blocked;
        geometry.AddBox(solid.pose.position, solid.size, solid.pose.rotation, top);
    }
    return geometry;
}

}  // namespace Content::City
