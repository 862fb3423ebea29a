// HeroAnimController: the grappling rope.

#include "engine/anim/anim_player.h"
#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/audio/point_audio.h"
#include "game/core/core.h"
#include "game/core/world/props.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/anim_companions.h"
#include "game/hero/motion/animation_keys.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/rope.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/blow.h"
#include "game/hero/powers/stamina_offer.h"
#include "game/hero/powers/target_manager.h"
#include "game/ui/hud/game_mode.h"
#include "game/ui/hud/hud_widgets.h"

namespace Veltrane {
namespace {

using State = HeroAnimStateCore;
namespace Keys = HeroAnim;

// Takes a rope shot from the button to a flight to a wall or a yank at something loose.
// RunRopeStage opens the shot and acts on ropeState at each step. FindRopeTarget fills `target`
// and binds the throw, which waits for the clip's event in OnRopeEvent; the rope's own callbacks
// then report its arrival. A wall leads through FlyStarting and Flying to a climb, a loose object
// through DragStarting to a single pull. EndRope resets the state they share but leaves `target`,
// which later steps still read.
constexpr float kLeastTargetDistance = 1;
constexpr float kLiftOffSpeed = 10;
/// Less than any two steps lie apart, more than the clock's rounding: a delay of whole steps then ends on the same step
/// whenever it began.
constexpr float kClockSlack = 1e-3f;
constexpr float kLevelWithTarget = 0.5f;
/// The flight ends when the target is fewer than this many steps away, at this distance from the wall.
constexpr float kArrivalSteps = 10, kWallStandOff = 0.5f;
constexpr float kPersonYank = 6, kVehicleYank = 0.5f, kVehicleLift = 2.5f;
constexpr int kDeepestBone = 20;
/// Said beside the rope button when a shot finds nothing, which would otherwise look like a dead button.
constexpr const char* kNothingToHook = "Nothing in reach: aim the rope at a wall, or at something to pull";

}  // namespace

void HeroAnimController::RunRopeStage() {
    if (!_gliding) StraightenModel();
    // An inactive rope cannot keep an old stage, which the next shot would otherwise resume.
    if (!ropeIsActive) ropeState = RopeShootState::Default;
    if (flyCameraEnabled && (AnimOnGround || IsWallClimbing())) {
        CamManager::Instance()->ResetCameraMode();
        // The wall view is asked for again because SetHasWall sends it only when _hasWall changes,
        // and it has not changed here.
        if (_hasWall) CamManager::Instance()->SetCameraConfigMode("WallClimb");
        flyCameraEnabled = false;
    }
    RefreshRopeButtons();

    const bool asked = AnimOnGround && input.shootRope;
    // Opens a shot only from the ground and after the cooldown; holding the button in the air does
    // nothing.
    if (!ropeIsActive && asked && Clock::Now() - cooldownStartTime > cooldownTime) {
        if (IsWallClimbing()) JumpOffTheWall();
        ropeIsActive = !shootingRope;
    }
    if (!ropeIsActive) return;

    switch (ropeState) {
        case RopeShootState::FlyStarting: TakeOff(); break;
        case RopeShootState::DragStarting: Drag(); break;
        // Returns past the rotation at the end, which would undo the pose that an arrival or a
        // cancelled flight has just set.
        case RopeShootState::Flying: return FlyOnRope();
        case RopeShootState::Default:
            // ReachWall leaves this flag from a callback. Taking and clearing it here starts the
            // flight once, inside the step.
            if (std::exchange(ropeAtWall, false)) {
                BeginFlyStage();
                break;
            }
            if (asked) ShootRope();
            // A shot that found nothing has already ended, so his rotation is left free.
            if (!shootingRope) return;
    }
    // Holds him in the direction he aimed while the throw, the take-off or the drag goes on.
    Object().SetRotation(ropeRotationDefault);
}

void HeroAnimController::RefreshRopeButtons() {
    if (SprintButton) SprintButton->SetActive(!ropeIsActive && !IsWallClimbing());
    if (iconVideoRope) iconVideoRope->SetActive(player->stats.stamina.Current < StaminaCost);
}

void HeroAnimController::ShootRope() {
    // The button may stay down for many steps; only the first of them shoots.
    if (shootingRope) return;
    const AnimStatus playing = MainAnimator->State(BaseLayer);
    // While a clip of an earlier rope move still plays, the new shot is given up before it costs
    // anything or starts the cooldown.
    if (playing.Is(Keys::kRopeDragState) || playing.Is(Keys::kFailState) || playing.Is(Keys::kCatchingState1) ||
        playing.Is(Keys::kCatchingState2))
        return EndRope();

    // Stamina is only checked here. It is spent in BeginFlyStage or StartDrag, so a miss is free.
    if (player->stats.stamina.Current < StaminaCost) {
        StaminaOffer::Make(player, "add_stamina_shoot_rope");
        VirtualInput::Release("ShootRope");
        return EndRope();
    }
    if (Clock::Now() - cooldownStartTime <= cooldownTime) return;
    // Set before the search, so a shot that finds nothing has to wait out the cooldown as well.
    cooldownStartTime = Clock::Now();
    if (FindRopeTarget()) return;
    for (const Ref<SceneObject>& button : RopeButtons) HintBesideControl(button, kNothingToHook);
    EndRope();
}

bool HeroAnimController::FindRopeTarget() {
    const Ray aim = CamManager::Instance()->SceneCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition().XY());
    const float level = aim.direction.Flat().Length();
    // Limits the level distance, not the length of the ray: with a maximum of 30 and a unit aim
    // whose level part is 0.6, the ray runs 50 and covers 30 across. An upright aim has no level
    // part and no limit.
    const float reach = level > 0 ? maxRopeXZDistance / level : kInfinity;
    const LayerMask layers = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;

    for (const CastHit& hit : Physics::CastRayAll(aim.origin, aim.direction, reach, layers)) {
        const int layer = hit.collider->Layer();
        // A blocking layer ends the whole search, while the hero himself and hits within 1 unit
        // are merely passed over.
        if (InMask(DoNotShootThroughThisLayerMask, layer)) return false;
        if (hit.collider->HasTag(TagKeys::Player) || hit.distance <= kLeastTargetDistance) continue;

        // Set before the hit is known to be usable. If neither branch takes it, the next hit
        // overwrites these values, and after a miss EndRope clears the flag.
        shootingRope = true;
        Object().Face(aim.direction.Flat());
        ropeRotationDefault = Object().Rotation();
        target = hit;
        // The wall test comes first, so a climbable hit on both layers is flown to and not
        // dragged.
        if (!IsSuperFlying && InMask(WallsLayerMask, layer) && IsClimbable(hit.normal) && EnableClimbWalls) {
            AimAtWall();
            return true;
        }
        if (InMask(DragLayerMask, layer) && !IsWallClimbing() && !_gliding) {
            AimAtDraggable();
            return true;
        }
    }
    return false;
}

void HeroAnimController::AimAtWall() {
    // The body flies to a point shifted from the hit, while ThrowAtWall adds the offset back for
    // the rope. With an offset of 1.5 up and a hit at height 10, he heads for 8.5 and the rope for
    // 10.
    target.point -= targetOffset;
    MainAnimator->Fire(Keys::kShootRopeFly);
    MainAnimator->Set(Keys::kIsRoping, true);
    MainAnimator->Set(Keys::kCancelRope, false);
    onStartRope = {this, &HeroAnimController::ThrowAtWall};
}

void HeroAnimController::ThrowAtWall() {
    rope->ShootTarget(target.point + targetOffset, ropeExpandTime, ropeStraighteningTime, false,
                      {this, &HeroAnimController::ReachWall}, {this, &HeroAnimController::CancelShot});
}

void HeroAnimController::AimAtDraggable() {
    GamePointAudioControl::Instance()->PlaySoundAtPoint(Object().Position(), GameTypeOfSoundCore::RopeShoot);
    // Measured from the object's origin, so the hook can follow the object if it moves before the
    // rope arrives.
    movingTargetOffset = target.point - target.Object().Position();
    MainAnimator->Fire(Keys::kShootRopeDrag);
    MainAnimator->Set(Keys::kIsRoping, true);
    MainAnimator->Set(Keys::kIsRopeDrag, false);
    // Picks one of two values about evenly: 501 and above give 1.
    MainAnimator->Set(Keys::kRandomRopeDrag, Random::Int(0, 1000) > 500 ? 1 : 0);
    onStartRope = {this, &HeroAnimController::ThrowAtDraggable};
}

void HeroAnimController::ThrowAtDraggable() {
    // The target may have gone between the aim and the clip's event.
    if (!target.collider) return CancelShot();
    rope->ShootMovingTarget(target.Object(), target.point, movingTargetOffset, ropeExpandTime, ropeStraighteningTime,
                            false, {this, &HeroAnimController::BeginDragStage});
}

void HeroAnimController::OnRopeEvent(MecEventType event) {
    // Runs whichever throw the aim has bound, at the moment the clip reaches it.
    if (event == MecEventType::shoot_rope) onStartRope();
    if (event == MecEventType::rope_drag) onRopeDrag();
    if (event == MecEventType::rope_disable) rope->SetEnableLineRenderer(false);
}

void HeroAnimController::CancelShot() {
    // Sets the animator's cancel flag as well as clearing the roping one, which EndRope alone does
    // not do.
    MainAnimator->Set(Keys::kCancelRope, true);
    MainAnimator->Set(Keys::kIsRoping, false);
    EndRope();
}

// To a wall.

void HeroAnimController::ReachWall() {
    MainAnimator->Set(Keys::kIsRoping, false);
    // The drawn rope arrives in a frame; what the arrival does to him is for the next physics step, whose velocity
    // would otherwise overwrite the lift-off.
    if (ropeState == RopeShootState::Default) ropeAtWall = true;
}

void HeroAnimController::BeginFlyStage() {
    MainAnimator->Set(Keys::kAcceptLandingHard, false);
    // TakeOff measures its delay from startTime.
    curTimeAcceptLandingHard = startTime = Clock::Now();
    rbody->SetGravity(false);
    player->stats.stamina.SetAmount(-StaminaCost);
    ropeState = RopeShootState::FlyStarting;
    // A hero already in the air pays and waits like any other but gets no lift-off.
    if (!AnimOnGround) return;
    velocity.y = kLiftOffSpeed;
    // Cleared by hand along with the upward speed, so that code reading it before the next ground
    // check takes him as airborne.
    AnimOnGround = false;
    JumpEvent();
}

void HeroAnimController::TakeOff() {
    // With steps of 0.02 and a delay of 0.1, the fifth step is still too early even if rounding
    // puts it slightly over; he takes off on the sixth, at 0.12.
    if (Clock::Now() - startTime <= flyStartDelay + kClockSlack) return;
    // A wall sensed during the delay makes the flight needless, so he clings to it at once.
    if (_hasWall) {
        MainAnimator->Cancel(Keys::kShootRopeFly);
        animState = State::WallClimb;
        rope->Disable();
        return EndRope();
    }
    // Drops what is left of the lift-off, so that the launch goes straight at the target.
    velocity = {};
    CamManager::Instance()->SetMode(GameCamType::Fly, true);
    flyCameraEnabled = true;
    // The step ends by writing `velocity` over this one, so it is the impulse that launches him.
    rbody->AddForce(targetDirection() * ropeStartForce, Engine::Push::Impulse);
    rbody->SetVelocity(targetDirection() * ropeStartForce);
    ropeState = RopeShootState::Flying;
}

void HeroAnimController::FlyOnRope() {
    // Applied on every step, so he keeps speeding up towards the target and the pull follows its
    // direction.
    rbody->AddForce(targetDirection() * ropeForce);
    weaponController->ActivateFists();
    if (const Ref<GameMode> hud = GameMode::Instance()) hud->ActiveFirstWeapon();

    const Vec3 bodyVelocity = rbody->Velocity();
    // Within 0.5 of the target's height the vertical speed is taken out, so he does not swing past
    // it: (4,3,0) becomes (4,0,0).
    if (std::abs(target.point.y - Object().Position().y) < kLevelWithTarget && bodyVelocity.y != 0)
        velocity = bodyVelocity.Flat();
    // Ground, wall or a jump ends the flight early, and is tested before arrival, so it wins when
    // both hold.
    if (LandingGateOpen() && (AnimOnGround || _hasWall || input.jump)) {
        MainAnimator->Set(Keys::kAcceptLandingHard, true);
        CancelRopeFlight();
    } else if (targetDistance() < bodyVelocity.Length() * Clock::Delta() * kArrivalSteps) {
        // The limit grows with speed, so a fast flight cannot step over its target: at 20 units a
        // second and steps of 0.02 he arrives within 4 units.
        FinishRopeFlight();
    }
}

void HeroAnimController::FinishRopeFlight() {
    // Both must be cleared: `velocity` is written to the body at the end of the step and would set
    // him moving again.
    velocity = {};
    rbody->SetVelocity({});
    EndRope();
    // Comes after EndRope, so the next steps treat him as a climber and no longer as a flyer.
    animState = State::WallClimb;
    const Vec3 arrival = target.point + target.normal * kWallStandOff;
    const std::optional<Vec3> ground = GroundUnderHook(arrival);
    // Ground found just under the hook wins over the spot on the wall; either way he faces the
    // wall.
    Object().SetPose(ground.value_or(arrival), Quat::Facing(-target.normal));
    rope->Disable();
    // Needs the new pose, as it searches from where he now is. Standing on ground, he has no top
    // to climb to.
    if (!ground) ClimbOntoTop(target.point);
}

std::optional<Vec3> HeroAnimController::GroundUnderHook(Vec3 arrival) const {
    // Looked for from the hook's height down, which lies in the open off the wall: a cast misses the ground it starts
    // in.
    const Vec3 overArrival = arrival + targetOffset;
    // With an offset of 1.5 up and an arrival at height 0.5, the line runs from 2 down to 0.5;
    // ground at 0.8 puts him there and not inside it.
    const auto ground = Physics::CastLine(overArrival, arrival, Physics::Solids(advancedSettings.GroundLayerMask));
    return ground ? std::optional(ground->point) : std::nullopt;
}

void HeroAnimController::CancelRopeFlight() {
    // Takes the tilt of the flight out of his facing before he drops.
    Object().Face(Object().Forward().Flat());
    EndRope();
    rope->Disable();
}

void HeroAnimController::OnRopeContact(const Contact& contact) {
    // Brushing against anything off the wall layers does not disturb the flight.
    if (!InMask(WallsLayerMask, contact.other->Layer())) return;
    // The place he touched replaces the hook, so he ends where he hit and not at the point he
    // aimed for.
    target.point = contact.Point();
    target.normal = contact.Normal();
    if (IsClimbable(target.normal))
        FinishRopeFlight();
    else
        CancelRopeFlight();
}

// At something loose.

void HeroAnimController::BeginDragStage() {
    MainAnimator->Set(Keys::kIsRoping, false);
    // The rope may arrive after the stage has moved on; then no drag is prepared.
    if (ropeState != RopeShootState::Default) return;
    MainAnimator->Set(Keys::kIsRopeDrag, true);
    // The pull waits for the clip's rope_drag event, which runs this.
    onRopeDrag = {this, &HeroAnimController::StartDrag};
}

void HeroAnimController::StartDrag() {
    player->stats.stamina.SetAmount(-StaminaCost);
    startTime = Clock::Now();
    ropeState = RopeShootState::DragStarting;
}

void HeroAnimController::Drag() {
    rope->Decrease();
    // Ending first makes this stage last a single step, even when the target turns out to be gone.
    EndRope();
    if (!target.collider || !target.Object().Active()) return;
    Yank(target.Object());
}

void HeroAnimController::Yank(SceneObject& object) {
    // The kinds are tried in order and the first match wins. The last one takes nearly anything
    // with a body above it, so narrower kinds must stay ahead of it.
    if (const Ref<GamePDODynamicObj> prop = object.Get<GamePDODynamicObj>()) {
        prop->ReplaceOnDynamic();
        // targetDirection points from the hero to the object, so subtracting it pulls the object
        // to him. The force acts at the hook, which can also set the prop spinning.
        const Vec3 pull = kUp * dragVerticalSpeedComponent - targetDirection() * ForceScale(targetDistance());
        prop->OwnBody()->AddForceAt(pull, target.point, Engine::Push::VelocityChange);
    } else if (const Ref<HeroHumanBase> human = object.Get<HeroHumanBase>()) {
        Ref<SceneObject> ragdoll;
        human->ReplaceOnRagdoll(true, ragdoll, false);
        // The push goes to the ragdoll that the call has just handed back, not to the person it
        // replaces.
        Push(*ragdoll->GetBelow<Body>(), kPersonYank, kPersonYank, {});
    } else if (const auto npc = object.GetAbove<GameHeroHumanoidStatusNPC>()) {  // Also through one of its hitboxes.
        if (!npc->Ragdollable) return;
        // Comes before the swap, so the NPC reacts even when ReplaceOnRagdoll then returns false.
        Provoke(*npc->BaseNPC, player);
        if (npc->ReplaceOnRagdoll(true)) Push(*npc->GetRagdollHips()->Get<Body>(), kPersonYank, kPersonYank, {});
    } else if (object.Get<Body>() && object.Layer() == GameLayers::kSmallDynamic) {
        YankRagdollPart(*object.Get<Body>());
    } else if (const Ref<Body> body = object.GetAbove<Body>()) {
        // Done before the push, so that the body is already loosened when the force arrives.
        LoosenVehicle(body->Object(), player);
        Push(*body, kVehicleYank, kVehicleLift, movingTargetOffset);
    }
}

void HeroAnimController::YankRagdollPart(Body& part) {
    SceneObject* hips = &part.Object();
    // Climbs at most 20 parents, which also bounds the walk in a deep hierarchy. Without an
    // ancestor named "hips" the hooked part itself is used.
    for (int depth = 0; depth < kDeepestBone && hips->Name() != "hips" && hips->Parent(); ++depth)
        hips = &*hips->Parent();
    if (hips->Name() != "hips") hips = &part.Object();

    const Ref<Body> hipsBody = hips->Get<Body>();
    const auto wakeUper = hipsBody ? hips->GetBelow<GameRagdollWakeUperZorvik>() : nullptr;
    if (wakeUper && wakeUper->CurrentState != GameHeroRagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
    // Pulling at the hips moves the whole ragdoll; without a body there, only the hooked part is
    // pulled.
    Push(hipsBody ? *hipsBody : part, kPersonYank, kPersonYank, hips->Position() - part.Object().Position());
}

void HeroAnimController::Push(Body& body, float directionMultiplier, float upMultiplier, Vec3 offset) {
    // Clears the old speed so that the same yank has the same effect on a resting and on a moving
    // body.
    body.SetVelocity({});
    // With a vertical component of 1, a force scale of 2 and a target along x, a person gets (-12,
    // 6, 0) and a vehicle (-1, 2.5, 0): people are dragged, vehicles mostly hop.
    const Vec3 change = kUp * dragVerticalSpeedComponent * upMultiplier -
                        targetDirection() * ForceScale(targetDistance()) * directionMultiplier;
    body.AddForceAt(change, body.Object().Position() + offset, Engine::Push::VelocityChange);
}

// State.

void HeroAnimController::EndRope() {
    // The drawn rope is left alone; callers that want it gone also call rope->Disable.
    ropeState = RopeShootState::Default;
    ropeAtWall = false;
    SetRopeIsActive(false);
}

void HeroAnimController::AbandonRope() {
    // Must come before EndRope, which clears shootingRope and would leave the animator in its
    // roping state.
    if (MainAnimator && shootingRope) CancelShot();
    EndRope();
    // Unbinds the throw and the pull, so that neither stays waiting for a clip event from the
    // abandoned shot.
    onStartRope = onRopeDrag = nullptr;
    if (!rope) return;
    rope->Disable();
    rope->grapplingRope->Abandon();
}

void HeroAnimController::SetRopeIsActive(bool value) {
    ropeIsActive = value;
    // Switching off always ends the shot too; switching on leaves it to FindRopeTarget.
    if (!value) shootingRope = false;
}

bool HeroAnimController::RopePullsHero() const {
    // A drag does not count, since there the object moves and the hero stays.
    return ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying;
}

// Worked out from his present position on each call, so it turns as he moves.
Vec3 HeroAnimController::targetDirection() const { return (target.point - Object().Position()).Normalized(); }

float HeroAnimController::targetDistance() const { return Distance(target.point, Object().Position()); }

}  // namespace Veltrane
