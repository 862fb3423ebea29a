#include "engine/rig/orbit_rig.h"

#include "engine/kernel.h"
#include "engine/physics/physics.h"

namespace Engine {
namespace {

/// What is left of a lag after its damping time.
constexpr float kLagLeft = 0.01f;
/// A target that moves this far in one step was teleported, and is not chased.
constexpr float kTeleportMetres = 25;
/// Seconds in which the camera returns to its orbit once a wall is out of the way.
constexpr float kWallReleaseSeconds = 0.8f;
constexpr float kMiddleElevation = 0.5f;

RunStatic<std::vector<Ref<OrbitRig>>> enabledRigs;

float CaughtUp(float dampingSeconds, float seconds) {
    return dampingSeconds > 0 ? 1 - std::pow(kLagLeft, seconds / dampingSeconds) : 1;
}

/// The parabola through three values at 0, 0.5 and 1.
float Through(float low, float middle, float high, float t) {
    return low * (1 - t) * (1 - 2 * t) + middle * 4 * t * (1 - t) + high * t * (2 * t - 1);
}

/// Large in two directions, as a roof or a screen is and a post or a rail is not.
bool IsBroad(const Collider& collider) {
    constexpr float kBroadMetres = 1.2f;
    const Vec3 size = collider.WorldBounds().HalfSize() * 2;
    return (size.x > kBroadMetres) + (size.y > kBroadMetres) + (size.z > kBroadMetres) >= 2;
}

}  // namespace

float Recentering::Step(float value, float home, float deltaSeconds) {
    if (!enabled) return value;
    idleSeconds += deltaSeconds;
    return idleSeconds < waitSeconds ? value : Damp(value, home, velocity, seconds, deltaSeconds, maxSpeed);
}

Ref<OrbitRig> OrbitRig::Live() { return enabledRigs->empty() ? nullptr : enabledRigs->back(); }

void OrbitRig::OnEnable() {
    enabledRigs->emplace_back(this);
    anchored = false;
    freeShare = 1;
}

void OrbitRig::OnDisable() { RemoveFirst(*enabledRigs, this); }

void OrbitRig::ForcePose(Vec3 position, Quat rotation) {
    shot.pose = {position, rotation};
    heading = Heading(rotation * kForward);
    elevation = kMiddleElevation;
    anchored = false;
}

void OrbitRig::Steer(Vec2 change) {
    if (change == Vec2{}) return;
    heading = Wrap(heading + change.x, 360);
    elevation = Saturate(elevation + change.y);
    headingRecentering.Cancel();
    elevationRecentering.Cancel();
}

const Shot& OrbitRig::Advance(float seconds) {
    shot.fieldOfView = fieldOfView;
    if (!follow) return shot;
    Recenter(seconds);
    FollowTarget(seconds);

    const Orbit orbit = OrbitNow();
    const float size = follow->WorldScale().y;
    const Vec3 target = (lookAt ? lookAt : follow)->Position() + (aimOffset + kUp * lift) * size;
    const Vec3 aim = target + (anchor - follow->Position());
    Vec3 position = anchor + Quat::FromYaw(heading) * Vec3{0, orbit.height + lift, -orbit.radius} * size;
    const Quat rotation = Quat::Facing(aim - position) * Quat::FromAngles(-orbit.tilt, 0, 0);
    if (const Ref<RigOffset> shift = Get<RigOffset>(); shift && shift->Enabled())
        position += rotation * shift->offset * size;

    shot.pose = {AvoidWalls(target, position, seconds), rotation};
    Object().SetPose(shot.pose.position, rotation);
    return shot;
}

Orbit OrbitRig::OrbitNow() const {
    const auto blend = [&](float Orbit::* part) { return Through(bottom.*part, middle.*part, top.*part, elevation); };
    const Orbit& outer = elevation < kMiddleElevation ? bottom : top;
    const float outward = Square(2 * (elevation - kMiddleElevation));
    return {blend(&Orbit::height), blend(&Orbit::radius), Mix(middle.tilt, outer.tilt, outward)};
}

void OrbitRig::Recenter(float seconds) {
    const Vec3 facing = follow->Forward().Flat();
    const float turn = facing.IsZero() ? 0 : TurnBetween(heading, Heading(facing));
    if (std::abs(turn) <= recenterWithin)
        heading = headingRecentering.Step(heading, heading + turn, seconds);
    else
        headingRecentering.Cancel();
    elevation = elevationRecentering.Step(elevation, kMiddleElevation, seconds);
}

void OrbitRig::FollowTarget(float seconds) {
    const Vec3 lag = follow->Position() - anchor;
    if (!std::exchange(anchored, true) || lag.LengthSquared() > Square(kTeleportMetres)) {
        anchor = follow->Position();
        return;
    }
    const Quat view = Quat::FromYaw(heading);
    const Vec3 share{CaughtUp(damping.x, seconds), CaughtUp(damping.y, seconds), CaughtUp(damping.z, seconds)};
    anchor += view * (view.Inverse() * lag * share);
    anchor = follow->Position() + LimitLength(anchor - follow->Position(), maxLag);
}

Vec3 OrbitRig::AvoidWalls(Vec3 aim, Vec3 wanted, float seconds) {
    const float distance = Distance(aim, wanted);
    if ((wallLayers | fixtureLayers) == 0 || distance < kNoLength) return wanted;
    const auto wall = Physics::CastSphere(aim, wallClearance, wanted - aim, distance, Physics::Solids(wallLayers));
    float room = wall ? wall->distance : distance;
    for (const CastHit& hit :
         Physics::CastSphereAll(aim, wallClearance, wanted - aim, room, Physics::Solids(fixtureLayers)))
        if (hit.distance > 0 && IsBroad(*hit.collider)) room = std::min(room, hit.distance);
    const float free = room / distance;
    freeShare = free < freeShare ? free : Mix(freeShare, free, CaughtUp(kWallReleaseSeconds, seconds));
    return Mix(aim, wanted, freeShare);
}

}  // namespace Engine
