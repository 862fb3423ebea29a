/*
 * Holds the tuning and the flight state of a helicopter. The public values are the limits and
 * rates that the physics step applies, while the private ones carry input, tilt and push from one
 * step to the next. Two flags steer the flight: avaibleToFly follows the rotor speed, and
 * isGrounded follows a ray cast downward from the body.
 */
#pragma once

#include "game/vehicles/controllers/vehicle_controller.h"

namespace Veltrane {

/// One stick climbs and descends, the other tilts and pushes; the nose follows the camera.
class GameHeroHelicopterController : public GameHeroVehicleManager {
public:
    static constexpr const char *XAccelerationAxisName = VehicleInput::kThrottle,
                                *ZAccelerationAxisName = VehicleInput::kSteer,
                                *VerticalMovementAxisName = VehicleInput::kClimb;
    static constexpr float GroundCheckRayDistance = 1;
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumHelicopterY = 300;

    // Rotor speeds are degrees a step. Rates are for each step at full input, and pushes are accelerations.
    float speedOfBlade = 3;  ///< Spin-up a second.
    // With a spin-up of 3 a second, a rotor starting from rest allows take-off after about 3.3
    // seconds and is at its fastest after about 6.7.
    float MaxBladesRotateSpeed = 20, AvaibleToFlyBladesRotateSpeed = 10;
    float TiltAngleSpeed = 1, MaxTiltAngle = 30;
    float VerticalMovementVelocity = 0.2f, MaxVerticalVelocity = 20;
    int VerticalMovementBrakeForce = 6;
    float SideMovementForce = 0.5f, MaximumSideForce = 25;
    float TorqueForce = 200'000;
    float RigidbodyAngularDrag = 2;
    LayerMask GroundLayerMask = 0;

    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Copter; }
    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    void StopVehicle(bool inMoment) override;
    void Drowning() override;

private:
    void OnPhysicsStep() override;
    void SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle) override;

    Routine FollowWithCameraLater(Ref<GameHeroDrivableVehicle> vehicle);
    Routine StartFlyingLater();
    void OpenCabine(bool getIn) const;
    void BladesControl();
    void CapRotor() const;
    void GroundCheck();
    void VerticalControl();
    void TiltControl();
    void HorizontralRotateControl() const;
    void LevelOut();
    void LetFall() const;
    void EvacuationTilt();

    // The same vehicle as DrivableVehicle, under its own type. DeInit does not clear it, so
    // OnPhysicsStep tests DrivableVehicle to know whether there is a ride.
    Ref<GameHeroDrivableHelicopter> currentHelicopter;
    Ref<SceneObject> cameraTransform;
    bool isGrounded = false, avaibleToFly = false;
    float xAccelerationInput = 0, zAccelerationInput = 0, verticalMovementInput = 0;
    // A tilt about one axis goes with a push along the other: xTiltAngle with zForce, and
    // zTiltAngle with xForce.
    float verticalForce = 0, xTiltAngle = 0, zTiltAngle = 0, xForce = 0, zForce = 0;
};

}  // namespace Veltrane
