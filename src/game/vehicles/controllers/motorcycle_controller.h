#pragma once

#include "game/vehicles/controllers/car_controller.h"
#include "game/vehicles/controllers/two_wheel_drive.h"

namespace Veltrane {

/// Keeps the car's gears, sounds and lights, but drives with the rear wheel and leans into turns. It reads the controls
/// and sets the wheels each frame, and pushes the body and ticks the rider's stats each physics step.
class GameHeroMotorcycleManager : public GameCarManager, public TwoWheelDrive {
public:
    static constexpr float DropSpeed = 15;  ///< m/s of impact.
    static constexpr float LeanRate = 4;
    static constexpr float SteerSpeedRate = 0.25f;  ///< The share of the steering that is lost at top speed.

    float EngineTorque = 1'500;

    GameHeroGameHeroVehicleType GetVehicleType() const override { return GameHeroGameHeroVehicleType::Motorbike; }
    void Init(Ref<GameHeroDrivableVehicle> vehicle) override;
    void DeInit(Action callbackAfterDeInit) override;
    void DropFrom() override;
    void DropFromSpeed(float relativeSpeed);

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void ResetWheels() const;
    float SteeringReach() const;
    void Inputs();
    void Drive();
    void Braking();
    void Push() const;
    void Lean() const;
    Routine SwithDriverModelDelay(float seconds);
    void SwithDriverModel() const;

    Ref<GameHeroSimpleWheelManager> FrontWheelController, RearWheelController;
    Ref<GameHeroMotorcycleSpecific> motorcycleSpecific;
    Ref<SceneObject> helm;
    Vec3 helmStartRotation;
    float helmAngleMultiplier = 1;
    float leanAngle = 0;
};

}  // namespace Veltrane
