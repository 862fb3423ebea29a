// HeroAnimController: what it tells the animator, what it takes from it, and the vehicle animations.

#include "engine/anim/anim_player.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/vehicles/core/vehicle.h"

namespace Veltrane {
namespace {

using State = HeroAnimStateCore;
namespace Keys = HeroAnim;

constexpr float kDampSeconds = 0.1f;
constexpr float kMovingAmount = 0.1f;
// Share of the remaining angle closed per second while aim is smoothed.
constexpr float kSmoothAimRate = 10;
constexpr float kSmashSightMetres = 4;

}  // namespace

// The old animator is let go before the pointer changes, or it would go on calling this
// controller. The new one is listened to only while the controller is live. Either may be null.
void HeroAnimController::SetAnimator(Ref<AnimPlayer> animator) {
    ListenToAnimator(false);
    MainAnimator = animator;
    ListenToAnimator(IsLive());
}

// Both handlers are removed first even when listening is wanted, so repeated calls never subscribe
// twice.
void HeroAnimController::ListenToAnimator(bool listen) {
    if (!MainAnimator) return;
    MainAnimator->rootMoved.RemoveAllOf(*this);
    MainAnimator->ikPass.RemoveAllOf(*this);
    if (!listen) return;
    MainAnimator->rootMoved.Add(this, &HeroAnimController::OnRootMotion);
    MainAnimator->ikPass.Add(this, &HeroAnimController::OnIkPass);
}

// MainAnimator must be set. While its object is inactive nothing is written, and the parameters
// keep their last values.
void HeroAnimController::UpdateAnimator() {
    AnimPlayer& animator = *MainAnimator;
    if (!animator.Object().Active()) return;
    WriteMovement();
    // A multiplier below 1 never reaches the animator, and while he does not want to move the last
    // speed stays. With 1.5 he plays at 1.5 on the ground and at 1 in the air or in super flight.
    if (animSpeedMultiplier >= 1 && WantsToMove())
        animator.speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
    WriteMelee();

    const HeroAttackStateCore& attack = input.AttackState;
    animator.Set(Keys::kRangedWeaponShoot, attack.RangedAttackState == HeroRangedAttackStateCore::Shoot);
    animator.Set(Keys::kRangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.Set(Keys::kRangedWeaponRecharge, attack.RangedAttackState == HeroRangedAttackStateCore::Recharge);
}

void HeroAnimController::WriteMovement() {
    AnimPlayer& animator = *MainAnimator;
    animator.Set(Keys::kFlying, RopePullsHero());
    animator.movesObject = AnimOnGround || IsSuperFlying || Swimming();

    animator.Set(Keys::kNearWall, _hasWall);
    animator.Set(Keys::kGliding, _gliding);
    animator.Set(Keys::kUseSuperheroLandings, useSuperheroLandings);
    animator.Set(Keys::kStrafe, input.AttackState.Aim);
    animator.Set(Keys::kStrafeDir, strafeAmount);
    animator.SetDamped(Keys::kAhead, forwardAmount, kDampSeconds, Clock::Delta());
    animator.Set(Keys::kIsOnWater, Swimming());
    animator.Set(Keys::kSprint, input.sprint);
    animator.Set(Keys::kIsFlying, IsSuperFlying);
    animator.Set(Keys::kJumpId, Random::Int(0, 2));
    if (isPlayer && player->IsTransformer) {
        // Must come after the general write of the same key above: a drowning transformer is
        // swimming too, and this overrides it.
        if (player->IsDrowning) animator.Set(Keys::kIsOnWater, false);
        animator.Set(Keys::kGroundedSpeedMultiplier,
                     player->IsDrowning ? advancedSettings.UnderWaterSpeedMult : advancedSettings.DefaultSpeedMult);
    }

    // Any strafe counts as moving, but forward input needs more than the threshold: 0.05 ahead
    // without strafe is standing, -0.3 is moving.
    animator.Set(Keys::kIsMoving, strafeAmount != 0 || std::abs(forwardAmount) > kMovingAmount);
    // During aim, Turn and Crouch are not written and hold their values from before it.
    if (!input.AttackState.Aim) {
        animator.SetDamped(Keys::kTurn, turnAmount * float(turnAnimMult), kDampSeconds, Clock::Delta());
        animator.Set(Keys::kCrouch, animState == State::Crouch);
    }
    // Death wins: with both flags set, Reset becomes false and Die true. With neither set, both
    // keep their values.
    if (input.reset || input.die) {
        animator.Set(Keys::kReset, !input.die);
        animator.Set(Keys::kDie, input.die);
    }

    animator.Set(Keys::kOnGround, AnimOnGround);
    // Written only in the air, so after landing the parameter still holds the last falling speed.
    if (!AnimOnGround && !Swimming()) animator.Set(Keys::kJump, velocity.y);
    if (std::exchange(climbTrigger, false)) animator.Fire(climbTriggerHash);
    if (!AnimOnGround) return;
    // The wrap brings the looping progress back into one cycle: progress 2.75 with offset 0.5
    // gives 0.25. The half of the cycle picks the sign of JumpLeg, and forwardAmount its size.
    const float stride = Wrap(animator.State(BaseLayer).progress + advancedSettings.runCycleLegOffset, 1);
    animator.Set(Keys::kJumpLeg, stride < half ? forwardAmount : -forwardAmount);
}

void HeroAnimController::WriteMelee() {
    AnimPlayer& animator = *MainAnimator;
    const HeroAttackStateCore& attack = input.AttackState;
    const Ref<TargetManager> aiming = TargetManager::Instance();
    // Idle is not None, so it counts as wanted and goes to the animator as -1.
    const bool wanted = attack.MeleeAttackState != HeroMeleeAttackStateCore::None;
    // The ray cast comes last, so it is spent only when there is an attack and a prefab to smash
    // with.
    const bool smashes = wanted && SmashPrefab && !PlayerOrRobotInFront();

    animator.Set(Keys::kMeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    animator.Set(Keys::kDoSmash, smashes);
    // Only a change of smashing writes useIKLook, so a value set elsewhere holds until the next
    // smash begins or ends.
    if (smashes != smashHidLook) {
        useIKLook = !smashes;
        smashHidLook = smashes;
    }
    if (!wanted) {
        // The first step after a melee only clears DoMelee; the crosshair returns on the step
        // after that. A smash alone leaves meleePerformed unset, so the crosshair returns one step
        // sooner.
        if (std::exchange(meleePerformed, false))
            animator.Set(Keys::kDoMelee, false);
        else if (aiming)
            aiming->HideCrosshair = false;
        return;
    }

    animator.Set(Keys::kDoMelee, !smashes);
    if (!smashes) {
        animator.Set(Keys::kMeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        animator.Set(Keys::kMelee, static_cast<int>(attack.MeleeAttackState));
        meleePerformed = true;
    }
    if (aiming) aiming->HideCrosshair = true;
}

// Only the first thing hit counts, so a wall before a robot hides it. The length of the shooting
// offset serves as the eye's height.
bool HeroAnimController::PlayerOrRobotInFront() const {
    const Vec3 eye = Object().Position() + kUp * Get<GameActor>()->NPCShootVectorOffset().Length();
    const auto hit =
        Physics::CastRay(eye, Object().Forward(), kSmashSightMetres, TargetManager::Instance()->ShootingLayerMask);
    return hit && (hit->collider->HasTag(TagKeys::Player) || hit->collider->HasTag("Robot"));
}

void HeroAnimController::Smash() {
    if (!SmashPrefab) return;
    const Vec3 place = Object().WorldPose() * SmashOffset;
    GamePoolControl::Instance()->GetFromPool<GameExplosionOk>(SmashPrefab, place)->Init(Get<GameActor>(), {Object()});
}

// Smoothed, 90 degrees at a step of 0.02 s gives 90 * 0.02 * 10 = 18, and the next step a fifth of
// what is left. Otherwise the whole angle is returned at once.
float HeroAnimController::AimTurn(float degrees) const {
    return input.smoothAimRotation ? degrees * Clock::Delta() * kSmoothAimRate : degrees;
}

// Does nothing while a vehicle animation holds isGetinOutState. Outside a wall climb
// climbClipVelocity is zeroed, so no old clip motion carries into the next climb.
void HeroAnimController::OnRootMotion(const RootMotion& motion) {
    if (isGetinOutState || !rbody) return;
    const Vec3 look = LocalLook();
    if (animState == State::MoveAim) Object().Turn(Quat::FromYaw(AimTurn(Heading(look))));
    // A climber moves by it in the physics step.
    climbClipVelocity = animState == State::WallClimb ? motion.velocity : Vec3{};

    // A super-flier moves in the physics step.
    if (!IsSuperFlying) {
        if (motion.turn != Quat{}) Object().TurnLocal(motion.turn);
        // The time check guards the division when the clock stands still. A displacement of 0.1 m
        // in 0.02 s becomes 5 m/s, times moveSpeedMultiplier.
        if ((AnimOnGround || Swimming()) && Clock::Delta() > 0)
            rbody->SetVelocity(motion.displacement.Flat() * moveSpeedMultiplier / Clock::Delta());
    }
    // Recharging ends isAiming though the state is still an aiming one.
    isAiming = (animState == State::MoveAim || animState == State::FlyAim) &&
               input.AttackState.RangedAttackState != HeroRangedAttackStateCore::Recharge;
}

void HeroAnimController::OnIkPass(IkGoals& goals) {
    if (!useIKLook || !rbody) return;
    LookAtWeights weights = advancedSettings.IdlelookAtWeights;
    Vec2 offset;
    if (input.AttackState.Aim || input.AttackState.CanAttack) {
        weights = IsSuperFlying ? advancedSettings.FlyAimlookAtWeights : advancedSettings.AimlookAtWeights;
        if (const Ref<GameHeroWeapon> weapon = PlayerManager::Instance()->WeaponController->CurrentWeapon())
            offset = weapon->AimOffset;
    }
    // Without a target, lookPos keeps the last place looked at.
    if (lookTarget) lookPos = lookTarget->Position();
    // Scaling the offset by distance keeps its angle the same: 0.1 shifts the point 1 m at 10 m
    // and 2 m at 20 m.
    const float distance = Distance(Object().Position(), lookPos);
    goals.look = {lookPos + (Object().Right() * offset.x + kUp * offset.y) * distance,
                  {weights.weight, weights.bodyWeight, weights.headWeight, weights.eyesWeight, weights.clampWeight}};
}

// Vehicles.

void HeroAnimController::SetGetInTrigger(const GameHeroDrivableVehicle& vehicle) {
    MainAnimator->Fire(Keys::kGetIn);
    MainAnimator->Set(Keys::kVehicleType, static_cast<int>(vehicle.GetVehicleType()));
}

void HeroAnimController::GetInOutVehicle(int vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                         bool jumpInAir) {
    AnimPlayer& animator = *MainAnimator;
    animator.Set(Keys::kVehicleType, vehicleType);
    animator.Set(Keys::kCharacterLeftFromVehicle, isLeft);
    animator.Set(Keys::kJumpOut, jump);
    animator.Fire(isGettingIn ? Keys::kGetIn : Keys::kGetOut);
    // ForceGet is left alone when he jumps out; a jump in the air clears OnGround instead, ahead
    // of the next movement write.
    if (isGettingIn || !jump)
        animator.Set(Keys::kForceGet, force);
    else if (jumpInAir)
        animator.Set(Keys::kOnGround, false);

    if (isGettingIn || !Object().Active()) return;
    // Set before the delay starts, since ExitAnimEnd returns at once without it.
    isGetinOutState = true;
    ExitAnimEndDelay(ExitDelay());
}

void HeroAnimController::StartInCar(int vehicleType, bool force, bool driverDead) {
    MainAnimator->Set(Keys::kVehicleType, vehicleType);
    MainAnimator->Set(Keys::kForceGet, force);
    MainAnimator->Set(Keys::kDeadInCar, driverDead);
    MainAnimator->Fire(Keys::kStartInCar);
    isGetinOutState = true;
    ExitAnimEndDelay(ExitDelay());
}

// A state of length 2 with a multiplier of 0.8 gives 1.6 s. Without a length, the wait is one
// frame.
float HeroAnimController::ExitDelay() const {
    const float length = MainAnimator->State(BaseLayer).length;
    return length > 0 ? length * ExitTimeMultipler : Clock::Delta();
}

// Pairs with ExitAnimEnd, which enables the player again; the flag makes repeated calls harmless.
void HeroAnimController::ExitAnimStart() {
    if (isGetinOutState) return;
    if (const Ref<Player> hero = Get<Player>()) hero->SetEnabled(false);
    isGetinOutState = true;
}

// The flag is cleared at the end, so a second call, as from another pending delay, does nothing. A
// transformer keeps his parent.
void HeroAnimController::ExitAnimEnd() {
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    player->collider->SetEnabled(true);
    player->ShowWeapon();
    if (!player->IsTransformer) player->Object().SetParent({});
    player->ResetRotation();
    isGetinOutState = false;
}

void HeroAnimController::ExitAnimEndDelay(float seconds) {
    CallAfter(seconds, {this, &HeroAnimController::ExitAnimEnd});
}

}  // namespace Veltrane
