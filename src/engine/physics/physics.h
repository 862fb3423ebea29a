#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Where a cast met a collider.
struct CastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;         ///< Out of the collider.
    float distance = 0;  ///< How far the ray or shape had gone.

    /// The collider's own object, which need not be its body's.
    SceneObject& Object() const { return collider->Object(); }
};

/// The settings of the simulation, and questions to it. It steps by itself from the first collider or body on.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// Which layers collide and set off each other's triggers. At first all do. Both directions are set together.
void SetLayersMeet(int a, int b, bool meet);
/// Makes `layer` meet these layers and no others.
void SetLayerMeetsOnly(int layer, LayerMask others);
LayerMask LayersMeeting(int layer);

constexpr LayerMask kRayLayers = kAllLayers & ~LayerBit(Layers::kIgnoreRays);

/// What a query may find. A layer mask converts to one, and then triggers count too.
struct Filter {
    Filter(LayerMask layers = kRayLayers) : layers(layers) {}

    Filter Except(const Ref<Body>& body) const;

    LayerMask layers;
    bool triggers = true;
    Ref<Body> skippedBody;
};
/// No triggers.
Filter Solids(LayerMask layers = kRayLayers);

// Queries see whatever has been moved, resized or switched up to the call, and work in a pause.
//
// Casts miss a collider that they start inside. A direction need not be normalised, and a zero one finds nothing.
// `reach` may be `kInfinity`. The `All` forms give one hit for each collider, nearest first.

std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float reach = kInfinity, const Filter& filter = {});
std::optional<CastHit> CastRay(const Ray& ray, float reach = kInfinity, const Filter& filter = {});
std::vector<CastHit> CastRayAll(Vec3 origin, Vec3 direction, float reach = kInfinity, const Filter& filter = {});
std::optional<CastHit> CastLine(Vec3 from, Vec3 to, const Filter& filter = {});

std::optional<CastHit> CastSphere(Vec3 center, float radius, Vec3 direction, float reach = kInfinity,
                                  const Filter& filter = {});
std::vector<CastHit> CastSphereAll(Vec3 center, float radius, Vec3 direction, float reach = kInfinity,
                                   const Filter& filter = {});
/// A capsule is given by the centres of its caps.
std::optional<CastHit> CastCapsule(Vec3 capA, Vec3 capB, float radius, Vec3 direction, float reach = kInfinity,
                                   const Filter& filter = {});
std::optional<CastHit> CastBox(const Pose& pose, Vec3 halfSize, Vec3 direction, float reach = kInfinity,
                               const Filter& filter = {});

/// The colliders that reach into a shape, oldest first.
std::vector<Ref<Collider>> InSphere(Vec3 center, float radius, const Filter& filter = kAllLayers);
std::vector<Ref<Collider>> InCapsule(Vec3 capA, Vec3 capB, float radius, const Filter& filter = kAllLayers);
std::vector<Ref<Collider>> InBox(const Pose& pose, Vec3 halfSize, const Filter& filter = kAllLayers);
bool AnyInSphere(Vec3 center, float radius, const Filter& filter = {});
/// The point of `collider` nearest to `point` as these searches find it: a collider on a moving body stands where the
/// body's latest step left it, ahead of its object's pose in a frame between steps, which `Collider::NearestPoint`
/// follows. `point` itself if it lies inside; for a mesh that is not convex, the nearest point of its bounds.
Vec3 NearestPoint(const Collider& collider, Vec3 point);
/// As these searches find it too.
Bounds WorldBounds(const Collider& collider);
/// A box collider's middle, turn and half size, as these searches find it.
struct PlacedBox {
    Pose pose;
    Vec3 halfSize;
};
PlacedBox Placed(const BoxCollider& box);

/// Raises `OnTriggerEnter(other)` on `receiver`, as if `other` had come in.
void SendTriggerEnter(SceneObject& receiver, Collider& other);

}  // namespace Physics
}  // namespace Engine
