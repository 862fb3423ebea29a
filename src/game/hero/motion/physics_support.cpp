/*
 * Physics and pose corrections for a body, its loose parts, an arm and a cloak, each a component
 * that works on its own. Two of them guard against solids: one casts a ray along the path of the
 * last step and puts a body back, the other pushes out one that has stayed inside a box. Another
 * holds a dangling part near its parent and the main body's velocity. The arm is solved late in
 * the frame, on top of the animated pose, and blended with it. The cloak's cloth is switched off
 * on enabling and comes back some frames later.
 */
#include "game/hero/motion/physics_support.h"

#include "engine/render/cloth.h"
#include "game/hero/motion/hero_anim_controller.h"

namespace Veltrane {
namespace {

constexpr float kSpeedAfterCatch = 5;
/// The radius of a query that asks what holds a point.
constexpr float kPointProbe = 0.002f;
/// A side of a solid whose normal points further down than this is no way out of it.
constexpr float kDownward = -0.5f;
/// A dangling part is put back once it is this many times as far from its parent as at the start.
constexpr float kFarthestStretch = 1.5f;

}  // namespace

void GameDontGoThroughThings::OnStart() {
    body = Get<Body>();
    ownCollider = Get<Collider>();
    controller = Get<HeroAnimController>();
    SetPrevPostion();
    const Vec3 extents = ownCollider->WorldBounds().HalfSize();
    minimumExtent = std::min({extents.x, extents.y, extents.z});
    // Half sizes of 0.3, 0.9 and 0.3 with a skinWidth of 0.1 give 0.27, the distance PutBack keeps
    // from a surface.
    partialExtent = minimumExtent * (1 - skinWidth);
    previousTime = Clock::StepNow();
}

// The start of the path is taken anew, so that a move made while this was off is not swept as one
// long step.
void GameDontGoThroughThings::OnEnable() { SetPrevPostion(); }

void GameDontGoThroughThings::OnPhysicsStep() {
    // On the ground nothing is swept, and after too long a gap the stored position is too old to
    // stand for one step's path.
    if (!controller->AnimOnGround && Clock::StepNow() - previousTime < minDeltaTime) {
        const Vec3 moved = Object().Position() + offset - previousPosition;
        const auto hit = Physics::CastRay(previousPosition, moved, moved.Length(), layerMask);
        // A fast body can pass a trigger between two steps without the engine noticing, so the
        // message is sent by hand and the body moves on.
        if (hit && hit->collider->IsTrigger()) {
            Physics::SendTriggerEnter(hit->Object(), *ownCollider);
        } else if (hit) {
            Object().SetPosition(PutBack(*hit));
            body->SetVelocity(LimitLength(body->Velocity(), kSpeedAfterCatch));
        }
    }
    // Both are renewed on the ground too, so the first airborne step sweeps only its own path.
    previousTime = Clock::StepNow();
    SetPrevPostion();
}

Vec3 GameDontGoThroughThings::PutBack(const CastHit& hit) const {
    // Out along the surface's normal only, so that a body caught against a wall still falls, and one caught on a roof
    // stands on it rather than having its raised probe there.
    const Vec3 position = Object().Position();
    // With a wall at x = 2 facing -x, a body at 2.5 and an extent of 0.27, the depth is 0.77 and
    // the body ends at 1.73. A body at 1.5 gets -0.23 and stays.
    const float depth = Dot(hit.point - position, hit.normal) + partialExtent;
    return depth > 0 ? position + hit.normal * depth : position;
}

void KeepOutOfSolids::OnStart() {
    ownCollider = Get<Collider>();
    body = Get<Body>();
}

void KeepOutOfSolids::OnPhysicsStep() {
    const std::optional<Vec3> out = ownCollider && ownCollider->Enabled() ? WayOut() : std::nullopt;
    // One step outside, or with no way out, starts the wait from the beginning.
    if (!out) {
        insideSince.reset();
        return;
    }
    if (!insideSince) insideSince = Clock::StepNow();
    if (Clock::StepNow() - *insideSince < patienceSeconds) return;
    Object().Move(*out);
    insideSince.reset();
    if (!body) return;
    // What carried it in would carry it back.
    const Vec3 away = out->Normalized(), velocity = body->Velocity();
    // Only the part of the velocity that points back in is removed. With the way out along x, (-3,
    // -2, 0) becomes (0, -2, 0), and a body already leaving keeps its speed.
    body->SetVelocity(velocity - away * std::min(Dot(velocity, away), 0.0f));
}

std::optional<Vec3> KeepOutOfSolids::WayOut() const {
    const Physics::Filter solids = Physics::Solids(layerMask);
    const Bounds bounds = ownCollider->WorldBounds();
    const Vec3 middle = bounds.Center(), reach = bounds.HalfSize();
    for (const Ref<Collider>& solid : Physics::InSphere(middle, kPointProbe, solids)) {
        const auto* box = dynamic_cast<const BoxCollider*>(&*solid);
        // Only boxes have sides that can be measured here, and one attached to a body is passed
        // over.
        if (!box || solid->AttachedBody()) continue;
        const SceneObject& holder = solid->Object();
        const Vec3 local = holder.ToLocal(middle) - box->Center(), half = box->Size() / 2, scale = holder.WorldScale();
        std::optional<Vec3> shortest;
        for (int axis = 0; axis < 3; ++axis)
            for (const float side : {-1.0f, 1.0f}) {
                Vec3 normal;
                normal[axis] = side;
                const Vec3 world = holder.DirectionToWorld(normal);
                // A normal more than 30 degrees below the horizontal would push him down through
                // the floor of the solid.
                if (world.y < kDownward) continue;
                // With a half size of 2 and the middle at 1.5, the near side is 0.5 away and the
                // far one 3.5, before scaling. The next line adds the collider's own reach that
                // way, so that all of it gets out, not just its middle.
                const float toSide = (half[axis] - side * local[axis]) * scale[axis];
                const Vec3 move = world * (toSide + Dot(Abs(world), reach) + clearance);
                const bool shorter = !shortest || move.LengthSquared() < shortest->LengthSquared();
                // A side that gives onto the next solid, as a wall's does onto its neighbour's, leads nowhere.
                if (shorter && !Physics::AnyInSphere(middle + move, kPointProbe, solids)) shortest = move;
            }
        if (shortest) return shortest;
    }
    return std::nullopt;
}

void RigidBodySlowDown::OnStart() {
    partBody = Get<Body>();
    parrantTransform = Object().Parent();
    StartDistanceToParant = Distance(Object().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    // The velocities are compared as vectors, so a part moving at 10 against a main body's 10 the
    // other way differs by 20.
    if (partBody && Distance(mainBody->Velocity(), partBody->Velocity()) > MaxSpeed)
        partBody->SetVelocity(mainBody->Velocity());

    const Vec3 anchor = parrantTransform->Position(), away = Object().Position() - anchor;
    distanceToParrant = away.Length();
    // A part that starts 0.4 from its parent is left alone up to 0.6, then put back at 0.4 in the
    // direction it hangs. Its motion is cleared below, or it would fly out again.
    if (distanceToParrant <= kFarthestStretch * StartDistanceToParant) return;
    Object().SetPosition(anchor + away.Normalized() * StartDistanceToParant);
    if (!partBody) return;
    partBody->SetVelocity({});
    partBody->SetSpin({});
    partBody->Wake();
}

void GameRealFixedJoint::OnStart() {
    // The helper has no parent to be destroyed with, so OnDestroy removes it along with its child.
    armIK = SceneObject::Create("JointStart");
    armRotation = armIK->AddChild("JointEnd");
    upperArmLength = Distance(Object().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void GameRealFixedJoint::OnDestroy() {
    if (armIK) armIK->Destroy();
}

void GameRealFixedJoint::OnLateFrame() {
    // The animated turns are kept as their parents see them, for the root turns between now and the blend.
    const Quat upperArm = Object().LocalRotation(), forearm = Forearm->LocalRotation();
    const Quat root = RooTransform->Rotation();
    // The arm is solved with the root at a fixed angle, and the root's own rotation is put back at
    // the end whether or not there was a solution.
    RooTransform->SetAngles(OfsetRotation);
    if (Solve()) {
        Transition = Saturate(Transition);
        // A Transition of 0 keeps the animated arm and 1 takes the solved one. The offsets below
        // come after the blend and so apply in full.
        Object().SetLocalRotation(Slerp(upperArm, Object().LocalRotation(), Transition));
        Forearm->SetLocalRotation(Slerp(forearm, Forearm->LocalRotation(), Transition));
        Forearm->SetAngles(Forearm->Angles() + ForearmOfsetRotation);
        Object().SetAngles(Object().Angles() + HandOfsetRotation);
    }
    RooTransform->SetRotation(root);
}

bool GameRealFixedJoint::Solve() {
    SceneObject& upperArm = Object();
    AimAtTarget(upperArm, *Forearm);
    const Vec3 shoulder = upperArm.Position();
    // The slack keeps the arm just short of straight when the target is out of reach, so the three
    // lengths still form a triangle.
    const float reach = std::min(Distance(shoulder, Target->Position()), armLength - kArmSlack);
    // This is the law of cosines for the angle at the shoulder. Two bones of 0.3 and a reach of
    // 0.3 give a cosine of 0.5, so 60 degrees.
    const float angle = Degrees(
        std::acos((Square(reach) + Square(upperArmLength) - Square(forearmLength)) / (2 * reach) / upperArmLength));
    // Bones of 0.4 and 0.2 with a target 0.1 away give a cosine above 1: no triangle closes, and
    // acos returns NaN.
    if (std::isnan(angle)) return false;

    upperArm.TurnAbout(shoulder, upperArm.Forward(), -angle);
    AimAtTarget(*Forearm, *Hand);
    // Turning about the line from shoulder to target swings the elbow round while the hand stays
    // on that line.
    upperArm.TurnAbout(shoulder, Target->Position() - shoulder, elbowAngle);
    return true;
}

// The order matters: the helper first faces the bone's tip, then its child takes the bone's pose,
// and turning the helper to the target carries that pose along. The bone thus points its tip at
// the target whichever way its own axes lie.
void GameRealFixedJoint::AimAtTarget(SceneObject& bone, const SceneObject& tip) {
    armIK->SetPosition(bone.Position());
    armIK->FacePoint(tip.Position());
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->FacePoint(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

void CloakResetter::OnStart() {
    if (!cloak) cloak = Get<ClothMotion>();
}

void CloakResetter::OnEnable() {
    if (!cloak) return;
    cloak->SetEnabled(false);
    reseted = false;
    framesToWait = Frames;
}

void CloakResetter::OnFrame() {
    if (reseted || !cloak) return;
    // With Frames at 3 the cloth stays off for three frames and comes on in the fourth.
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}  // namespace Veltrane
