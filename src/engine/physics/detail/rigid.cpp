/*
 * Carries a body's motion between its scene object, Bullet's solver and the frames drawn between
 * steps. In a step `BeginStep` turns queued pushes, gravity and drag into the solver's velocities,
 * and `Advance` reads the solved ones back and moves `pose` by them, so the pose must not change
 * between the two. `Show` writes a pose to the object, and `AdoptObjectPose` later compares the
 * object with `shown` to find what other code has done to it.
 */
#include "engine/physics/detail/rigid.h"

#include "engine/physics/detail/bullet_math.h"

namespace Engine::Dynamics {
namespace {

constexpr float kMaxSpeed = 500;
/// Per kilogram. Thin limbs with less than this spin up and tear their joints.
constexpr float kLeastInertia = 0.01f;

// The volume of the bounding box, so a ball of radius 1 counts as 8. The floor keeps a flat
// shape's share above zero.
float VolumeOf(const Shape& shape) {
    const Vec3 size = shape.LocalBounds().Size();
    return std::max(size.x * size.y * size.z, kNoLength);
}

/// The mean squared distance of a fixture's matter from `center`, along each of the body's axes.
Vec3 SpreadOf(const Fixture& fixture, Vec3 center) {
    const Bounds bounds = fixture.shape.LocalBounds();
    const Vec3 half = bounds.HalfSize();
    // Matter spread evenly over a box lies h²/3 from the middle along an axis, and r²/5 in a solid
    // ball. A capsule is taken for a ball stretched to its bounds.
    const Vec3 own = half * half / (fixture.shape.kind == Shape::Kind::Round ? 5 : 3);
    const Quat turn = fixture.localPose.rotation;
    const Vec3 x = turn * kRight, y = turn * kUp, z = turn * kForward;
    const Vec3 offset = fixture.localPose * bounds.Center() - center;
    // The squared parts of the turned axes share the shape's own spread out over the body's axes.
    // The squared offset adds what comes of lying away from `center`.
    return x * x * own.x + y * y * own.y + z * z * own.z + offset * offset;
}

Vec3 Allowed(Freeze frozen, Freeze x, Freeze y, Freeze z) {
    return {Has(frozen, x) ? 0.f : 1.f, Has(frozen, y) ? 0.f : 1.f, Has(frozen, z) ? 0.f : 1.f};
}
Vec3 AllowedMoves(Freeze frozen) { return Allowed(frozen, Freeze::MoveX, Freeze::MoveY, Freeze::MoveZ); }
Vec3 AllowedTurns(Freeze frozen) { return Allowed(frozen, Freeze::TurnX, Freeze::TurnY, Freeze::TurnZ); }

// One bad component drops the whole vector, so that a NaN ends as no motion and does not spread
// through the pose.
Vec3 Finite(Vec3 v) { return v.IsFinite() ? v : Vec3{}; }

}  // namespace

// Climbs parent by parent, so `outer` must be `inner` itself or stand above it. Offsets are scaled
// on the way: 2 along x under a parent of world scale 3 counts as 6.
Pose PoseWithin(const SceneObject& inner, const SceneObject& outer) {
    if (&inner == &outer) return {};
    const SceneObject& parent = *inner.Parent();
    return PoseWithin(parent, outer) * Pose{parent.WorldScale() * inner.LocalPosition(), inner.LocalRotation()};
}

// The mass of 1 is a placeholder: `massStale` starts true, so the first `UpdateMass` puts in the
// real one.
Rigid::Rigid(Body& body) : body(body), solved(1, nullptr, nullptr), scale(body.Object().WorldScale()) {
    solved.setFlags(0);  // No gyroscopic forces: they would turn a body about its frozen axes.
    Restart();
}

Vec3 Rigid::VelocityAt(Vec3 point) const {
    return IsDynamic() ? body.velocity + Cross(body.spin, point - WorldCenter()) : Vec3{};
}

void Rigid::Wake() {
    asleep = false;
    stillSeconds = 0;
}

void Rigid::Restart() {
    // With all four alike, frames have no way to interpolate across from the old place.
    pose = settled = earlier = shown = body.Object().WorldPose();
    for (Fixture* fixture : fixtures) ++fixture->edition;
    wheelsStale = true;
    Wake();
}

void Rigid::UpdateMass() {
    if (!std::exchange(massStale, false)) return;
    float volume = 0;
    Vec3 weighted, spread;
    for (const Fixture* fixture : fixtures) {
        if (fixture->trigger) continue;
        volume += VolumeOf(fixture->shape);
        weighted += fixture->localPose * fixture->shape.LocalBounds().Center() * VolumeOf(fixture->shape);
    }
    // Volumes of 1 at x = 0 and 3 at x = 4 give a centre at x = 3. A body without solid fixtures
    // gets its own origin.
    center = body.centerOfMass.value_or(volume > 0 ? weighted / volume : Vec3{});
    for (const Fixture* fixture : fixtures)
        if (!fixture->trigger) spread += SpreadOf(*fixture, center) * (VolumeOf(fixture->shape) / volume);
    // Matter resists a turn about an axis by its spread along the other two. A cube of side 1 has
    // 0.083 along each, hence 0.167 per kilogram.
    const Vec3 moments{spread.y + spread.z, spread.x + spread.z, spread.x + spread.y};
    inertia = body.inertia.value_or(Max(moments, kOne * kLeastInertia) * body.mass);
    solved.setMassProps(body.mass, ToBullet(inertia));
    // No impulse can turn a body about an axis whose inverse inertia is zero. This has to follow
    // `setMassProps`, which writes the inverse anew.
    solved.setInvInertiaDiagLocal(solved.getInvInertiaDiagLocal() * ToBullet(AllowedTurns(body.frozen)));
    solved.setLinearFactor(ToBullet(AllowedMoves(body.frozen)));
}

// Turns are frozen about the body's own axes, so the spin goes into its frame and back. Moves are
// frozen along the world's.
Vec3 Rigid::Unfrozen(Vec3 spin) const {
    if (!Has(body.frozen, Freeze::Turn)) return spin;
    return pose.rotation * (pose.rotation.Inverse() * spin * AllowedTurns(body.frozen));
}

void Rigid::BeginStep(Vec3 gravity) {
    UpdateMass();
    // Bullet keeps a body at its centre of mass, so `UpdateMass` must have run. The world inertia
    // worked out next serves the angular impulse below.
    solved.setWorldTransform(ToBullet(Pose{WorldCenter(), pose.rotation}));
    solved.updateInertiaTensor();

    // Taken and emptied at once, so that a push acts in one step and not again in the next.
    const Body::Queued linear = std::exchange(body.linear, {}), angular = std::exchange(body.angular, {});
    Vec3 velocity = body.velocity + linear.velocityChange + linear.impulse / body.mass;
    if (body.gravity) velocity += gravity * Clock::kStep;
    // A drag times step of 0.06 keeps 94% of the speed. At 1 or more the body stops, where an
    // unclamped factor would turn it back.
    velocity *= Saturate(1 - body.drag * Clock::kStep);
    velocityBefore = LimitLength(Finite(velocity), kMaxSpeed) * AllowedMoves(body.frozen);

    Vec3 spin = body.spin + angular.velocityChange;
    spin += FromBullet(solved.getInvInertiaTensorWorld() * ToBullet(angular.impulse));
    spin *= Saturate(1 - body.angularDrag * Clock::kStep);

    solved.setLinearVelocity(ToBullet(velocityBefore));
    solved.setAngularVelocity(ToBullet(LimitLength(Unfrozen(Finite(spin)), body.maxSpin)));
}

void Rigid::Advance() {
    body.velocity = LimitLength(Finite(FromBullet(solved.getLinearVelocity())), kMaxSpeed);
    body.spin = LimitLength(Unfrozen(Finite(FromBullet(solved.getAngularVelocity()))), body.maxSpin);

    // The solver has already moved it out of whatever it had sunk into.
    const Vec3 pushedTo = FromBullet(solved.getWorldTransform().getOrigin());
    // The transform still equals what `BeginStep` set unless the solver has pushed the body out of
    // something.
    const bool pushed = pushedTo != WorldCenter() && pushedTo.IsFinite();
    const Vec3 newCenter = (pushed ? pushedTo : WorldCenter()) + body.velocity * Clock::kStep;
    // A body with all its turns frozen keeps its rotation to the bit.
    if (Without(Freeze::Turn, body.frozen) != Freeze::None) {
        if (pushed) pose.rotation = FromBullet(solved.getWorldTransform().getRotation());
        if (!body.spin.IsZero())
            pose.rotation = Quat::Around(body.spin, Degrees(body.spin.Length() * Clock::kStep)) * pose.rotation;
        pose.rotation = pose.rotation.Normalized();
    }
    // Worked back from the centre with the new rotation, so that the body turns about its centre
    // of mass and not its object's origin.
    pose.position = newCenter - pose.rotation * center;
}

bool Rigid::IsStill() const {
    constexpr float kStillSpeed = 0.06f, kStillSpin = 0.12f;
    return body.velocity.LengthSquared() < Square(kStillSpeed) && body.spin.LengthSquared() < Square(kStillSpin);
}

bool Rigid::AdoptObjectPose() {
    // A change beyond these is a jump to a new place. One within them is a nudge to a body under way: it is added to
    // the exact pose, for a frame that builds on the interpolated one would otherwise hold the body back.
    constexpr float kNudgeInFrame = 0.5f, kNudgeInStep = 3, kNudgeDegrees = 30;

    objectMoved = false;
    const Pose now = body.Object().WorldPose();
    if (now == shown) return false;
    const Vec3 shift = now.position - shown.position;
    const bool turned = now.rotation != shown.rotation;
    if (!IsDynamic() || shift.Length() > (Clock::InStep() ? kNudgeInStep : kNudgeInFrame)) {
        // Frames must not glide across a jump, nor a trigger sweep the way between.
        pose = settled = earlier = now;
        if (IsDynamic())
            for (Fixture* fixture : fixtures) fixture->sweptFrom = now * fixture->localPose.position;
    } else if (Clock::InStep()) {
        pose = now;
    } else {
        const bool snapped = turned && AngleBetween(now.rotation, shown.rotation) > kNudgeDegrees;
        for (Pose* kept : {&pose, &settled, &earlier}) {
            const bool wasShown = snapped || kept->rotation == shown.rotation;
            // With 1.0 shown and an exact 1.2, a move to 1.1 gives 1.3. A pose equal to the shown
            // one takes the new value itself, free of rounding.
            kept->position = kept->position == shown.position ? now.position : kept->position + shift;
            if (!turned) continue;
            kept->rotation =
                wasShown ? now.rotation : (now.rotation * shown.rotation.Inverse() * kept->rotation).Normalized();
        }
    }
    shown = now;
    wheelsStale = true;
    Wake();
    return true;
}

bool Rigid::Rescaled() {
    const Vec3 now = body.Object().WorldScale();
    // Stores the new scale as it compares, so a second call in a row answers false.
    return std::exchange(scale, now) != now;
}

void Rigid::Show(const Pose& shownPose) {
    if (!objectMoved && shownPose == shown) return;
    objectMoved = true;  // So that the notice of this very move is not taken for one made by code.
    body.Object().SetPose(shownPose.position, shownPose.rotation);
    // Read back, since `AdoptObjectPose` compares for equality and rounding on the way through the
    // object would look like a move.
    shown = body.Object().WorldPose();
    objectMoved = false;
}

}  // namespace Engine::Dynamics
