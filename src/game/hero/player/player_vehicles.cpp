// Player: the walk to a vehicle, and the ways in and out.

#include "engine/anim/anim_player.h"
#include "engine/nav/nav_agent.h"
#include "engine/rig/orbit_rig.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/core.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/player/player.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {
namespace {

/// What a jump out adds to the ragdoll's hips: a multiple of the vehicle's velocity, and a lift.
constexpr float kThrowFactor = 3, kThrowLift = 0.2f;

}  // namespace

// Without an interaction controller the answer is false, so callers can ask before it exists or
// after it has gone.
bool Player::InVehicle() {
    const Ref<CharacterInteractionController> interactions = CharacterInteractionController::Instance();
    return interactions && interactions->inVehicle;
}

// Has two modes. Without a walk to a vehicle it turns the stick into a direction relative to the
// camera; during one it watches for reasons to get in or give up, and otherwise steers towards the
// door.
void Player::MoveToCarFunction(Vec2 moveInput) {
    if (!MoveToCar) {
        const Quat view = OrbitRig::Steered(cam->Rotation());
        // On the ground the camera's pitch is dropped and the length restored, so looking down
        // does not slow him. In flight the pitch stays, so pushing forward also climbs or dives.
        camForward = IsFlying() ? view * kForward : (view * kForward).Flat().Normalized();
        move = camForward * moveInput.y + view * kRight * moveInput.x;
        MoveToCarTimer = 0;
        // Stored in the calls before a walk begins, so IsFreshMove can tell a stick that was
        // already held from a new push.
        moveHeldIntoWalk = moveInput;
        return EndWalkToCar();
    }

    const Ref<GameHeroDrivableVehicle> vehicle = playerInteractionsManager->LastDrivableVehicle;
    // The vehicle or its door point may vanish during the walk, which ends it.
    if (!vehicle || !CarToMove) return EndWalkToCar();
    MoveToCarTimer += Clock::Delta();
    if (vehicle->Speed() > BlocketMoveToCarSpeed) {
        // A vehicle that moves too fast restarts the count, so the timeout measures an unbroken
        // stretch of slow driving or standing.
        MoveToCarTimer = 0;
    } else if (MoveToCarTimer >= MoveToCarTimeout && playerInteractionsManager->IsAbleToInteractWithVehicle()) {
        // He has walked long enough and gets in from where he is. MoveToCarTimer is left as it is,
        // because GetInOutVehicle compares it with the same timeout and then skips the animation.
        EndWalkToCar();
        playerInteractionsManager->InteractionWithVehicle();
        return;
    }
    if (Distance(Object().Position(), vehicle->Object().Position()) > RangeToStop) EndWalkToCar();

    // A new push of the stick takes control back from the walk.
    if (IsFreshMove(moveInput)) {
        EndWalkToCar();
        playerInteractionsManager->RemoveObstacles();
    } else if (agent) {
        WalkToDoor(*vehicle);
    }
}

bool Player::IsFreshMove(Vec2 moveInput) {
    // The stick still held as the player asked to get in steers nothing, and ends nothing, until it is let go or
    // pushed another way.
    constexpr float kHeldMoveSlack = 0.5f;
    // Letting go forgets the held direction, so the next push counts as fresh whatever way it
    // points.
    if (moveInput == Vec2{}) moveHeldIntoWalk = {};
    // With (0, 1) held, a drift to (0, 0.8) is 0.2 away and is ignored, while a push to (1, 0) is
    // about 1.41 away and ends the walk.
    return moveInput != Vec2{} &&
           (moveHeldIntoWalk == Vec2{} || Distance(moveInput, moveHeldIntoWalk) > kHeldMoveSlack);
}

// The agent just plans the path; the hero himself is moved through `move`, as when the stick
// steers him.
void Player::WalkToDoor(GameHeroDrivableVehicle& vehicle) {
    const Vec3 position = Object().Position(), door = CarToMove->Position();
    // EndWalkToCar switches the agent off, so it is switched on here before it is given a
    // destination.
    agent->SetEnabled(true);
    agent->SetDestination(door);
    // The mesh stops short of a door that is close to the vehicle's side, so the last step is taken straight.
    const bool onPath = agent->HasPath() && agent->RemainingDistance() > DistanceForDoor;
    const Vec3 next = onPath ? agent->SteeringTarget() : door;

    Vec3 offset;
    if ((door - position).LengthSquared() <= DistanceForDoor &&
        playerInteractionsManager->IsAbleToInteractWithVehicle() &&
        !vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true)) {
        EndWalkToCar();
        playerInteractionsManager->InteractionWithVehicle();
    }
    // The difference gives a direction and no speed, since the smoothing returns a vector of unit
    // length.
    move = SmoothVelocityVector(next - position);
}

void Player::EndWalkToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

// Height is dropped and the rest filtered over successive calls, so a jump from one path corner to
// the next does not jerk him round.
Vec3 Player::SmoothVelocityVector(Vec3 v) {
    velocityFilter.AddSample(v.XZ());
    const Vec2 smooth = velocityFilter.GetValue();
    return Vec3{smooth.x, 0, smooth.y}.Normalized();
}

// isInOut is true for getting in. The switches up here are for life on foot and go off on the way
// in; the branches then choose between an animated and an instant change.
void Player::GetInOutVehicle(bool isInOut, bool force, Ref<GameHeroDrivableVehicle> vehicle, bool crash) {
    const bool on = !isInOut;
    animController->SetEnabled(on);
    collider->SetEnabled(on);
    dontGoThroughThings->SetEnabled(on);
    CharacterSensor->Object().SetActive(on);
    // A transformer keeps his body as it is, since he does not sit in a vehicle as a passenger
    // would.
    if (!IsTransformer) rigidbody->SetKinematic(isInOut);

    Vec3 offset;
    if (isInOut) {
        SetEnabled(false);
        weaponController->HideWeapon();
        if (MoveToCarTimer >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
            EnterToVehicleInstantly(vehicle);
            // Reset once it has been used, or the next entry would skip its animation too.
            MoveToCarTimer = 0;
        } else {
            GetInOutAnimated(true, force, *vehicle, offset);
        }
    } else {
        // An instant entry switches the animator off, and no way out works without it.
        animController->MainAnimator->SetEnabled(true);
        const bool abrupt = crash || !vehicle->HasExitAnimation();
        if (abrupt) weaponController->ShowWeapon();
        // The door test must stay on the left of the ||: it fills offset, which both branches use,
        // and an abrupt exit would otherwise skip the call.
        if (vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, false) || abrupt)
            ForcedOutOfTheVehicle(offset, vehicle);
        else
            GetInOutAnimated(false, force, *vehicle, offset);
        vehicle->ResetDriver();
        // Taken after he has been moved, so that the place he left does not count as his previous
        // position.
        dontGoThroughThings->SetPrevPostion();
    }
    weaponController->CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent(isInOut);
}

void Player::GetInOutAnimated(bool isInOut, bool force, GameHeroDrivableVehicle& vehicle, Vec3 offset) {
    vehicle.AnimateGetInOut = true;
    // The side is judged from where he stands, shifted by the offset that the door test gave.
    const bool toLeft = vehicle.PointOnTheLeft(Object().Position() + offset);
    // On the way out he is put at the exit on that side before the animation starts, so it plays
    // from the right spot.
    if (!isInOut && !IsTransformer) Object().SetPosition(vehicle.GetExitPosition(toLeft));
    animController->GetInOutVehicle(static_cast<int>(vehicle.GetVehicleType()), isInOut, force, toLeft, false, false);
}

void Player::EnterToVehicleInstantly(Ref<GameHeroDrivableVehicle> vehicle) {
    vehicle->AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    // The vehicle needs at least one entry point, as at(0) throws on an empty list.
    if (!IsTransformer) Object().SetPose(vehicle->VehiclePoints.EnterFromPositions.at(0)->Position(), {});
    // Such a vehicle poses the driver itself, so seating him here would interfere.
    if (vehicle->IsControlsPlayerAnimations()) return;

    animController->SetGetInTrigger(*vehicle);
    // The animator is off, so no clip brings him into the seat; his hips are moved onto the
    // driver's hips directly.
    const Ref<CharacterInteractionController> seat = CharacterInteractionController::Instance();
    seat->MoveCharacterToSitPosition(seat->CharacterHips(), seat->DriverHips(), 1);
    seat->TweakingSkeleton(seat->CharacterHips(), seat->DriverHips(), 1);
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, Ref<GameHeroDrivableVehicle> vehicle) {
    // Released from his parent first, so the vehicle no longer carries him along once he is
    // placed.
    Object().SetParent({});
    animController->MainAnimator->Rebind();
    vehicle->AnimateGetInOut = false;
    SetEnabled(true);
    Object().SetPosition(vehicle->Object().Position() + offset);
    // Start and end of the exit run back to back, which leaves him in the state that follows an
    // animated exit without playing one.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(bool canWakeUp, float animationTimeLength, bool isReplaceOnRagdoll, bool,
                                bool jumpInAir, bool revertYRotateOnFinish, Ref<GameHeroDrivableVehicle> vehicle) {
    // A transformer does not jump out, and for him the driver is not reset here either.
    if (IsTransformer) return;
    StartRoutine(
        JumpOutRoutine({canWakeUp, animationTimeLength, isReplaceOnRagdoll, jumpInAir, revertYRotateOnFinish}));
    if (vehicle) vehicle->ResetDriver();
}

// Plays the jump in three stages: start the exit animation, place him beside the vehicle after a
// step, then wait out the given length and restore body, control and, if asked, a ragdoll with the
// vehicle's momentum.
Routine Player::JumpOutRoutine(JumpOut how) {
    animController->tweakStart = false;
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->MainAnimator->SetEnabled(true);
    const Ref<GameHeroDrivableVehicle> vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle;
    animController->GetInOutVehicle(static_cast<int>(vehicle->GetVehicleType()), false, false, true, true,
                                    how.jumpInAir);
    // The jump has its own length: control must not come back before he has landed.
    animController->CancelCall({animController, &HeroAnimController::ExitAnimEnd});
    co_await NextStep();

    // A hero who died meanwhile is left where he is, as is one whose vehicle has no jump-out
    // point.
    if (const Ref<SceneObject> jumpOutPoint = vehicle->VehiclePoints.JumpOutPosition; jumpOutPoint && !Dead)
        Object().SetPosition(JumpOutPlace(*vehicle, jumpOutPoint->Position()));
    const Ref<CamManager> camera = CamManager::Instance();
    camera->SetCameraTarget(Object());
    co_await Wait(how.animationTimeLength);

    RestoreBody();
    animController->ExitAnimEnd();
    if (how.isReplaceOnRagdoll) {
        // The ragdoll must exist before the camera and the push can be given its hips.
        ReplaceOnRagdoll(how.canWakeUp, false);
        camera->SetCameraTarget(GetRagdollHips());
        // The ragdoll flies on with the vehicle: at 10 m/s forward it gains 30 m/s that way plus
        // 0.2 up. As a velocity change the push does not depend on the mass of the hips.
        const Vec3 thrown = vehicle->Get<Body>()->Velocity() * kThrowFactor + kUp * kThrowLift;
        GetRagdollHips()->Get<Body>()->AddForce(thrown, Push::VelocityChange);
    }
    if (how.revertYRotateOnFinish) {
        // He is turned round, and the camera follows so that it does not end up facing him.
        Object().Face(-Object().Forward());
        cam->Face(Object().Forward());
    }
    dontGoThroughThings->SetEnabled(true);
    // Refreshed at the landing place, so that the distance covered by the jump is not taken for
    // one movement.
    dontGoThroughThings->SetPrevPostion();
    ResetRotation();
}

Vec3 Player::JumpOutPlace(const GameHeroDrivableVehicle& vehicle, Vec3 jumpOutPoint) const {
    Vec3 offset;
    // A blocked door replaces the planned point with the vehicle's own position plus the free
    // offset that the test found.
    if (!vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true)) return jumpOutPoint;
    return vehicle.Object().Position() + offset;
}

void Player::ProceedDriverStatus(Ref<GameHeroDrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime) {
    const Ref<GamePoolControl> pool = GamePoolControl::Instance();
    if (!isGettingIn) {
        // The two fields are not cleared here; the callback added below does that as the object
        // goes back.
        if (initiatedDriverStatusGO) pool->ReturnToPool(initiatedDriverStatusGO);
        return;
    }

    // Kept as one value, because the callback must remove exactly the listener that was added.
    const ApplyDamage::Listener passDamageOn{vehicle, &GameHeroDrivableVehicle::OnDriverStatusDamageEvent};
    const Ref<SceneObject> driver = initiatedDriverStatusGO = pool->GetFromPool(DriverStatusPrefab);
    pool->AddBeforeReturnEvent(driver, [self = Self(this), passDamageOn](Ref<SceneObject> returned) {
        returned->Get<GameDriverStatusCore>()->DamageEvent.Remove(passDamageOn);
        if (!self || self->initiatedDriverStatusGO != returned) return;
        self->initiatedDriverStatusGO = nullptr;
        self->InitiatedDriverStatus = nullptr;
    });
    driver->SetParent(vehicle->Object());
    driver->SetLocalPosition(vehicle->VehicleSpecificPrefab->PlayerDriverStatusPosition);
    driver->SetLocalAngles(vehicle->VehicleSpecificPrefab->PlayerDriverStatusRotation);

    InitiatedDriverStatus = driver->Get<GameDriverStatusCore>();
    InitiatedDriverStatus->DamageEvent.Add(passDamageOn);
    InitiatedDriverStatus->Init(Object(), vehicle->DriverIsVulnerable());
    vehicle->CurrentDriver = InitiatedDriverStatus;
    // With no delay it stays active at once. Otherwise it is hidden until the delayed call shows
    // it.
    if (delayedActivateTime <= 0) return;
    driver->SetActive(false);
    CallAfter(delayedActivateTime, {this, &Player::DelayedDriverStatusActivator});
}

void Player::DelayedDriverStatusActivator() {
    // He may have got out during the delay, which leaves nothing to show.
    if (initiatedDriverStatusGO) initiatedDriverStatusGO->SetActive(true);
}

void Player::ApplyOffset(Vec3 offset) {
    // An inactive object is not moved at all, as no routine is started for it.
    if (Object().Active()) StartRoutine(MoveAtEndOfFrame(offset));
}

Routine Player::MoveAtEndOfFrame(Vec3 offset) {
    // The shift waits until the rest of the frame has run, so it is applied on top of the position
    // reached by then.
    co_await EndOfFrame();
    Object().Move(offset);
}

void Player::GetIn() {
    // Plays just the forced car entry from the left; the collider, the body and the weapon, which
    // GetInOutVehicle switches over, stay untouched.
    animController->GetInOutVehicle(static_cast<int>(GameHeroGameHeroVehicleType::Car), true, true, true, false, false);
}

}  // namespace Veltrane
