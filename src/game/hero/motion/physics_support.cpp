#include "game/hero/motion/physics_support.h"

#include "engine/render/cloth.h"
#include "game/hero/motion/hero_anim_controller.h"

namespace Veltrane {
namespace {

constexpr float kSpeedAfterCatch = 5;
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
    partialExtent = minimumExtent * (1 - skinWidth);
    previousTime = Clock::StepNow();
}

void GameDontGoThroughThings::OnEnable() { SetPrevPostion(); }

void GameDontGoThroughThings::OnPhysicsStep() {
    if (!controller->AnimOnGround && Clock::StepNow() - previousTime < minDeltaTime) {
        const Vec3 moved = Object().Position() + offset - previousPosition;
        const auto hit = Physics::CastRay(previousPosition, moved, moved.Length(), layerMask);
        if (hit && hit->collider->IsTrigger()) {
            Physics::SendTriggerEnter(hit->Object(), *ownCollider);
        } else if (hit) {
            Object().SetPosition(PutBack(*hit));
            body->SetVelocity(LimitLength(body->Velocity(), kSpeedAfterCatch));
        }
    }
    previousTime = Clock::StepNow();
    SetPrevPostion();
}

Vec3 GameDontGoThroughThings::PutBack(const CastHit& hit) const {
    // Out along the surface's normal only, so that a body caught against a wall still falls, and one caught on a roof
    // stands on it rather than having its raised probe there.
    const Vec3 position = Object().Position();
    const float depth = Dot(hit.point - position, hit.normal) + partialExtent;
    return depth > 0 ? position + hit.normal * depth : position;
}

void RigidBodySlowDown::OnStart() {
    partBody = Get<Body>();
    parrantTransform = Object().Parent();
    StartDistanceToParant = Distance(Object().Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    if (partBody && Distance(mainBody->Velocity(), partBody->Velocity()) > MaxSpeed)
        partBody->SetVelocity(mainBody->Velocity());

    const Vec3 anchor = parrantTransform->Position(), away = Object().Position() - anchor;
    distanceToParrant = away.Length();
    if (distanceToParrant <= kFarthestStretch * StartDistanceToParant) return;
    Object().SetPosition(anchor + away.Normalized() * StartDistanceToParant);
    if (!partBody) return;
    partBody->SetVelocity({});
    partBody->SetSpin({});
    partBody->Wake();
}

void GameRealFixedJoint::OnStart() {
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
    RooTransform->SetAngles(OfsetRotation);
    if (Solve()) {
        Transition = Saturate(Transition);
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
    const float reach = std::min(Distance(shoulder, Target->Position()), armLength - kArmSlack);
    const float angle = Degrees(
        std::acos((Square(reach) + Square(upperArmLength) - Square(forearmLength)) / (2 * reach) / upperArmLength));
    if (std::isnan(angle)) return false;

    upperArm.TurnAbout(shoulder, upperArm.Forward(), -angle);
    AimAtTarget(*Forearm, *Hand);
    upperArm.TurnAbout(shoulder, Target->Position() - shoulder, elbowAngle);
    return true;
}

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
    if (framesToWait > 0) {
        --framesToWait;
        return;
    }
    cloak->SetEnabled(true);
    reseted = true;
    if (DebugLog) Log::Info("Cloak reseted");
}

}  // namespace Veltrane
