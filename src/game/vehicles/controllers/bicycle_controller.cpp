/*
 * Lets the hero ride a bicycle, paying with stamina, and keeps its animator in step. Each frame
 * turns input into motor, steering and brakes, physics steps add the lean, and the late frame
 * holds the bicycle upright. The two components share the crashed flag: it is set while the hero
 * mounts, cleared once he sits and set again by a fall, and while it is set throttle and steering
 * read as zero. A fall ends the ride by replacing the hero with a ragdoll and making him leave the
 * vehicle.
 */
#include "game/vehicles/controllers/bicycle_controller.h"

#include "engine/anim/anim_player.h"
#include "game/hero/player/player.h"
#include "game/vehicles/core/two_wheelers.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameBikeManager::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    GameHeroVehicleManager::Init(vehicle);
    Mount(*MainRigidbody);
    Get<GameBikeAnimatorManager>()->Init(vehicle.As<GameDrivableBikeCore>()->animator());
    maxSpeed = vehicle->MaxSpeed * MaxSpeedFactor();
}

void GameBikeManager::DeInit(Action callbackAfterDeInit) {
    MainRigidbody->SetFrozen(Freeze::None);
    Dismount(*MainRigidbody, primordialCenterOfMass);
    Get<GameBikeAnimatorManager>()->DeInit();
    GameHeroVehicleManager::DeInit(std::move(callbackAfterDeInit));
}

void GameBikeManager::OnFrame() {
    constexpr float kReverseReducer = 5;
    if (!IsInitialized) return;
    Inputs();
    // This comes between Inputs, which refreshes MotorInput, and the motor, because a tired
    // rider's throttle is zeroed here.
    ProceedStamina();
    Speed = DrivableVehicle->Speed();
    FrontWheelCollider->steerDegrees = steerInput * SteerAngle;
    // The last argument is a fifth of the pedalling torque: 300 for the default 1500.
    ApplyMotor(Speed, EngineTorque, EngineTorque / kReverseReducer);
    brakingNow = ApplyBrakes();
}

// The coasting rider's second stamina tick and the lean act here, in each step, so that neither grows with the frame
// rate.
void GameBikeManager::OnPhysicsStep() {
    constexpr float kLeastLean = 0.3f, kLeanTorque = 5'000;
    GameHeroVehicleManager::OnPhysicsStep();
    if (!IsInitialized) return;
    // A rider too tired to pedal gets this tick even with the throttle held, since ProceedStamina
    // has zeroed MotorInput.
    if (MotorInput <= 0) player->stats.stamina.DoFixedUpdate();
    if (std::abs(leanInput) > kLeastLean && MotorInput > 0)
        MainRigidbody->AddLocalTorque(kRight * (leanInput * kLeanTorque));
}

void GameBikeManager::Inputs() {
    // Lean is read even when crashed, but its torque also needs a positive MotorInput, so it does
    // not act then.
    leanInput = Axis(VehicleInput::kLean);
    if (ButtonDown(VehicleInput::kJump)) Jump();
    MotorInput = crashed ? 0 : Axis(VehicleInput::kThrottle);
    steerInput = crashed ? 0 : Axis(VehicleInput::kSteer);
    // Pulling back while still rolling forward does not count as reversing; both signs must be
    // negative.
    reversing = MotorInput < 0 && ForwardSpeed(*MainRigidbody) < 0;
}

void GameBikeManager::Jump() const {
    if (!RearWheelCollider->Grounded()) return;
    // SetAmount is given a change, not a new level: a hop takes 3 off.
    player->stats.stamina.SetAmount(-StaminaPerJump);
    MainRigidbody->AddForce(kUp * jumpForce);
}

void GameBikeManager::ProceedStamina() {
    GameHeroStat& stamina = player->stats.stamina;
    if (MotorInput <= 0) return;
    stamina.SetAmount(-StaminaPerSecond * Clock::Delta());
    // The frame's cost is taken before this test. With 10.01 left, a frame of 0.02 s leaves 9.99
    // and pedalling stops at once.
    if (stamina.Current <= kLeastStaminaToPedal) MotorInput = 0;
}

void GameBikeManager::OnLateFrame() {
    // With both wheels in the air the roll is left to physics.
    if (IsInitialized && AnyWheelGrounded()) SetRoll(MainRigidbody->Object(), 0);
}

void GameBikeManager::DropFromSpeed(float relativeSpeed) {
    // A hit of 14.8 m/s or more throws the rider, whatever its sign. With no wheel on the ground
    // any hit does, even one of 2 m/s.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

Routine GameBikeManager::DropFromDelay() {
    constexpr float kLift = 2, kOnItsSide = 0.4f;
    crashed = true;
    co_await Wait(DropFromTimeOut);
    // The ride may have ended during the wait, and then there is no rider left to throw.
    if (!IsInitialized) co_return;

    CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
    SceneObject& hero = player->Object();
    hero.SetLocalPosition(kUp * kLift);
    // An up.y below 0.4 means a tilt of more than about 66 degrees. The hero is then moved a
    // second time, before he is cut loose from his parent.
    if (Object().Up().y < kOnItsSide) hero.Move(kUp * kLift);
    hero.SetParent(nullptr);
    interaction.SwitchSkeletons(false, false);
    player->ResetRotation();
    Ref<SceneObject> ragdoll;
    player->ReplaceOnRagdoll(true, ragdoll, false);
    if (ragdoll) SetRoll(*ragdoll, 0);
    MainRigidbody->SetFrozen(Freeze::None);
    interaction.MovePlayerToVehicle = false;  // Else he could not leave if he was knocked off while mounting.
    interaction.GetOutFromVehicle(true);
}

void GameBikeAnimatorManager::Init(Ref<AnimPlayer> bicycleAnimator) {
    tweakingTimer = 0;
    playerInteractionsManager = CharacterInteractionController::Instance();
    bikeController = Get<GameBikeManager>();
    // This locks the controls until Sitting has run to its end and clears the flag.
    bikeController->crashed = true;
    animator = bicycleAnimator;
    animator->SetEnabled(true);
}

void GameBikeAnimatorManager::DeInit() {
    animator->Rebind();
    animator->SetEnabled(false);
    sit = isTweaking = false;
}

void GameBikeAnimatorManager::OnFrame() {
    if (!bikeController || !bikeController->IsInitialized) return;
    // The exchange starts the routine once per ride, in the first frame with the hero in the
    // vehicle; DeInit resets sit for the next one.
    if (playerInteractionsManager->inVehicle && !std::exchange(sit, true)) StartRoutine(Sitting());
    // Steering of -1 to 1 is mapped to 0 to 1, so straight ahead is 0.5.
    animator->Set("Steer", (bikeController->steerInput + 1) / 2);
    // The cast drops the fraction: a throttle of 0.6 gives 0, and only a full 1 or -1 gives a
    // direction.
    animator->Set("Direction", static_cast<int>(bikeController->MotorInput));
    animator->Set("Speed", bikeController->Speed * maxAnimatorSpid / bikeController->maxSpeed);
    animator->Set("Revers", bikeController->reversing);
}

Routine GameBikeAnimatorManager::Sitting() {
    isTweaking = true;
    // The two extra frame times let the late frame finish the blend and switch skeletons before
    // the animator is told to enter.
    co_await Wait(2 * Clock::Delta() + tweakingTimeout);
    animator->Set("Enter", true);
    co_await Wait(TimeToSit);
    animator->Set("Sit", true);
    bikeController->crashed = false;
}

void GameBikeAnimatorManager::OnLateFrame() {
    if (!isTweaking) return;
    CharacterInteractionController& interaction = *playerInteractionsManager;
    tweakingTimer += Clock::Delta();
    // The blend runs before the time check, so the last call gets a timer at or past the full 0.3
    // s.
    interaction.TweakingSkeleton(interaction.CharacterHips(), interaction.DriverHips(), tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    interaction.SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

}  // namespace Veltrane
