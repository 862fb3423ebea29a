/*
 * Describes each kind of collider to the simulation as a `Shape` and reports when that shape may
 * have changed. Setters, moves and layer changes go through `Changed`, which stays silent until
 * the collider is live; enabling then reports it. The kinds differ in `CenteredShape`, which
 * `ShapeAt` calls with the centre already placed in the world.
 */
#include "engine/physics/collider.h"

#include "engine/physics/detail/world.h"

namespace Engine {

using Dynamics::Shape;

Collider& Collider::SetTrigger(bool value) {
    if (std::exchange(trigger, value) != value) Changed();
    return *this;
}

void Collider::SetCenter(Vec3 local) {
    center = local;
    Changed();
}

Shape Collider::ShapeAt(const Pose& pose, Vec3 scale) const {
    // The centre is scaled before it is turned, so (1, 0, 0) at scale 2 lies 2 units along the
    // object's own x axis.
    return CenteredShape({pose * (center * scale), pose.rotation}, scale);
}

Bounds Collider::WorldBounds() const { return ShapeAt(Object().WorldPose(), Object().WorldScale()).WorldBounds(); }

Vec3 Collider::NearestPoint(Vec3 point) const {
    return Dynamics::NearestPoint(ShapeAt(Object().WorldPose(), Object().WorldScale()), point);
}

void Collider::Ignore(Collider& other, bool ignore) {
    for (const auto& [side, opposite] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Both sides keep the entry, so `Ignores` answers alike from either. Erasing first also
        // drops dead references and prevents duplicates when a pair is ignored twice. The bodies
        // are woken because one may be asleep resting on the other.
        std::erase_if(side->ignored, [&](const Ref<Collider>& known) { return !known || known == opposite; });
        if (ignore) side->ignored.emplace_back(opposite);
        if (side->IsLive()) Dynamics::World::Current().NoteVisitsStale(*side);
        if (const Ref<Body> body = side->AttachedBody()) body->Wake();
    }
}

bool Collider::Ignores(const Collider& other) const { return Has(ignored, &other); }

void Collider::Changed() {
    if (IsLive()) Dynamics::World::Current().NoteChanged(*this, false);
}

void Collider::OnEnable() { Dynamics::World::Current().NoteChanged(*this, true); }
void Collider::OnDisable() { Dynamics::World::Current().Remove(*this); }
void Collider::OnMoved() { Changed(); }
// A new parent can mean another body, so this is reported like a newly enabled collider and not as
// a mere change.
void Collider::OnHierarchyChanged() { OnEnable(); }
void Collider::OnLayerChanged() { Changed(); }

void BoxCollider::SetSize(Vec3 value) {
    size = value;
    Changed();
}

// Halved because the box shape takes half sizes.
Shape BoxCollider::CenteredShape(const Pose& pose, Vec3 scale) const { return Shape::Box(pose, size * scale / 2); }

void SphereCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

Shape SphereCollider::CenteredShape(const Pose& pose, Vec3 scale) const {
    scale = Abs(scale);
    // A sphere cannot stretch, so the largest scale wins: radius 0.5 at scale (1, -3, 2) becomes
    // 1.5.
    return Shape::Round(pose, radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::SetRadius(float value) {
    radius = value;
    Changed();
}

void CapsuleCollider::SetHeight(float value) {
    height = value;
    Changed();
}

void CapsuleCollider::SetAxis(Along value) {
    axis = value;
    Changed();
}

Shape CapsuleCollider::CenteredShape(const Pose& pose, Vec3 scale) const {
    constexpr float kHalfRoot = 0.70710678f;
    // Turns the shape's own y axis, along which it is long, onto x, y or z.
    constexpr Quat kYOnto[] = {{0, 0, -kHalfRoot, kHalfRoot}, {}, {kHalfRoot, 0, 0, kHalfRoot}};
    const int along = static_cast<int>(axis);
    scale = Abs(scale);
    const float scaledRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The height includes both caps: height 2 and radius 0.5 leave a half length of 0.5. A height
    // below the diameter gives a sphere.
    const float halfLength = std::max(height * scale[along] / 2 - scaledRadius, 0.f);
    return Shape::Round({pose.position, pose.rotation * kYOnto[along]}, scaledRadius, halfLength);
}

MeshCollider::MeshCollider(CollisionMeshPtr triangles, bool convex)
    : Collider({}), mesh(std::move(triangles)), convex(convex) {
    if (!mesh) Fail("A mesh collider needs a mesh");
}

Shape MeshCollider::CenteredShape(const Pose& pose, Vec3 scale) const {
    // The shape only borrows the mesh, which the collider keeps alive, so it must not outlast the
    // collider.
    return {.kind = convex ? Shape::Kind::Hull : Shape::Kind::Mesh, .pose = pose, .size = scale, .mesh = mesh.get()};
}

}  // namespace Engine
