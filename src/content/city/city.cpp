/*
 * Turns the shared plan and its scenery into scene objects. `PrepareCity` fills a cache that
 * `AddCity` reads, so a caller that skips the first pays for it in the second. `AddCity` bakes the
 * navigation mesh, then hangs views, colliders, props, traffic lights and rides under one root.
 * `AddLevel` reuses the collider and navigation steps for a model of its own, without the plan or
 * the cache.
 */
#include "content/city/city.h"

#include <mutex>

#include "content/city/scenery/scenery.h"
#include "content/city/street_furniture.h"
#include "engine/nav/navigation.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/occlusion.h"
#include "engine/render/view.h"
#include "game/core/keys.h"
#include "game/core/world/city_tools.h"

namespace Content::City {
namespace {

using namespace Veltrane;

constexpr float kDetailDistance = 85, kSignDistance = 170;
/// A hero this far inside a building's walls has been pushed through them.
constexpr float kInteriorMargin = 2.5f;

/// Made once for each size of city, and shared by every scene and run of the process.
const Scenery& TheScenery() {
    // The lock is held while the scenery is made, so a second thread waits for the result instead
    // of making its own. The returned reference outlives the lock: entries are never erased, and a
    // `std::map` leaves its elements in place when another size is added.
    static std::mutex mutex;
    static std::map<int, Scenery> bySize;
    const std::scoped_lock lock(mutex);
    const Plan& plan = ThePlan();
    if (!bySize.contains(plan.blocksPerSide)) bySize[plan.blocksPerSide] = MakeScenery(plan);
    return bySize[plan.blocksPerSide];
}

MaterialPtr Shaded(Shading shading, TexturePtr texture = nullptr) {
    MaterialPtr material = Material::Lit({}, std::move(texture));
    material->shading = shading;
    return material;
}

void AddViews(SceneObject& parent, const Scenery& scenery) {
    const MaterialPtr facades = Shaded(Shading::Facade, scenery.facadeTexture);
    const MaterialPtr signs = Shaded(Shading::Lit, scenery.signTexture);
    const MaterialPtr ground = Shaded(Shading::Lit);
    ground->grained = true;
    for (const SceneryPiece& meshes : scenery.pieces) {
        if (!meshes.shell && !meshes.detail) continue;
        SceneObject& block = parent.AddChild("Piece");
        if (meshes.facades) block.Add<MeshView>(meshes.facades, facades);
        if (meshes.shell) block.Add<MeshView>(meshes.shell, ground);
        if (meshes.detail) block.Add<MeshView>(meshes.detail, ground).drawDistance = kDetailDistance;
        // Signs come last, so that skipping a piece without them drops nothing else.
        if (!meshes.signs) continue;
        MeshView& view = block.Add<MeshView>(meshes.signs, signs);
        view.drawDistance = kSignDistance;
        view.castShadows = false;
    }
    auto& occluders = parent.Add<Occluders>();
    for (const Solid& solid : scenery.solids)
        if (solid.blocksView) occluders.Add(solid.pose, solid.size);
    parent.AddChild("Sea").Add<MeshView>(scenery.sea, Shaded(Shading::Water)).castShadows = false;
}

struct SolidStyle {
    int layer;
    const char* tag;
};

// Roads and terrain share a layer and differ by tag alone. An empty tag makes `AddSolid` set none.
SolidStyle StyleOf(SolidKind kind) {
    switch (kind) {
        case SolidKind::Terrain: return {GameLayers::kTerrain, TagKeys::Terrain};
        case SolidKind::Road: return {GameLayers::kTerrain, TagKeys::Road};
        case SolidKind::Building: return {GameLayers::kBuilding, TagKeys::Building};
        case SolidKind::Tree: return {GameLayers::kSimpleStaticObject, TagKeys::Tree};
        case SolidKind::Water: return {Layers::kWater, ""};
        case SolidKind::Boundary: return {Layers::kIgnoreRays, ""};
        default: return {GameLayers::kSimpleStaticObject, ""};
    }
}

void AddSolid(SceneObject& parent, const Solid& solid) {
    // Swimmers read the height of the surface from the water's object.
    const bool isWater = solid.kind == SolidKind::Water;
    // Water's object is raised to the top of its box and the collider lowered by as much, so the
    // box stays where the solid is. A box 4 m high centred at y = -3.6 puts the object at -1.6.
    const Vec3 lift = isWater ? kUp * (solid.size.y / 2) : Vec3{};
    SceneObject& object = parent.AddChild(EnumName(solid.kind), solid.pose.position + lift, solid.pose.rotation);
    const SolidStyle style = StyleOf(solid.kind);
    object.SetLayer(style.layer);
    if (*style.tag) object.SetTag(style.tag);
    object.Add<BoxCollider>(solid.size, -lift).SetTrigger(isWater);
}

void AddInterior(SceneObject& parent, const Building& building) {
    constexpr float kHeight = 1.2f;
    // The margin comes off all four sides: a footprint of 20 by 12 m leaves 15 by 7. The box
    // reaches from 0.1 to 1.3 m above the road.
    const Area inside = building.footprint.Grown(-kInteriorMargin);
    SceneObject& interior = parent.AddChild("Interior", inside.Center(kPavementLevel + kHeight / 2));
    interior.SetLayer(Layers::kIgnoreRays);
    interior.Add<BoxCollider>(Vec3{inside.Width(), kHeight, inside.Depth()}).SetTrigger();
    interior.Add<GameDontGoTrowBuilding>();
}

void BuildEmptyCity() {
    AddCity();
    const Spot& start = ThePlan().At(Place::HeroStart);
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetLocalPose(Spot{start.position + kUp * 2, start.yaw}.ToPose());
    eye.Add<Camera>().isMain = true;
}

}  // namespace

void DefineCityContent() {
    DefinePropSetups();
    Scenes::Define(kCityRoot, {.build = BuildEmptyCity, .prepare = {PrepareCity}});
}

void AddLevel(SceneObject& root, const Model& model) {
    root.Add<NavSurface>().Bake(MakeNavGeometry(model.solids));
    root.Add<MeshView>(Shape(model.shell).Add(model.detail).ToMesh());
    for (const Solid& solid : model.solids) AddSolid(root, solid);
}

void PrepareCity() { TheScenery(); }

void AddCity() {
    const Plan& plan = ThePlan();
    const Scenery& scenery = TheScenery();
    SceneObject& root = SceneObject::Create(kCityRoot);
    NavGeometry walkable = MakeNavGeometry(scenery.solids);
    constexpr Vec3 kLanes{2.2f, 0.5f, 2.2f};  // From the centre line: drivers keep clear of kerbs and parked cars.
    // A street runs north or east, so `from` less the margin and `to` plus it are the low and high
    // corners of a box. One from x = -40 to 40 at z = 40 paints x from -42.2 to 42.2 and z from
    // 37.8 to 42.2. This has to precede the bake, which takes the geometry.
    for (const Street& street : ThePlan().streets)
        walkable.Paint({street.from - kLanes, street.to + kLanes}, NavArea::Road);
    root.Add<NavSurface>().Bake(std::move(walkable));
    AddViews(root.AddChild("Scenery"), scenery);
    SceneObject& solids = root.AddChild("Solids");
    for (const Solid& solid : scenery.solids) AddSolid(solids, solid);
    for (const Block& block : plan.blocks)
        for (const Building& building : block.buildings) AddInterior(solids, building);
    AddProps(root.AddChild("Props"), plan);
    AddTrafficLights(root.AddChild("Traffic Lights"), plan);
    AddRides(root.AddChild("Rides"), plan);
}

}  // namespace Content::City
