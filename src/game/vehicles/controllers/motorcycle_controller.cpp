/*
 * Rides a motorcycle through three kinds of update. A frame turns the controls into steering,
 * motor and brake settings, a physics step turns the stored MotorInput, leanInput and isBraking
 * into forces, and the late frame rolls the bike into its turn. IsInitialized guards all three,
 * since the wheel references are held only between Init and DeInit. A hard knock ends the ride
 * through DropFrom, which throws the rider off as a ragdoll.
 */
#include "game/vehicles/controllers/motorcycle_controller.h"

#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/equip/stuff_helper.h"
#include "game/vehicles/controllers/rider_pose.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameHeroMotorcycleManager::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    GameCarManager::Init(vehicle);
    motorcycleSpecific = VehicleSpecific.As<GameHeroMotorcycleSpecific>();
    leanAngle = motorcycleSpecific->MaxLeanAngle;
    StartRoutine(SwithDriverModelDelay(motorcycleSpecific->GetOutAnimationTime));
    helm = motorcycleSpecific->Helm;
    // Scales wheel degrees to handlebar degrees: with a HelmAngle of 20 and a SteerAngle of 40 it
    // is 0.5, so a wheel turned by 30 turns the handlebar by 15.
    helmAngleMultiplier = motorcycleSpecific->HelmAngle / SteerAngle;
    helmStartRotation = helm->LocalAngles();

    // Mount finds the two wheel colliders, so it must come before their controllers are fetched.
    Mount(*MainRigidbody);
    FrontWheelController = FrontWheelCollider->Get<GameHeroSimpleWheelManager>();
    RearWheelController = RearWheelCollider->Get<GameHeroSimpleWheelManager>();
    FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    ResetWheels();
    maxSpeed = vehicle->MaxSpeed * MaxSpeedFactor();
}

// The base DeInit comes last because it gives up the body and the mounted part, and the steps
// before it still need them: the handlebar and the wheel point belong to that part, and Dismount
// works on the body.
void GameHeroMotorcycleManager::DeInit(Action callbackAfterDeInit) {
    helm->SetLocalAngles(helmStartRotation);
    FrontWheelController->WheelPoint = nullptr;
    Dismount(*MainRigidbody, primordialCenterOfMass);
    GameCarManager::DeInit(std::move(callbackAfterDeInit));
}

void GameHeroMotorcycleManager::ResetWheels() const {
    FrontWheelController->ResetWheelCollider();
    RearWheelController->ResetWheelCollider();
}

void GameHeroMotorcycleManager::OnFrame() {
    if (!IsInitialized) return;
    Inputs();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

float GameHeroMotorcycleManager::SteeringReach() const { return 1 - SteerSpeedRate * std::abs(speed) / maxSpeed; }

void GameHeroMotorcycleManager::Inputs() {
    constexpr float kSteerRate = 4, kCentringFactor = 5, kStandingSpeed = 0.1f;
    if (DrivableVehicle->IsSunk()) {
        MotorInput = 0;
        DisableEngine();
        return;
    }
    leanInput = Axis(VehicleInput::kLean);
    MotorInput = Axis(VehicleInput::kThrottle);
    const float steer = Axis(VehicleInput::kSteer);
    // Let go, the steering returns to the centre five times as fast as it turns. The speed used
    // here is still that of the last frame, as Drive updates it later.
    steerInput =
        Lerp(steerInput, steer, Clock::Delta() * kSteerRate * SteeringReach() * (steer == 0 ? kCentringFactor : 1));
    // Pulling back while rolling forward brakes; it becomes reverse only once the forward speed is
    // under 0.1.
    reversing = MotorInput < 0 && ForwardSpeed(*MainRigidbody) < kStandingSpeed;
}

void GameHeroMotorcycleManager::Drive() {
    constexpr float kReverseShare = 0.25f;
    ResetWheels();
    speed = CalcSpeedKmh();
    const float angle = SteerAngle * steerInput * SteeringReach();
    FrontWheelCollider->steerDegrees = angle;
    helm->SetLocalAngles(helmStartRotation + kForward * (angle * helmAngleMultiplier));

    // With the default torque of 1500 the gears give between 150 and 3000 forward, and reverse
    // gets 375.
    ApplyMotor(speed, EngineTorque * Clamp(gears.gearEffect, 0.1f, 2.f), EngineTorque * kReverseShare);
}

void GameHeroMotorcycleManager::Braking() { isBraking = ApplyBrakes(); }

// What the frame's input asks of the body acts here, in each step, so that it does not grow with the frame rate.
void GameHeroMotorcycleManager::OnPhysicsStep() {
    if (!IsInitialized) return;
    TickPlayerStats();
    Push();
    Lean();
}

void GameHeroMotorcycleManager::Push() const {
    constexpr float kPull = 1'000;
    if (!AnyWheelGrounded()) return;
    if (speed <= maxSpeed && MotorInput > 0)
        MainRigidbody->AddLocalForce(kForward * (kPull * AccelerationFactor() * MotorInput));
    // MotorInput is negative whenever isBraking is set, so this force points backward.
    if (isBraking) MainRigidbody->AddLocalForce(kForward * (MotorInput * Brake));
}

void GameHeroMotorcycleManager::Lean() const {
    constexpr float kLeastLean = 0.5f, kGroundTorque = 2'000, kAirTorque = 5'000;
    if (std::abs(leanInput) <= kLeastLean) return;
    MainRigidbody->AddLocalTorque(kRight * (leanInput * (AnyWheelGrounded() ? kGroundTorque : kAirTorque)));
}

// Mount freezes the physical roll, so the lean is set on the object here. With a leanAngle of 30,
// a steerInput of 0.5 and a speed of 45 out of 180, the target is -3.75 degrees, but above
// speedToNextGear it is the full -15. An overturned bike is left as it lies.
void GameHeroMotorcycleManager::OnLateFrame() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    SceneObject& bike = MainRigidbody->Object();
    if (bike.Up().y <= 0) return;
    const float target = -leanAngle * steerInput * (speed > gears.speedToNextGear ? 1 : speed / maxSpeed);
    SetRoll(bike, LerpDegrees(bike.Angles().z, target, Clock::Delta() * LeanRate));
}

void GameHeroMotorcycleManager::DropFromSpeed(float relativeSpeed) {
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void GameHeroMotorcycleManager::DropFrom() {
    CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
    if (!interaction.IsPossibleGetOut() || !Object().Active() || !IsInitialized) return;
    // Lifts the roll lock that Mount has set, so that the riderless bike can fall over.
    MainRigidbody->SetFrozen(Freeze::None);
    player->Object().Move(kUp);
    player->Object().SetParent(nullptr);
    interaction.ResetCharacterHipsPlace();
    player->ReplaceOnRagdoll(true, MainRigidbody->Velocity(), false);
    interaction.GetOutFromVehicle(true);
}

Routine GameHeroMotorcycleManager::SwithDriverModelDelay(float seconds) {
    co_await Wait(seconds);
    // The rider may have left during the wait, so the ride is checked before its part is touched.
    if (IsInitialized && motorcycleSpecific->HandsController) SwithDriverModel();
}

void GameHeroMotorcycleManager::SwithDriverModel() const {
    const StuffHelper& outfit = *PlayerManager::Instance()->CurrentStuffHelper;
    RiderPose& hands = *motorcycleSpecific->HandsController;
    hands.RightArm.Upperarm.bone = outfit.RightUpperArm;
    hands.RightArm.Forearm.bone = outfit.RightForeArm;
    hands.LeftArm.Upperarm.bone = outfit.LeftUpperArm;
    hands.LeftArm.Forearm.bone = outfit.LeftForeArm;
    hands.spine.spineTransform = outfit.Spine;
    hands.spine.chestTransform = outfit.Chest;
}

}  // namespace Veltrane
