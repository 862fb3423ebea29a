#pragma once

#include "game/vehicles/fwd.h"

namespace Veltrane {

/// The wheels, motor and brakes that the controllers of the motorcycle and the bicycle share.
class TwoWheelDrive {
public:
    static constexpr float BikeMass = 500;
    static constexpr float DropFromTimeOut = 0.05f;

    float SteerAngle = 40;
    float Brake = 2'500;
    float maxSpeed = 180;  ///< km/h; the vehicle's from the start of a ride.

    float MotorInput = 0, steerInput = 0, leanInput = 0;
    bool reversing = false;

protected:
    /// Weighs the body down, keeps it from rolling over, and finds its wheels.
    void Mount(Body& body);
    /// Leaves it braked, with its own centre of mass.
    void Dismount(Body& body, Vec3 centerOfMass);
    bool AnyWheelGrounded() const;
    /// `speed` is in km/h.
    void ApplyMotor(float speed, float forwardTorque, float reverseTorque) const;
    /// True if the rider is braking.
    bool ApplyBrakes() const;

    Ref<Wheel> FrontWheelCollider, RearWheelCollider;
};

/// On a trigger of a two-wheeler: whatever comes into it knocks the hero off.
class GameBikeTriggerCore : public Component {
public:
    void Init();

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<GameHeroVehicleManager> controller;
};

}  // namespace Veltrane
