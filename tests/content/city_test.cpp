#include <array>
#include <cstring>
#include <queue>

#include "content/city/map_picture.h"
#include "content/city/scenery/scenery.h"
#include "content/city/scenery/textures.h"
#include "content/data/story.h"
#include "engine/nav/navigation.h"
#include "engine/render/mesh.h"
#include "engine/render/occlusion.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "game/quests/quest.h"
#include "game/quests/tasks/task_kinds.h"
#include "support/engine_test.h"

namespace Content::City {
namespace {

const Scenery& Built() {
    static const Scenery scenery = MakeScenery(ThePlan());
    return scenery;
}

/// Whether a ball at `point` would touch anything that is built on the ground.
bool IsObstructed(Vec3 point, float radius) {
    return std::ranges::any_of(Built().solids, [&](const Solid& solid) {
        if (solid.kind == SolidKind::Terrain || solid.kind == SolidKind::Road || solid.kind == SolidKind::Water ||
            (point - solid.pose.position).LengthSquared() > (solid.size + kOne * 2 * radius).LengthSquared())
            return false;
        const Vec3 local = solid.pose.Inverse() * point;
        return Distance(Bounds::Around({}, solid.size).Nearest(local), local) < radius;
    });
}

int CountReached(const Network& network) {
    std::vector<bool> seen(network.nodes.size());
    std::queue<int> open({0});
    for (; !open.empty(); open.pop()) {
        if (seen[open.front()]) continue;
        seen[open.front()] = true;
        for (const int link : network.nodes[open.front()].links) open.push(link);
    }
    return static_cast<int>(std::ranges::count(seen, true));
}

void ExpectSound(const Network& network, float halfWidth) {
    EXPECT_EQ(CountReached(network), Count(network.nodes));
    for (int index = 0; index < Count(network.nodes); ++index) {
        const Network::Node& node = network.nodes[index];
        EXPECT_GE(node.links.size(), 2u) << "a dead end at " << testing::PrintToString(node.position);
        for (const int link : node.links) {
            const Vec3 to = network.nodes[link].position;
            EXPECT_TRUE(Has(network.nodes[link].links, index));
            if (link < index) continue;
            const float length = Distance(node.position, to);
            EXPECT_LE(length, 50);
            for (float along = 0; along < length; along += 8) {
                const Vec3 point = Mix(node.position, to, along / length);
                ASSERT_NE(ThePlan().PatchAt(point.x, point.z)->ground, Ground::Water);
                ASSERT_FALSE(IsObstructed(point + kUp, halfWidth)) << testing::PrintToString(point);
            }
        }
    }
}

TEST(CityPlan, LanesAreConnectedAndClear) { ExpectSound(ThePlan().lanes, 3.5f); }
TEST(CityPlan, SidewalksAreConnectedAndClear) { ExpectSound(ThePlan().sidewalks, 0.5f); }

// The device lets go of these pictures once it holds them, and they are painted again for whoever asks later.
TEST(CityPictures, ArePaintedTheSameAgain) {
    const std::pair<const char*, std::function<TexturePtr()>> painters[] = {
        {"facades", PaintFacades}, {"signs", PaintSigns}, {"map", [] { return PaintMapPicture(MakePlan()); }}};
    for (const auto& [name, paint] : painters) {
        SCOPED_TRACE(name);
        const TexturePtr first = paint();
        const std::vector<Rgba8> pixels(first->Pixels().begin(), first->Pixels().end());
        first->RepaintWhenAsked(paint);
        first->Uploaded();
        ASSERT_FALSE(first->HoldsPixels());
        EXPECT_TRUE(std::ranges::equal(first->Pixels(), pixels));
    }
    const TexturePtr map = PaintMapPicture(ThePlan());
    EXPECT_TRUE(std::ranges::equal(map->Pixels(), PaintMapPicture(MakePlan(ThePlan().blocksPerSide))->Pixels()));
}

// The scenery's pictures are painted only when first drawn, and sampled as painted ahead.
TEST(CityPictures, ArePaintedWhenFirstDrawnAsAhead) {
    const std::pair<std::function<TexturePtr()>, std::function<TexturePtr()>> pairs[] = {
        {FacadesWhenDrawn, PaintFacades}, {SignsWhenDrawn, PaintSigns}};
    for (const auto& [whenDrawn, paint] : pairs) {
        const TexturePtr later = whenDrawn(), ahead = paint();
        EXPECT_FALSE(later->HoldsPixels());
        EXPECT_EQ(later->wrap, ahead->wrap);
        EXPECT_EQ(later->filter, ahead->filter);
        EXPECT_TRUE(std::ranges::equal(later->Pixels(), ahead->Pixels()));
    }
}

// The map camera clears to the sea's colour without painting the picture, which must show the same at its edges.
TEST(CityPictures, MapMeetsTheSeaAtItsEdges) {
    const TexturePtr map = PaintMapPicture(ThePlan());
    const int last = map->Width() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}, {last / 2, 0}, {0, last / 2}})
        EXPECT_EQ(map->Pixel(x, y), Rgba8(kMapSea)) << x << ", " << y;
}

bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size_bytes()) == 0;
}

constexpr std::array kSceneryKinds{&SceneryPiece::shell, &SceneryPiece::facades, &SceneryPiece::detail,
                                   &SceneryPiece::signs};

// The scenery's meshes hold no vertices until a device first asks for them; they are then made again as they were
// measured, and again after the device has let them go. A device asks for a block's meshes in an order of its own.
TEST(CityScenery, IsMadeAgainWhenFirstAsked) {
    const Scenery scenery = MakeScenery(ThePlan());
    for (const SceneryPiece& piece : scenery.pieces)
        for (MeshPtr SceneryPiece::* const kind : kSceneryKinds)
            ASSERT_FALSE(piece.*kind && (piece.*kind)->HoldsVertices());
    const std::size_t count = scenery.pieces.size();
    int checked = 0;
    for (MeshPtr SceneryPiece::* const kind : {&SceneryPiece::signs, &SceneryPiece::shell, &SceneryPiece::facades}) {
        for (const std::size_t index : {count - 1, std::size_t{0}, count / 2, count / 3, count / 2 + 1}) {
            const MeshPtr& mesh = scenery.pieces[index].*kind;
            if (!mesh) continue;
            SCOPED_TRACE(index);
            mesh->Restore();
            ASSERT_TRUE(mesh->HoldsVertices());
            Bounds around = Bounds::Empty();
            for (const Vertex& vertex : mesh->vertices) around.Include(vertex.position);
            EXPECT_EQ(around.min, mesh->LocalBounds().min);
            EXPECT_EQ(around.max, mesh->LocalBounds().max);
            const Mesh before = *mesh;
            mesh->Uploaded();
            ASSERT_FALSE(mesh->HoldsVertices());
            mesh->Restore();
            EXPECT_TRUE(SameBytes(mesh->vertices, before.vertices));
            EXPECT_EQ(mesh->indices, before.indices);
            ++checked;
        }
    }
    EXPECT_GE(checked, 6);
}

TEST(CityPlan, ALargerCityKeepsTheStandardOneAtItsHeart) {
    const Plan large = MakePlan(23);
    EXPECT_EQ(CountReached(large.lanes), Count(large.lanes.nodes));
    EXPECT_GT(large.streets.size(), 4 * ThePlan().streets.size());
    const auto &expected = ThePlan().BlockAt(80, 80)->buildings, &actual = large.BlockAt(80, 80)->buildings;
    EXPECT_TRUE(std::ranges::equal(expected, actual, {}, &Building::seed, &Building::seed));
}

/// How far the deepest corner of `solid` lies inside the box `wall`; less than 0 if it lies outside, by at least as
/// much.
float DepthInside(const Solid& solid, const Solid& wall) {
    float deepest = -kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 local{(corner & 1 ? 0.5f : -0.5f) * solid.size.x, (corner & 2 ? 0.5f : -0.5f) * solid.size.y,
                         (corner & 4 ? 0.5f : -0.5f) * solid.size.z};
        const Vec3 room = wall.size / 2 - Abs(wall.pose.Inverse() * (solid.pose * local));
        deepest = std::max(deepest, std::min({room.x, room.y, room.z}));
    }
    return deepest;
}

// What stands out from a building, as an awning, a board or a balcony, meets its walls and does not reach into them: a
// climber, a jumper or the camera would meet it there as an edge in the wall.
TEST(CityModels, WhatStandsOutFromABuildingMeetsItsWallsExactly) {
    constexpr float kTouching = 0.001f;
    for (const Block& block : ThePlan().blocks)
        for (const Building& building : block.buildings) {
            const Model model = ModelBuilding(building);
            if (std::ranges::none_of(model.solids, &Solid::blocksView)) continue;
            for (const Solid& solid : model.solids) {
                if (solid.blocksView || solid.kind != SolidKind::Building) continue;
                float deepest = -kInfinity;
                for (const Solid& wall : model.solids)
                    if (wall.blocksView) deepest = std::max(deepest, DepthInside(solid, wall));
                ASSERT_NEAR(deepest, 0, kTouching)
                    << "building " << building.seed << ": a solid at " << testing::PrintToString(solid.pose.position)
                    << " sized " << testing::PrintToString(solid.size);
            }
        }
}

class CityWalkTest : public EngineTest {
protected:
    CityWalkTest() { Spawn<NavSurface>().Bake(MakeNavGeometry(Built().solids)); }

    /// It is clear, and can be walked to from the nearest sidewalk, all of which are connected.
    static void ExpectReachable(Vec3 point, std::string_view what) {
        SCOPED_TRACE(Format("{} at {}", what, testing::PrintToString(point)));
        EXPECT_FALSE(IsObstructed(point + kUp, 0.4f));
        const std::optional<NavPoint> ground = Navigation::Sample(point);
        ASSERT_TRUE(ground);
        EXPECT_LT(Distance(ground->position, point), 0.7f);
        EXPECT_TRUE(Navigation::FindPath(ThePlan().NearestSidewalk(point).position, point).complete);
    }
};

/// Where a quest sends the hero, or leaves a vehicle for him.
struct StoryPoint {
    Vec3 position;
    std::string what;
    bool isVehicle = false;
};

const std::vector<StoryPoint>& StoryPoints() {
    static const std::vector<StoryPoint> points = [] {
        std::vector<StoryPoint> found;
        for (const auto& quest : QuestData_Model::Parse(Files::ReadAsset(kQuestListAsset).value()).lstQuest) {
            found.push_back({quest->StartPosition, quest->Name});
            for (const auto& task : quest->TasksList) {
                if (dynamic_cast<PointTask*>(task.get())) found.push_back({task->PointPosition, task->TaskText});
                if (const auto* check = dynamic_cast<GameCheckAVehicleGameTast*>(task.get()))
                    found.push_back({check->carSpawnPoint, check->TaskText, true});
            }
        }
        return found;
    }();
    return points;
}

/// Half the ground that a parked vehicle covers: across it, and along it.
Vec2 HalfFootprint(ParkingKind kind) {
    switch (kind) {
        case ParkingKind::Motorcycle:
        case ParkingKind::Bicycle: return {0.5f, 1.2f};
        case ParkingKind::Helicopter: return {2, 6};
        case ParkingKind::Tank:
        case ParkingKind::Mech: return {2, 3.5f};
        default: return {1.1f, 2.6f};
    }
}

/// How far `point` lies from the ground under a parked vehicle.
float GapTo(const Parking& parking, Vec3 point) {
    const Vec3 local = parking.spot.ToPose().Inverse() * point;
    const Vec2 half = HalfFootprint(parking.kind);
    return Vec2(std::max(std::abs(local.x) - half.x, 0.0f), std::max(std::abs(local.z) - half.y, 0.0f)).Length();
}

TEST(CityPlan, ParkedVehiclesKeepClearOfEveryPointOfThePlanAndTheStory) {
    // Far enough that the hero reaches a pick-up or a mark without climbing over a bonnet; a vehicle left for him
    // needs a car's length and a step besides.
    constexpr float kReach = 1.5f, kVehicleRoom = 2.6f + 1;
    const Plan& plan = ThePlan();
    std::vector<StoryPoint> points = StoryPoints();
    for (const Place place : EnumValues<Place>())
        if (place != Place::Count)
            points.push_back({plan.At(place).position, EnumName(place), place == Place::GarageSlot});
    for (const City::Spawn& spawn : plan.spawns) points.push_back({spawn.spot.position, EnumName(spawn.kind)});
    for (const Property& property : plan.properties) points.push_back({property.door.position, property.name});
    for (const MetroStation& station : plan.metroStations) points.push_back({station.street.position, station.name});
    for (const int set : {0, 1})
        for (const Vec3 point : plan.collectibleSets[set]) points.push_back({point, "a collectible"});
    for (const Parking& parking : plan.parking) {
        for (const StoryPoint& point : points)
            EXPECT_GE(GapTo(parking, point.position), point.isVehicle ? kVehicleRoom : kReach)
                << EnumName(parking.kind) << " at " << testing::PrintToString(parking.spot.position) << " by "
                << point.what << " at " << testing::PrintToString(point.position);
        for (const Parking& other : plan.parking)
            if (&other != &parking)
                EXPECT_GE(GapTo(parking, other.spot.position), HalfFootprint(other.kind).y)
                    << "two vehicles at " << testing::PrintToString(parking.spot.position);
    }
}

TEST_F(CityWalkTest, EveryPointOfThePlanAndTheStoryStandsOnReachableGround) {
    const Plan& plan = ThePlan();
    for (const Place place : EnumValues<Place>())
        if (place != Place::Count && place != Place::SpireRoof)
            ExpectReachable(plan.At(place).position, EnumName(place));
    for (const City::Spawn& spawn : plan.spawns) ExpectReachable(spawn.spot.position, EnumName(spawn.kind));
    for (const Parking& parking : plan.parking) ExpectReachable(parking.spot.position, EnumName(parking.kind));
    for (const Property& property : plan.properties) ExpectReachable(property.door.position, property.name);
    for (const MetroStation& station : plan.metroStations) ExpectReachable(station.platform.position, station.name);
    for (const int set : {0, 1})
        for (const Vec3 point : plan.collectibleSets[set]) ExpectReachable(point, "a collectible");
    for (const Vec3 roof : plan.collectibleSets[2]) {
        EXPECT_FALSE(IsObstructed(roof + kUp, 0.4f)) << testing::PrintToString(roof);
        EXPECT_TRUE(IsObstructed(roof, 0.1f)) << testing::PrintToString(roof);
    }

    for (const StoryPoint& point : StoryPoints()) ExpectReachable(point.position, point.what);
}

TEST_F(EngineTest, FromAStreetTwoThirdsOfTheScenerySeenAfarAreHiddenByTheBuildingsInFront) {
    constexpr float kAfarMetres = 100;
    auto& occluders = Spawn<Occluders>();
    for (const Solid& solid : Built().solids)
        if (solid.blocksView) occluders.Add(solid.pose, solid.size);
    // Along a downtown avenue and a street of the old town, at the height of the eyes.
    for (const Vec3 eye : {Vec3{-31, 1.8f, -190}, Vec3{-334, 1.8f, -108}}) {
        std::vector<std::pair<float, Mesh*>> afar;
        std::size_t all = 0, hidden = 0;
        Horizon horizon(eye, kAllLayers);
        for (const SceneryPiece& piece : Built().pieces) {
            for (const MeshPtr& mesh : {piece.shell, piece.facades}) {
                if (mesh && horizon.GroundDistance(mesh->LocalBounds()) > kAfarMetres)
                    afar.emplace_back(horizon.GroundDistance(mesh->LocalBounds()), mesh.get());
            }
        }
        std::ranges::sort(afar, {}, [](const auto& entry) { return entry.first; });
        // Asked from near to far, as the skyline is built up on the way.
        for (const auto& [distance, mesh] : afar) {
            mesh->Restore();
            all += mesh->indices.size();
            hidden += horizon.Hides(mesh->LocalBounds()) ? mesh->indices.size() : 0;
        }
        EXPECT_GT(hidden * 3, all * 2) << hidden << " of " << all << " from " << testing::PrintToString(eye);
    }
}

}  // namespace
}  // namespace Content::City
