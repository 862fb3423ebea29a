/*
 * Flies a helicopter whose rotor must first spin up, turning the controls into accelerations on
 * the body. A physics step runs the rotor, the ground check and the climb in that order, then in
 * the air the tilt and the turn toward the camera's aim, and an earlier stage can stop the later
 * ones. Tilt, push and climb are kept between steps, so they build up under input and fade without
 * it. IsInitialized gates the controls from the end of boarding until the ride stops, sinks or
 * ends.
 */
#include "game/vehicles/controllers/helicopter_controller.h"

#include "engine/anim/anim_player.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/camera/cam_manager.h"
#include "game/vehicles/core/armed_vehicles.h"

namespace Veltrane {
namespace {

constexpr float kBoardingSeconds = 1;

}  // namespace

void GameHeroHelicopterController::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    GameHeroVehicleManager::Init(vehicle);
    // The base Init has just set this to true; clearing it makes OnPhysicsStep ignore the controls
    // until StartFlyingLater sets it.
    IsInitialized = false;
    currentHelicopter = vehicle.As<GameHeroDrivableHelicopter>();
    cameraTransform = CamManager::Instance()->SceneCamera->Object();
    GroundCheck();  // Else it would turn to the aim, as if in the air, while he is still boarding.
    OpenCabine(true);
    StartRoutine(StartFlyingLater());
}

Routine GameHeroHelicopterController::StartFlyingLater() {
    co_await Wait(kBoardingSeconds);
    IsInitialized = true;
    MainRigidbody->angularDrag = RigidbodyAngularDrag;
}

void GameHeroHelicopterController::SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle) {
    StartRoutine(FollowWithCameraLater(vehicle));
}

Routine GameHeroHelicopterController::FollowWithCameraLater(Ref<GameHeroDrivableVehicle> vehicle) {
    co_await Wait(kBoardingSeconds);
    GameHeroVehicleManager::SetCameraFollowTarget(vehicle);
}

void GameHeroHelicopterController::OpenCabine(bool getIn) const {
    const Ref<GameHeroHelicopterSpecific> part = VehicleSpecific.As<GameHeroHelicopterSpecific>();
    if (!part || !part->CabinAnimator || !currentHelicopter->AnimateGetInOut) return;
    part->CabinAnimator->Set(GameHeroHelicopterSpecific::EnterAnimatorBool, getIn);
    part->CabinAnimator->Fire(GameHeroHelicopterSpecific::OpenCabineTrigger);
}

void GameHeroHelicopterController::OnPhysicsStep() {
    if (!DrivableVehicle) return;
    // Drowning clears IsInitialized through StopVehicle, so the next check ends the step and no
    // normal control works against the sinking.
    if (currentHelicopter->IsSunk()) Drowning();  // Standing in the shallows, it can still take off.
    if (!IsInitialized) return;
    GameHeroVehicleManager::OnPhysicsStep();
    xAccelerationInput = Axis(XAccelerationAxisName);
    zAccelerationInput = -Axis(ZAccelerationAxisName);
    verticalMovementInput = Axis(VerticalMovementAxisName);
    BladesControl();
    GroundCheck();
    // Gravity is off while the rotor is fast enough to fly, so holding height takes no climb
    // input.
    MainRigidbody->SetGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    if (isGrounded) return LevelOut();
    TiltControl();
    HorizontralRotateControl();
}

void GameHeroHelicopterController::BladesControl() {
    const float speed = currentHelicopter->CurrentBladesRotateSpeed() + speedOfBlade * Clock::Delta();
    currentHelicopter->SetCurrentBladesRotateSpeed(Clamp(speed, 0.f, MaxBladesRotateSpeed));
    avaibleToFly = currentHelicopter->CurrentBladesRotateSpeed() >= AvaibleToFlyBladesRotateSpeed;
}

// Brings a fast rotor down to the flying threshold: with the defaults 20 becomes 10, while 6 stays
// 6. The threshold itself still counts as able to fly, so such a rotor needs no new spin-up.
void GameHeroHelicopterController::CapRotor() const {
    currentHelicopter->SetCurrentBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

// The ray starts 0.2 above the body's origin and is 1 long, so it reaches 0.8 below, along the
// body's own axis even when that is tilted.
void GameHeroHelicopterController::GroundCheck() {
    constexpr float kProbeLift = 0.2f;
    const SceneObject& body = MainRigidbody->Object();
    isGrounded =
        Physics::CastRay(body.Position() + body.Up() * kProbeLift, -body.Up(), GroundCheckRayDistance, GroundLayerMask)
            .has_value();
}

// At full input the climb grows by 0.2 a step and reaches its limit of 20 after 100 steps. Input
// against the current direction only fades it, six times as fast as released controls do, until it
// is within about 0.05 of zero; then the new direction starts to build.
void GameHeroHelicopterController::VerticalControl() {
    const float input = verticalMovementInput;
    if (input != 0 && (Sign(input) == Sign(verticalForce) || RoundInt(verticalForce * 10) == 0)) {
        verticalForce += VerticalMovementVelocity * input;
    } else {
        const float rate = input == 0 ? 1 : static_cast<float>(VerticalMovementBrakeForce);
        verticalForce = Lerp(verticalForce, 0, Clock::Delta() * rate);
    }
    verticalForce = Clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    if (MainRigidbody->Object().Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddLocalForce(kUp * verticalForce, Push::Acceleration);
}

// Each input drives one tilt and the push that goes with it. A steer axis of 1 arrives as -1, so
// zTiltAngle falls by 1 a step while xForce, with its sign turned, grows by 0.5. Yaw is kept as it
// is, because HorizontralRotateControl turns the body.
void GameHeroHelicopterController::TiltControl() {
    const auto follow = [this](float input, float& tilt, float& push, float pushSign) {
        tilt = Clamp(tilt + input * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
        push = Clamp(push + pushSign * SideMovementForce * input, -MaximumSideForce, MaximumSideForce);
        if (input != 0) return;
        tilt = LerpDegrees(tilt, 0, Clock::Delta());
        push = Lerp(push, 0, Clock::Delta());
    };
    follow(xAccelerationInput, xTiltAngle, zForce, 1);
    follow(zAccelerationInput, zTiltAngle, xForce, -1);

    SceneObject& body = MainRigidbody->Object();
    body.SetLocalAngles({xTiltAngle, body.LocalAngles().y, zTiltAngle});
    MainRigidbody->AddForce(body.DirectionToWorld({xForce, 0, zForce}).Flat(), Push::Acceleration);
}

void GameHeroHelicopterController::HorizontralRotateControl() const {
    constexpr float kLookAhead = 100;
    // The sideways part of the direction to the aim lies in -1..1, so the torque weakens as the
    // nose comes round and is zero once it points there.
    const Vec3 aim =
        MainRigidbody->Object().ToLocal(cameraTransform->Position() + cameraTransform->Forward() * kLookAhead);
    MainRigidbody->AddLocalTorque(kUp * (aim.Normalized().x * TorqueForce));
}

void GameHeroHelicopterController::LevelOut() { xForce = zForce = xTiltAngle = zTiltAngle = 0; }

// Sinks it with the flight methods themselves: zero tilt input lets the tilt and push fade, and a
// climb input of -1 first fades any climb and then builds a descent.
void GameHeroHelicopterController::Drowning() {
    DisableEngine();
    StopVehicle(false);
    if (const float rotor = currentHelicopter->CurrentBladesRotateSpeed(); rotor > 0)
        currentHelicopter->SetCurrentBladesRotateSpeed(rotor - Clock::Delta());
    xAccelerationInput = zAccelerationInput = 0;
    TiltControl();
    verticalMovementInput = -1;
    VerticalControl();
}

void GameHeroHelicopterController::StopVehicle(bool) {
    IsInitialized = false;
    CapRotor();
}

void GameHeroHelicopterController::DeInit(Action callbackAfterDeInit) {
    // A pending StartFlyingLater would otherwise set IsInitialized again after the ride has ended.
    StopRoutines();
    if (isGrounded) {
        LetFall();
        CapRotor();
    } else {
        CallAfter(JumpOutFromHelicopterAnimationLenght, {this, &GameHeroHelicopterController::EvacuationTilt});
    }
    IsInitialized = false;
    LevelOut();
    verticalForce = 0;
    OpenCabine(false);
    if (const Ref<GameHeroHelicopterSpecific> part = VehicleSpecific.As<GameHeroHelicopterSpecific>())
        DeInitAfter(part->GetOutAnimationTime, std::move(callbackAfterDeInit));
    else
        GameHeroVehicleManager::DeInit(std::move(callbackAfterDeInit));
}

void GameHeroHelicopterController::LetFall() const {
    constexpr float kIdleAngularDrag = 0.05f;
    MainRigidbody->SetGravity(true);
    MainRigidbody->angularDrag = kIdleAngularDrag;
}

void GameHeroHelicopterController::EvacuationTilt() {
    // The delayed base DeInit may have run first, and it clears the body.
    if (!MainRigidbody) return;
    LetFall();
    if (!MainRigidbody->Object().Active()) return;
    MainRigidbody->AddLocalForce(kRight * EvacuationForce, Push::VelocityChange);
    MainRigidbody->AddLocalTorque(-kForward * EvacuationForce, Push::Acceleration);
}

}  // namespace Veltrane
