// HeroAnimController: set-up, the order of a step, and walking, jumping and falling.

#include "game/hero/motion/hero_anim_controller.h"

#include "engine/anim/anim_player.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/motion/anim_companions.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/player/player.h"

namespace Veltrane {
namespace {

using State = HeroAnimStateCore;

/// Seconds before the start at which the landing gate is taken to have closed, so that it is open.
constexpr float kLongAgo = 100;
// The look point turns him only while his forward amount is below the first number; the second
// shrinks the bearing into an addition to turnAmount.
constexpr float kStandingStill = 0.01f, kAutoTurnScale = 0.001f;
// The centre sits at half the height, so it moves at half the rate at which the height grows. That
// keeps the foot of the capsule at the hero's origin while it changes.
constexpr float kCapsuleTolerance = 0.01f, kCapsuleGrowth = 4, kCapsuleShift = 2;
constexpr float kProbeLength = 0.7f, kHeadroomProbeDrop = 0.2f;
constexpr float kFallSampleSteps = 5;
constexpr float kAirDrift = 0.1f;

// The snap to the ground.
constexpr float kLeastSnapRate = 0.1f, kFarFromGround = 0.2f;
constexpr float kSlowSpeed = 0.5f, kSnapWhenSlow = 1.05f, kSnapWhenFast = 0.2f;

}  // namespace

// SetUpAnimator comes second because it replaces the animator that ComponentInitialize found below
// the hero with the hero's own, and because its stats update needs isPlayer and player.
void HeroAnimController::Initialization() {
    ComponentInitialize();
    SetUpAnimator();
    cameraTransform = CamManager::Instance()->SceneCamera->Object();
}

void HeroAnimController::ComponentInitialize() {
    // The body is still empty only on the first call; later calls look the components up again but
    // keep the first drag and height.
    const bool first = !rbody;
    rbody = Get<Body>();
    coll = Get<Collider>();
    capsule = coll.As<CapsuleCollider>();
    weaponController = Get<GameHeroWeaponController>();
    player = Object().GetAbove<Player>(Search::All);
    isPlayer = bool(player);
    SetAnimator(Object().GetBelow<AnimPlayer>());
    if (!SurfaceSensor) SurfaceSensor = Object().GetBelow<HeroSurfaceSensorCore>();
    climbingSensors = Object().GetBelow<ClimbingSensors>();

    if (!capsule) Log::Error("The collider of {} is not a capsule", Object().Name());
    // A hero who comes back into play may have left it crouching or flying.
    if (!first) return;
    defaultDrag = rbody->drag;
    if (!capsule) return;
    originalHeight = capsule->Height();
    // Half the height above the origin puts the origin at the feet, which the snap to the ground
    // and ScaleCapsule rely on.
    capsule->SetCenter(kUp * originalHeight * half);
}

void HeroAnimController::SetUpAnimator() {
    SetAnimator(Get<AnimPlayer>());
    for (const Ref<AnimPlayer>& other : Object().GetAllBelow<AnimPlayer>()) {
        // A child without a hips bone has no human skeleton to take over, and the hero's own
        // animator is in the list to be passed by. The first child that fits ends the search.
        if (!MainAnimator || other == MainAnimator || !other->Bone(HumanBone::Hips)) continue;
        MainAnimator->AdoptSkeleton(other->Object());
        other->Destroy();
        break;
    }
    UpdatePlayerStats();
}

// Each speed is worked out from its default, so calling this again does not multiply a bonus
// twice. With a default of 10, a sprint default of 30 and a stat of 1.5, he flies at 15, strafes
// and backs at 7.5 and sprints at 45.
void HeroAnimController::UpdatePlayerStats() {
    if (!isPlayer) return;
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(GameStatsListCore::MeleeWeaponAttackSpeed);
    const float flight = player->stats.GetPlayerStat(GameStatsListCore::SuperFlySpeedMult);
    SuperFlySpeed = SuperFlyDefaultSpeed * flight;
    SuperFlyStrafeSpeed = SuperFlyBackwardsSpeed = SuperFlyDefaultSpeed * flight * half;
    SuperFlySprintSpeed = SuperFlyDefaultSprintSpeed * flight;
}

void HeroAnimController::OnEnable() { ListenToAnimator(true); }

void HeroAnimController::OnStart() {
    if (clipEventRelay) clipEventRelay->OnEventInt.Add(this, &HeroAnimController::OnRopeEvent);
    curTimeAcceptLandingHard = Clock::Now() - kLongAgo;
}

void HeroAnimController::OnPhysicsStep() {
    // CheckGround reads this count to space out its samples of the fall velocity, and sets it back
    // to zero.
    FUCounts += 1;
    if (UseSuperFly) AutoResetButtonsState(FlyInputs, FlyInputsCDstart, FlyInputsCD);
}

void HeroAnimController::OnDisable() {
    ListenToAnimator(false);
    // If only the component is switched off and its object stays active, a vault or a rope move is
    // left as it stands.
    if (Object().Active()) return;
    // The animator restarts with its object, so the clip events that would end these two moves never come.
    if (animState == State::Obstacle) ClimbEnd();
    AbandonRope();
}

void HeroAnimController::OnDestroy() {
    if (clipEventRelay) clipEventRelay->OnEventInt.Remove(this, &HeroAnimController::OnRopeEvent);
}

void HeroAnimController::OnMessage(const Message& message) {
    if (message.name == "Smash") Smash();
    if (message.name == "StartTweak") StartTweak();
    if (message.name == "ClimbStart") ClimbStart(message.lateSeconds);
    if (message.name == "ClimbEnd") ClimbEnd();
}

void HeroAnimController::Move(const Input& newInput, bool isUpdateFOV) {
    if (!MainAnimator) return;
    input = newInput;
    // Flight is dealt with before the state is chosen, since UpdateAnimState reads IsSuperFlying.
    if (isPlayer) ManageSuperFly();
    UpdateAnimState();
    if (!IsSuperFlying) CheckObstacle();
    lookPos = input.lookPos;
    // From here to the end of the step the velocity is worked on in this copy. It then overwrites
    // the body's, so a step in between must change the copy; a velocity set on the body itself
    // would be lost.
    velocity = rbody->Velocity();
    if (animState == State::WallClimb) MoveOnWall();

    ConvertMoveInput();
    TurnTowardLook();
    ScaleCapsule();
    ApplyExtraTurn();
    CheckGround();
    SetFriction();

    // At most one of these three runs. CheckGround must come first, as it decides AnimOnGround.
    // Where none applies, as in swimming, the velocity goes on as it was read.
    if (isPlayer && IsSuperFlying) {
        MoveInFlight(LocalLook());
    } else if (!AnimOnGround && !Swimming()) {
        HandleAirborne();
    } else if (ShouldStickToGround()) {
        HandleGrounded();
    }
    if (animState == State::Obstacle) MoveOverObstacle();
    if (isPlayer) {
        if (EnableClimbWalls && !IsSuperFlying) CheckWallClimb();
        const bool ropeAtHand = useRope || (IsSuperFlying && UseRopeWhileFlying);
        if (ropeAtHand && !(animState == State::Fly && input.sprint)) RunRopeStage();
    }
    UpdateAnimator();
    rbody->SetVelocity(velocity);

    // The input manager and the camera are shared objects, so a caller can pass false to move this
    // hero without touching them.
    if (!isUpdateFOV) return;
    InputManager::Instance()->SetMoving(MainAnimator->Flag(HeroAnim::kIsMoving));
    CameraManager::Instance()->ChangeFOVCameraCharacter(input.sprint);
}

void HeroAnimController::Reset() {
    input.AttackState.Aim = false;
    input.crouch = input.jump = input.die = input.shootRope = false;
    // This test has to come before animState is overwritten below, or a vault under way would not
    // be ended.
    if (animState == State::Obstacle) ClimbEnd();
    AbandonRope();
    AnimOnGround = true;
    animState = defAnimState;
    SetHasWall(false);
    forwardAmount = turnAmount = strafeAmount = 0;
    velocity = prevFallVelocity = {};
    SurfaceSensor->SetAboveGround(true);
    ReleaseFlightInvulnerability();
    IsSuperFlying = false;
    // The argument is the member itself, so the copy inside Move changes nothing. The fields not
    // cleared above, such as the stick and the look point, act once more in this step.
    Move(input, true);
}

void HeroAnimController::UpdateAnimState() {
    if (IsSuperFlying) defAnimState = State::Fly;
    // The default is used up here and refilled for the next step. Once flight has ended, a stored
    // Fly can therefore serve as the resting state for one more step before Move takes over.
    const State resting = std::exchange(defAnimState, IsSuperFlying ? State::Fly : State::Move);

    // States without a case here, such as Obstacle and WallClimb, are left to the code that runs
    // those moves.
    switch (animState) {
        case State::Move:
        case State::MoveAim:
        case State::Crouch:
        case State::Fly:
        case State::FlyAim:
            // The order is the priority: dying beats crouching, and crouching beats aiming. Crouch
            // is ignored in the two flying states.
            if (input.die)
                animState = State::Death;
            else if (input.crouch && !InFlyState())
                animState = State::Crouch;
            else if (input.AttackState.Aim)
                animState = InFlyState() ? State::FlyAim : State::MoveAim;
            else
                animState = resting;
            break;
        // Only flight ends a jump here. Otherwise it ends in StandOnGround at a landing, or in
        // HandleAirborne once he falls fast enough.
        case State::Jump:
            if (IsSuperFlying) animState = State::Fly;
            break;
        case State::Death:
            if (input.reset) animState = resting;
            break;
        default: break;
    }
}

void HeroAnimController::ConvertMoveInput() {
    // While the rope pulls him the stick must not steer him, so the input itself is cleared for
    // the later steps. The forward and strafe amounts keep their last values.
    if (RopePullsHero()) {
        turnAmount = 0;
        input.camMove = input.inputMove = {};
        return;
    }
    // Without sprint a full push of 1 becomes 0.8 at the default multiplier, so the animation and
    // the air speed can tell a run from a sprint.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    const Vec3 local = Object().DirectionToLocal(input.camMove);
    forwardAmount = local.z;
    strafeAmount = local.x;
    // The angle is in radians from straight ahead: a push along local x alone gives about 1.57,
    // and one straight back about 3.14. A zero push has no direction and counts as no turn.
    turnAmount = local.IsZero() ? 0 : std::atan2(local.x, local.z);
}

// This adds to turnAmount, so it must run after ConvertMoveInput sets it and before ApplyExtraTurn
// spends it. Standing still with the look point at 120 degrees, past the threshold of 100, it adds
// 120 * 2 * 0.001 = 0.24, which ApplyExtraTurn turns into about 43 degrees a second.
void HeroAnimController::TurnTowardLook() {
    if (std::abs(forwardAmount) >= kStandingStill) return;
    const float bearing = Heading(LocalLook());
    if (std::abs(bearing) > advancedSettings.autoTurnThresholdAngle)
        turnAmount += bearing * advancedSettings.autoTurnSpeed * kAutoTurnScale;
}

Vec3 HeroAnimController::LocalLook() const { return Object().DirectionToLocal(lookPos - Object().Position()); }

void HeroAnimController::ScaleCapsule() {
    if (!capsule) return;
    float factor = InFlyState() ? advancedSettings.FlyHeightFactor : 1;
    // AnimOnGround is still the last step's value here. A height of 2 crouches to 1.2 in 0.2
    // seconds at the default factor, while the centre drops from 1 to 0.6 in the same time.
    if (animState == State::Crouch && AnimOnGround) factor = advancedSettings.crouchHeightFactor;
    const float height = factor * originalHeight;
    if (std::abs(capsule->Height() - height) > kCapsuleTolerance)
        capsule->SetHeight(Approach(capsule->Height(), height, kCapsuleGrowth * Clock::Delta()));
    if (const Vec3 centre = kUp * height * half; capsule->Center() != centre)
        capsule->SetCenter(Approach(capsule->Center(), centre, kCapsuleShift * Clock::Delta()));
}

void HeroAnimController::ApplyExtraTurn() {
    if (turnAmount == 0 || (animState != State::Move && animState != State::Crouch && animState != State::Fly)) return;
    // The rate is per radian left, so the turn slows as he comes round. At a forward amount of 0.8
    // it is 324; with 0.5 radians left he turns at 162 degrees a second.
    const float rate = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Object().Turn(Quat::FromYaw(rate * turnAmount * Clock::Delta()));
}

void HeroAnimController::CheckGround() {
    if (animState == State::Obstacle) return;
    if (Swimming() && !ropeIsActive) {
        rbody->SetGravity(false);
        animState = State::Move;
        SetGliding(false);
    }

    // Just after a take-off the sensor may still report ground. While he rises at half the jump
    // power or more, 6 by default, AnimOnGround therefore keeps its value and the jump is not cut
    // short.
    const bool wasOnGround = AnimOnGround, rising = velocity.y >= half * jumpPower;
    // Gravity is switched on first, and StandOnGround may switch it off again below. Swapping the
    // two would leave a standing hero with gravity.
    if (!rising && !IsSuperFlying && !Swimming()) rbody->SetGravity(true);
    if (!rising || IsSuperFlying) {
        AnimOnGround = LandingGateOpen() && SurfaceSensor->AboveGround();
        if (AnimOnGround)
            StandOnGround();
        else
            timeMove = 0;
    }

    // Renewed on each airborne step, this ends up as the moment of landing, from which CanJump
    // counts its delay.
    if (!AnimOnGround) lastAirTime = Clock::Now();
    // The callback gets the stored sample, because the contact may already have braked the current
    // velocity. Sideways speed is cut only where a callback is set.
    if (!wasOnGround && AnimOnGround && !IsSuperFlying && OnFallImpactCallback) {
        OnFallImpactCallback(prevFallVelocity);
        velocity.x = velocity.z = 0;
    }
    // Sampling comes after the landing test, so the velocity of the landing step cannot replace
    // the fall speed before it is reported.
    if (FUCounts >= kFallSampleSteps) {
        prevFallVelocity = Object().DirectionToLocal(velocity);
        FUCounts = 0;
    }
}

bool HeroAnimController::LandingGateOpen() const {
    // If the time is set at 20 seconds and the wait is 3, ground is refused until 23.
    return Clock::Now() - curTimeAcceptLandingHard >= timeAcceptLandingHard;
}

void HeroAnimController::StandOnGround() {
    if (ShouldStickToGround() && !IsSuperFlying) {
        // Ground close in front of his feet, such as a step, puts the snap off, as does any upward
        // speed.
        if (velocity.y <= 0 && !Probe(Object().Position(), Object().Forward())) SnapToGround();
        SetGliding(false);
        rbody->SetGravity(false);
    }
    // The jump ends after the test above, so the landing step itself does not snap; the next one
    // does.
    if (animState == State::Jump) animState = defAnimState;
}

void HeroAnimController::SnapToGround() {
    const Vec3 position = Object().Position(), ground = position.WithY(SurfaceSensor->CurrGroundSurfaceHeight());
    const float sticky = advancedSettings.groundStickyEffect;
    // The pull follows his forward speed, with a floor so that it still works when he stands.
    // Further than 0.2 from the ground it is at least the sticky effect.
    float rate = std::max(Dot(velocity, Object().Forward()), kLeastSnapRate);
    if (Distance(position, ground) > kFarFromGround) rate = std::max(rate, sticky);

    const Vec3 bodyVelocity = rbody->Velocity();
    speedMoveToGround = bodyVelocity.x <= kSlowSpeed && bodyVelocity.y <= kSlowSpeed ? kSnapWhenSlow : kSnapWhenFast;
    // The time adds up with each snap and CheckGround clears it off the ground, so the pull starts
    // softly after a landing and grows firmer.
    timeMove += Clock::Delta() * speedMoveToGround;
    if (!(ground - position).IsZero()) Object().SetPosition(Approach(position, ground, rate * sticky * timeMove));
    KeepOnlyYaw();
}

bool HeroAnimController::Probe(Vec3 origin, Vec3 direction) const {
    if (DebugLog) DebugDraw::Line(origin, origin + direction * kProbeLength);
    return Physics::CastRay(origin, direction, kProbeLength, advancedSettings.GroundLayerMask).has_value();
}

void HeroAnimController::KeepOnlyYaw() {
    const Quat rotation = Object().Rotation();
    if (rotation.x != 0 || rotation.z != 0) Object().SetRotation(Quat::FromYaw(rotation.Angles().y));
}

void HeroAnimController::SetFriction() {
    const bool standing = AnimOnGround && !IsSuperFlying && !WantsToMove();
    // High friction keeps him from sliding while he stands; without friction he does not catch on
    // walls, nor brake the root motion.
    coll->surface = standing ? advancedSettings.highFrictionMaterial : advancedSettings.zeroFrictionMaterial;
    // The bits are added to those already set, so other freezes on the body stay.
    if (!standing) rbody->SetFrozen(rbody->Frozen() | Freeze::TurnX | Freeze::TurnZ);
}

void HeroAnimController::HandleGrounded() {
    velocity.y = 0;
    if (!WantsToMove()) velocity = {};
    // The event fires while he still counts as grounded. A push of 0.8 with an air speed of 6
    // gives 4.8 sideways, and jumpPower gives the rise.
    if (input.jump && CanJump()) {
        JumpEvent();
        AnimOnGround = false;
        animState = State::Jump;
        velocity = (input.camMove * airSpeed).WithY(jumpPower);
    }
    StraightenModel();
}

void HeroAnimController::StraightenModel() {
    if (CharacterModel && CharacterModel->LocalRotation() != Quat{}) CharacterModel->SetLocalRotation({});
}

bool HeroAnimController::CanJump() const {
    const bool free = animState == State::Move || animState == State::Jump || animState == State::WallClimb ||
                      animState == State::GetInOutVehicle;
    // The headroom ray starts 0.2 below the top of the collider's bounds, so about 0.5 of its 0.7
    // reaches above him.
    return free && Clock::Now() > lastAirTime + advancedSettings.jumpRepeatDelayTime &&
           MainAnimator->State(BaseLayer).Is(HeroAnim::kGroundedState) &&
           !Probe(coll->WorldBounds().max - Object().Up() * kHeadroomProbeDrop, kUp);
}

void HeroAnimController::HandleAirborne() {
    rbody->SetGravity(!ropeIsActive && animState != State::WallClimb);
    // Either the multipliers shape the arc or the stick steers, not both. Steering closes 4
    // percent of the gap to the wanted velocity in a step of 0.02 seconds with an airControl of 2,
    // and leaves the vertical speed alone.
    if (useGravityMults)
        gravityMultiplier = animState == State::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    else
        velocity = Lerp(velocity, input.camMove * airSpeed, Clock::Delta() * airControl).WithY(velocity.y);
    // The engine applies gravity once already, so only the rest is added: a multiplier of 1 adds
    // nothing, and 2 adds one more gravity.
    if (rbody->HasGravity()) rbody->AddForce(Physics::Gravity() * (gravityMultiplier - 1) * rbody->Mass());
    if (!isPlayer) return;

    velocity += Object().Forward() * kAirDrift;
    const float fallSpeed = -rbody->Velocity().y;
    if (animState == State::Jump && fallSpeed > jumpToFallSpeed) animState = State::Move;
    // This is decided anew on each airborne step, so gliding ends once he falls too slowly or is
    // too near the ground.
    SetGliding(fallSpeed > fallToGlideSpeed && EnoughHeightForGlide());
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

bool HeroAnimController::ShouldStickToGround() const {
    return animState != State::Jump && animState != State::WallClimb && !InFlyState() && !ropeIsActive && !Swimming();
}

bool HeroAnimController::WantsToMove() const { return !input.camMove.IsZero(); }

bool HeroAnimController::Swimming() const { return isPlayer && player->IsSwiming; }

bool HeroAnimController::InFlyState() const { return animState == State::Fly || animState == State::FlyAim; }

void HeroAnimController::SetSpeedMults(Speeds speeds) {
    moveSpeedMultiplier = speeds.move;
    animSpeedMultiplier = speeds.animation;
}

bool HeroAnimController::CanShootInCurrentState() const {
    return !ropeIsActive && !IsWallClimbing() && (IsSuperFlying || Swimming() || AnimOnGround);
}

bool HeroAnimController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool HeroAnimController::NeedCollisionCheckInCurrentState() const {
    return !ropeIsActive && !_gliding && !(IsSuperFlying && RDCollInvulOnFly);
}

}  // namespace Veltrane
