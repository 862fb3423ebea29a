/*
 * Drives a two-wheeler by its rear wheel and brakes it with both. Mount must run before the other
 * methods, which use the wheels it finds, and Dismount lets go of them again. A trigger on the
 * vehicle ends the ride through the controller's DropFrom.
 */
#include "game/vehicles/controllers/two_wheel_drive.h"

#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void TwoWheelDrive::Mount(Body& body) {
    constexpr float kMaxSpin = 2;
    body.SetFrozen(Freeze::TurnZ);
    body.SetMass(BikeMass);
    body.maxSpin = kMaxSpin;
    FrontWheelCollider = body.Get<GameHeroSteeringWheels>()->Wheels.at(0);
    for (const Ref<Wheel>& wheel : body.Object().GetAllBelow<Wheel>())
        if (wheel != FrontWheelCollider) RearWheelCollider = wheel;
}

// The motor is cut and the full brake stays on, so that the parked bike does not roll away. The
// wheels are let go last, as the lines before still write to them.
void TwoWheelDrive::Dismount(Body& body, Vec3 centerOfMass) {
    body.SetCenterOfMass(centerOfMass);
    body.ResetInertia();
    MotorInput = 0;
    RearWheelCollider->motorTorque = 0;
    FrontWheelCollider->brakeTorque = RearWheelCollider->brakeTorque = Brake;
    FrontWheelCollider = RearWheelCollider = nullptr;
}

bool TwoWheelDrive::AnyWheelGrounded() const { return FrontWheelCollider->Grounded() || RearWheelCollider->Grounded(); }

// Beyond its speed limit, 10 km/h in reverse or maxSpeed forward, the motor gives nothing. A
// negative input that is not yet reverse saturates to zero here and is left to ApplyBrakes.
void TwoWheelDrive::ApplyMotor(float speed, float forwardTorque, float reverseTorque) const {
    constexpr float kReverseBelowKmh = 10;
    if (reversing)
        RearWheelCollider->motorTorque = speed < kReverseBelowKmh ? MotorInput * reverseTorque : 0;
    else
        RearWheelCollider->motorTorque = speed <= maxSpeed ? Saturate(MotorInput) * forwardTorque : 0;
}

// With the default Brake of 2500, a full pull back puts 500 on the front wheel and 2500 on the
// rear. An input within 0.05 of zero coasts, with a light 100 on each.
bool TwoWheelDrive::ApplyBrakes() const {
    constexpr float kIdleInput = 0.05f, kCoastingReducer = 25, kFrontReducer = 5;
    const float input = std::abs(MotorInput);
    const bool coasting = input <= kIdleInput, braking = !coasting && MotorInput < 0 && !reversing;
    const float otherwise = coasting ? Brake / kCoastingReducer : 0;
    FrontWheelCollider->brakeTorque = braking ? input / kFrontReducer * Brake : otherwise;
    RearWheelCollider->brakeTorque = braking ? input * Brake : otherwise;
    return braking;
}

void GameBikeTriggerCore::Init() { controller = Object().Parent()->Get<GameHeroDrivableVehicle>()->controller; }

void GameBikeTriggerCore::OnTriggerEnter(Collider& other) {
    // The controller that it knows may by now be driving another vehicle.
    if (!Enabled() || other.Object().GetAbove<Player>() || other.Layer() == GameLayers::kCollisionSensor) return;
    if (CharacterInteractionController::Instance()->inVehicle && controller && controller->IsLive())
        controller->DropFrom();
}

}  // namespace Veltrane
