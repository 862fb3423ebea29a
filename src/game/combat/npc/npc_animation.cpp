/*
 * Turns a brain's wishes into movement and animation of the NPC's body. Once a frame Move converts
 * the input to the body's own axes, turns it, looks for ground, works out the velocity and sets
 * the animator's parameters. The steps share member fields, so their order matters. Between Init
 * and DeInit the animator also calls back: OnRootMotion drives the body while it is on the ground,
 * and OnLookAt aims the head.
 */
#include "game/combat/npc/npc_animation.h"

#include "engine/physics/physics.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/npc/npc.h"
#include "game/core/keys.h"
#include "game/hero/powers/target_manager.h"

namespace Veltrane {
namespace {

constexpr std::string_view kRobotTag = "Robot";

struct Parameters {
    AnimKey forward = "Forward", turn = "Turn", onGround = "OnGround", strafe = "Strafe", strafeDir = "StrafeDir";
    AnimKey isMoving = "IsMoving", doMelee = "DoMelee", melee = "Melee", meleeWeaponType = "MeleeWeaponType";
    AnimKey doSmash = "DoSmash", rangedWeaponType = "RangedWeaponType", rangedWeaponShoot = "RangedWeaponShoot";
    AnimKey rangedWeaponRecharge = "RangedWeaponRecharge", forceGet = "ForceGet", startInCar = "StartInCar";
    AnimKey deadInCar = "DeadInCar", vehicleType = "VehicleType";
};

// Built once, on the first call, and shared by all brains.
const Parameters& Keys() {
    static const Parameters keys;
    return keys;
}

}  // namespace

void GameSmartHumanoidAnimationManager::Init(Ref<GameBaseNPCCore> controlledNPC) {
    controlledAnimator = controlledNPC->NPCAnimator;
    rbody = controlledNPC->NPCRigidbody;
    mainCollider = controlledNPC->RootModel->Get<Collider>();
    rootTransform = controlledNPC->Object();
    // A point ahead at about head height, to look at until the first Move supplies one.
    lookPos = rootTransform->ToWorld({0, 1.5f, 10});
    // Because of this, the first ground found after Init counts as a landing and is reported as
    // one.
    onGround = false;
    controlledAnimator->rootMoved.Add(this, &GameSmartHumanoidAnimationManager::OnRootMotion);
    controlledAnimator->ikPass.Add(this, &GameSmartHumanoidAnimationManager::OnLookAt);
}

void GameSmartHumanoidAnimationManager::DeInit() {
    // The animator belongs to the NPC and outlives this brain, so handlers left behind would call
    // into a pooled object.
    controlledAnimator->rootMoved.RemoveAllOf(*this);
    controlledAnimator->ikPass.RemoveAllOf(*this);
    // Undoes what Move changes on the body, so that the next brain starts from normal settings.
    controlledAnimator->movesObject = true;
    rbody->SetGravity(true);
    mainCollider->surface = {};
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

void GameSmartHumanoidAnimationManager::Move(const Input& newInput) {
    if (!controlledAnimator) return;
    input = newInput;
    lookPos = input.LookPos;
    // A working copy: the steps below read and change it, and the last line writes it back.
    velocity = rbody->Velocity();
    ConvertMoveInput();
    Turn();
    GroundCheck();
    // High friction holds a standing body in place; without friction a moving or falling one does
    // not catch on what it touches.
    mainCollider->surface = onGround && input.CamMove == Vec3{} ? HighFrictionMaterial : ZeroFrictionMaterial;
    UpdateVelocity();
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void GameSmartHumanoidAnimationManager::ConvertMoveInput() {
    const Vec3 local = rootTransform->DirectionToLocal(input.CamMove);
    // The angle from straight ahead: local (0, 0, 1) gives 0 and (1, 0, 0) gives a quarter turn,
    // about 1.57.
    turnAmount = input.CamMove == Vec3{} ? 0 : std::atan2(local.x, local.z);
    // While aiming, the body faces its target, so the raw stick axes are used and sideways input
    // becomes a strafe.
    forwardAmount = input.AttackState.Aim ? input.InputMove.y : local.z;
    strafeAmount = input.AttackState.Aim ? input.InputMove.x : local.x;
}

void GameSmartHumanoidAnimationManager::Turn() {
    constexpr float kStanding = 0.01f, kAutoTurnScale = 0.001f;
    // A purely sideways move has no forward part either, and so also gets the turn toward the look
    // point.
    if (std::abs(forwardAmount) < kStanding) {
        const float lookAngle = Heading(rootTransform->DirectionToLocal(input.LookPos - rootTransform->Position()));
        if (std::abs(lookAngle) > AutoTurnThresholdAngle) turnAmount += lookAngle * AutoTurnSpeed * kAutoTurnScale;
    }
    // A forward amount of 0 gives the standing speed, 1 the moving speed and 0.5 the middle of the
    // two.
    const float turnSpeed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    rootTransform->TurnLocal(Quat::FromYaw(turnSpeed * turnAmount * Clock::Delta()));
}

void GameSmartHumanoidAnimationManager::GroundCheck() {
    constexpr float kRayStart = 0.1f, kRayLength = 0.5f, kStepAhead = 0.4f;
    // A body rising this fast is not tested, and keeps its earlier ground state and gravity
    // setting.
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2) return;
    const Vec3 position = rootTransform->Position();
    // Starting 0.1 above the feet keeps a floor level with them from being missed; the ray then
    // reaches 0.4 below.
    const auto ground =
        Physics::CastRay(position + kUp * kRayStart, -kUp, kRayLength, Physics::Solids(GroundLayerMask));
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    rbody->SetGravity(!onGround);
    if (!ground) return;

    // Pulled to the ground only when not rising and with nothing close ahead. The new pose keeps
    // the heading alone, which sets a tilted body upright.
    if (velocity.y <= 0 && !Physics::CastRay(position, rootTransform->Forward(), kStepAhead, GroundLayerMask)) {
        rootTransform->SetPose(Approach(position, ground->point, Clock::Delta() * GroundStickyEffect),
                               Quat::FromYaw(Heading(rootTransform->Forward())));
    }
    // Only the change from air to ground reports. The speed is still the falling speed, as
    // UpdateVelocity flattens it afterwards: -6 is passed as 6.
    if (!wasOnGround) OnFallImpactCallback(std::abs(velocity.y));
}

void GameSmartHumanoidAnimationManager::UpdateVelocity() {
    if (onGround) {
        velocity = input.CamMove == Vec3{} ? Vec3{} : velocity.Flat();
        return;
    }
    // The target keeps the current y, so steering in the air changes the horizontal part only.
    velocity = Lerp(velocity, (input.CamMove * AirSpeed).WithY(velocity.y), AirControl * Clock::Delta());
    // GroundCheck may have returned early without touching gravity. The extra force leaves out the
    // 1 that normal gravity supplies: at a multiplier of 3, in a frame of two steps, it is (3 - 1)
    // * 2 = 4 times gravity.
    rbody->SetGravity(true);
    // The brain moves it once a frame: the extra pull lasts for the frame's time.
    rbody->AddForce(Physics::Gravity() * ((GravityMultiplier - 1) * Clock::Delta() / Clock::kStep));
}

void GameSmartHumanoidAnimationManager::UpdateAnimator() {
    constexpr float kDampSeconds = 0.1f, kMoving = 0.1f;
    const Parameters& keys = Keys();
    AnimPlayer& animator = *controlledAnimator;
    // In the air the velocity computed above moves the body, not the clip.
    animator.movesObject = onGround;
    animator.Set(keys.strafe, input.AttackState.Aim);
    animator.Set(keys.strafeDir, strafeAmount);
    animator.SetDamped(keys.forward, forwardAmount, kDampSeconds, Clock::Delta());
    animator.Set(keys.isMoving, std::abs(strafeAmount) >= kMoving || std::abs(forwardAmount) > kMoving);
    // While aiming, the parameter keeps the last value it was given.
    if (!input.AttackState.Aim) animator.SetDamped(keys.turn, turnAmount, kDampSeconds, Clock::Delta());
    animator.Set(keys.onGround, onGround);
    animator.speed = AnimSpeedMultiplier;
    UpdateAttackAnimation();
}

void GameSmartHumanoidAnimationManager::UpdateAttackAnimation() {
    const Parameters& keys = Keys();
    const HeroAttackStateCore& attack = input.AttackState;
    AnimPlayer& animator = *controlledAnimator;
    const bool melee = attack.MeleeAttackState != HeroMeleeAttackStateCore::None;
    // The ray is cast last, and only for a robot in a melee attack that has a smash prefab. A
    // robot or the hero in front means an ordinary blow instead.
    const bool smash = melee && HasTag(kRobotTag) && SmashPrefab && !RobotOrHeroInFront();
    animator.Set(keys.doMelee, melee);
    animator.Set(keys.meleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    if (HasTag(kRobotTag)) animator.Set(keys.doSmash, smash);

    if (!melee) {
        animator.Set(keys.rangedWeaponType, static_cast<int>(attack.RangedWeaponType));
        animator.Set(keys.rangedWeaponShoot, true);
        animator.Set(keys.rangedWeaponRecharge, attack.RangedAttackState == HeroRangedAttackStateCore::Recharge);
    } else if (!smash) {
        // During a smash the ordinary blow's parameter is left alone, so the two are not requested
        // together.
        animator.Set(keys.melee, static_cast<int>(attack.MeleeAttackState));
    }
}

bool GameSmartHumanoidAnimationManager::RobotOrHeroInFront() const {
    constexpr float kRayHeight = 3, kRayLength = 5;
    // Only the first thing hit counts: a wall in between hides whoever is behind it, and no hit at
    // all allows the smash.
    const auto hit = Physics::CastRay(Object().Position() + kUp * kRayHeight, Object().Forward(), kRayLength,
                                      TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->collider->HasTag(TagKeys::Player) || hit->collider->HasTag(kRobotTag));
}

void GameSmartHumanoidAnimationManager::OnRootMotion(const RootMotion& motion) {
    if (motion.turn != Quat{}) rootTransform->SetRotation(motion.rotation);
    // The clip's vertical motion is dropped. A frame without elapsed time leaves the velocity as
    // it was.
    if (onGround && Clock::Delta() > 0) rbody->SetVelocity(motion.velocity.Flat() * MoveSpeedMultiplier);
}

void GameSmartHumanoidAnimationManager::OnLookAt(IkGoals& goals) {
    // A set target takes precedence over the point that Move stored.
    if (lookTarget) lookPos = lookTarget->Position();
    goals.look = {lookPos, LookAtWeights};
}

// True from a forced StartInCar until GameForceGetOutResetCore clears the flag. Call it only
// between Init and DeInit, as the animator is not tested here.
bool GameSmartHumanoidAnimationManager::CantMove() const { return controlledAnimator->Flag(Keys().forceGet); }

void GameSmartHumanoidAnimationManager::StartInCar(int vehicleType, bool force, bool driverDead) {
    controlledAnimator->Set(Keys().vehicleType, vehicleType);
    controlledAnimator->Set(Keys().forceGet, force);
    controlledAnimator->Set(Keys().deadInCar, driverDead);
    // Fired last, so that the transition finds the three values already set.
    controlledAnimator->Fire(Keys().startInCar);
}

void GameSmartHumanoidAnimationManager::Smash(Ref<GameActor> owner,
                                              const std::vector<Ref<SceneObject>>& ignored) const {
    // The blast is placed one unit ahead; the caller passes the smashing NPC in `ignored`.
    if (!SmashPrefab) return;
    GamePoolControl::Instance()
        ->GetFromPool<GameExplosionOk>(SmashPrefab, Object().Position() + Object().Forward())
        ->Init(owner, ignored);
}

void GameForceGetOutResetCore::OnUpdate(AnimPlayer& animator, const AnimStatus& state) {
    // Waits until more than nine tenths of the state has played: at 0.9 nothing happens, at 0.95
    // the flag is cleared, and `reseted` keeps later updates from clearing it again.
    if (reseted || state.progress <= 0.9f) return;
    animator.Set(Keys().forceGet, false);
    reseted = true;
}

}  // namespace Veltrane
