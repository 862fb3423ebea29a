/*
 * Passes settings and queries on to the current `World`. A query first lets the world catch up
 * with what code has changed, then describes its volume as a `Shape` and has the world search with
 * it; rays are spheres of radius 0. Changes to the layers also make trigger visits due for a new
 * search.
 */
#include "engine/physics/physics.h"

#include "engine/physics/detail/world.h"

namespace Engine::Physics {
namespace {

using Dynamics::Shape;

Dynamics::World& Simulation() { return Dynamics::World::Current(); }

const Dynamics::World& CaughtUp() {
    Simulation().CatchUp();
    return Simulation();
}

/// With what a search through `filter` may find.
const Dynamics::World& CaughtUp(const Filter& filter) {
    Simulation().CatchUp(filter);
    return Simulation();
}

/// Where the simulation has a live collider, caught up with what code has done to it; none if it is not live.
const Dynamics::Fixture* FixtureOf(const Collider& collider) {
    // The catching up has to come first, since it may change which fixture the collider has, or
    // whether it has one.
    CaughtUp();
    return Dynamics::World::FixtureOf(collider);
}

std::vector<Ref<Collider>> Inside(const Shape& shape, const Filter& filter) {
    std::vector<Ref<Collider>> colliders;
    for (const Dynamics::Fixture* fixture : CaughtUp(filter).Overlapping(shape, filter))
        colliders.emplace_back(fixture->collider);
    return colliders;
}

}  // namespace

Vec3 Gravity() { return Simulation().gravity; }
void SetGravity(Vec3 gravity) { Simulation().gravity = gravity; }

void SetLayersMeet(int a, int b, bool meet) {
    // Writes the bit in both rows, which keeps the table symmetric. For a layer with itself the
    // same bit is just written twice.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = Simulation().layersMeeting.at(row);
        mask = meet ? mask | LayerBit(column) : mask & ~LayerBit(column);
    }
    // Visits between things that stay still are otherwise kept without another test, so they would
    // outlast a change of layers.
    Simulation().NoteAllVisitsStale();
}

// Changes the rows of the other layers as well: if layer 3 is to meet only 5, every layer but 5
// loses its bit for 3, including 3 itself.
void SetLayerMeetsOnly(int layer, LayerMask others) {
    for (int other = 0; other < kLayerCount; ++other) SetLayersMeet(layer, other, InMask(others, other));
}

LayerMask LayersMeeting(int layer) { return Simulation().layersMeeting.at(layer); }

// Holds one body only: a second `Except` on the result replaces the first body instead of adding
// to it.
Filter Filter::Except(const Ref<Body>& body) const {
    Filter narrowed = *this;
    narrowed.skippedBody = body;
    return narrowed;
}

Filter Solids(LayerMask layers) {
    Filter filter(layers);
    filter.triggers = false;
    return filter;
}

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float reach, const Filter& filter) {
    return CastSphere(origin, 0, direction, reach, filter);
}

std::optional<CastHit> CastRay(const Ray& ray, float reach, const Filter& filter) {
    return CastRay(ray.origin, ray.direction, reach, filter);
}

std::vector<CastHit> CastRayAll(Vec3 origin, Vec3 direction, float reach, const Filter& filter) {
    return CastSphereAll(origin, 0, direction, reach, filter);
}

// The direction keeps its full length and the reach is given separately: from 0 to 5 along z, both
// are 5 and the cast ends at `to`. Two equal points give a zero direction, which finds nothing.
std::optional<CastHit> CastLine(Vec3 from, Vec3 to, const Filter& filter) {
    return CastRay(from, to - from, Distance(from, to), filter);
}

std::optional<CastHit> CastSphere(Vec3 center, float radius, Vec3 direction, float reach, const Filter& filter) {
    return CaughtUp(filter).CastFirst(Shape::Round({center}, radius), direction, reach, filter);
}

std::vector<CastHit> CastSphereAll(Vec3 center, float radius, Vec3 direction, float reach, const Filter& filter) {
    return CaughtUp(filter).CastAll(Shape::Round({center}, radius), direction, reach, filter);
}

std::optional<CastHit> CastCapsule(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float reach,
                                   const Filter& filter) {
    return CaughtUp(filter).CastFirst(Shape::Capsule(capA, capB, radius), direction, reach, filter);
}

std::optional<CastHit> CastBox(const Pose& pose, Vec3 halfSize, Vec3 direction, float reach, const Filter& filter) {
    return CaughtUp(filter).CastFirst(Shape::Box(pose, halfSize), direction, reach, filter);
}

std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, const Filter& filter) {
    return Inside(Shape::Round({center}, radius), filter);
}

std::vector<Ref<Collider>> InCapsule(Vec3 capA, Vec3 capB, float radius, const Filter& filter) {
    return Inside(Shape::Capsule(capA, capB, radius), filter);
}

std::vector<Ref<Collider>> InBox(const Pose& pose, Vec3 halfSize, const Filter& filter) {
    return Inside(Shape::Box(pose, halfSize), filter);
}

// Gathers the full list just to see whether it is empty, so it costs as much as `InSphere`. Its
// default filter differs, though: it leaves out the `kIgnoreRays` layer, which `InSphere` includes
// by default.
bool AnyInSphere(Vec3 center, float radius, const Filter& filter) { return !InSphere(center, radius, filter).empty(); }

Vec3 NearestPoint(const Collider& collider, Vec3 point) {
    const Dynamics::Fixture* fixture = FixtureOf(collider);
    // A collider that is not live has no fixture and answers from its own object instead.
    return fixture ? Dynamics::NearestPoint(fixture->shape, point) : collider.NearestPoint(point);
}

Bounds WorldBounds(const Collider& collider) {
    const Dynamics::Fixture* fixture = FixtureOf(collider);
    return fixture ? fixture->shape.WorldBounds() : collider.WorldBounds();
}

PlacedBox Placed(const BoxCollider& box) {
    // The fixture's `size` is already a half size, unlike `Size()` below, which is halved. `Abs`
    // undoes the sign of a mirrored scale.
    if (const Dynamics::Fixture* fixture = FixtureOf(box)) return {fixture->shape.pose, Abs(fixture->shape.size)};
    const Pose pose = box.Object().WorldPose();
    const Vec3 scale = box.Object().WorldScale();
    // The centre is scaled before the pose turns and moves it. A size of 2, 2, 2 under a scale of
    // -1, 1, 3 gives half sizes of 1, 1, 3.
    return {{pose * (box.Center() * scale), pose.rotation}, Abs(box.Size() * scale) / 2};
}

// Calls the hooks at once, past the queue of notices, and records no visit, so no stay or exit
// follows from it.
void SendTriggerEnter(SceneObject& receiver, Collider& other) {
    receiver.Dispatch(Hook::TriggerEnter, [&](Component& component) { component.OnTriggerEnter(other); });
}

}  // namespace Engine::Physics
