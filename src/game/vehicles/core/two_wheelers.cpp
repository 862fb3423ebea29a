#include "game/vehicles/core/two_wheelers.h"

#include "engine/anim/anim_player.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/vehicles/controllers/bicycle_controller.h"
#include "game/vehicles/controllers/motorcycle_controller.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

using Entry = VehiclePointsContainer;

Ref<AnimPlayer> TwoWheeler::animator() const { return Get<AnimPlayer>(); }

void TwoWheeler::ArmTrigger() const {
    if (!BikeTrigger) return;
    BikeTrigger->SetEnabled(true);
    BikeTrigger->Init();
}

void TwoWheeler::GetOut() {
    GameHeroDrivableVehicle::GetOut();
    if (BikeTrigger) BikeTrigger->SetEnabled(false);
}

void GameHeroDrivableMotorcycle::Init() {
    GetVehicleStatus()->Initialization(true, true);
    ChangeColor(m_Renderers);
    Pool().AddBeforeReturnEvent(this, {this, [self = Self(this)](Ref<SceneObject>) { self->LetFall(); }});
    // Its inertia is worked out free of the constraints that a rider leaves on it.
    Body& body = *MainRigidbody();
    const Freeze constraints = body.Frozen();
    body.SetFrozen(Freeze::None);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    body.SetFrozen(constraints);
}

void GameHeroDrivableMotorcycle::Drive(Ref<Player> driver) {
    GameHeroDrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    ArmTrigger();
}

void GameHeroDrivableMotorcycle::ConstraintsSetup(bool isIn) {
    MainRigidbody()->SetFrozen(isIn ? Freeze::TurnZ : Freeze::None);
}

void GameHeroDrivableMotorcycle::LetFall() {
    ConstraintsSetup(false);
    MainRigidbody()->ResetInertia();
}

void GameHeroDrivableMotorcycle::SteerStabilization(float steer) {
    constexpr float kLeanPerSteer = -0.5f, kLeanRate = 15;
    SetRoll(Object(), LerpDegrees(Object().Angles().z, steer * kLeanPerSteer, Clock::Delta() * kLeanRate));
}

void GameHeroDrivableMotorcycle::StopVehicle() {
    constexpr float kParkingBrake = 400;
    const std::vector<Ref<Wheel>> wheels = Object().GetAllBelow<Wheel>();
    SetMotors(wheels, 0);
    SetBrakes(wheels, kParkingBrake);
    Stop();
}

Vec3 GameHeroDrivableMotorcycle::GetExitPosition(bool toLeft) const {
    return GameHeroDrivableVehicle::GetExitPosition(!toLeft);
}

bool GameHeroDrivableMotorcycle::IsDoorBlockedOffset(LayerMask mask, const Ref<SceneObject>& driver, Vec3& offset,
                                                     bool) const {
    const bool leftBlocked = IsSideBlocked(mask, -1), rightBlocked = IsSideBlocked(mask, 1);
    offset = {};
    if (leftBlocked && rightBlocked)
        offset = kUp * ExitUpMinDistance;
    else if (leftBlocked || rightBlocked)
        offset = VehiclePoints.At(leftBlocked ? Entry::kDoor : Entry::kOtherSide).Position() - driver->Position();
    return leftBlocked && rightBlocked;
}

void GameHeroDrivableMotorcycle::SetDummyDriver(Ref<GameHeroDummyDriver> driver) {
    GameHeroDrivableVehicle::SetDummyDriver(driver);
    if (!driver) return;
    const Ref<GameDriverStatusCore> rider = driver->DriverStatus;
    rider->DamageEvent.Add(this, &GameHeroDrivableMotorcycle::OnDriverStatusDamageEvent);
    const auto release = [self = Self(this), rider](Ref<SceneObject>) {
        rider->DamageEvent.RemoveAllOf(*self);
        if (!self->controller) self->LetFall();
    };
    Pool().AddBeforeReturnEvent(driver, {this, release});
}

void GameHeroDrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<GameActor> owner) {
    if (!DummyDriver || !owner) return;
    const Vec3 toOwner = (owner->Object().Position() - DummyDriver->Object().Position()).Normalized();
    ThrowRider(owner, toOwner * damage * -DamageForDropMultipler);
}

void GameHeroDrivableMotorcycle::ThrowRider(const Ref<GameActor>& disturber, Vec3 direction) {
    DummyDriver->DropRagdoll(disturber, direction, !DummyDriver->DriverDead);
    if (!controller) LetFall();
}

void GameHeroDrivableMotorcycle::OnContactBegin(const Contact& collision) {
    GameHeroDrivableVehicle::OnContactBegin(collision);
    const float impact = collision.ClosingSpeed();
    if (controller) controller.As<GameHeroMotorcycleManager>()->DropFromSpeed(impact);
    if (impact <= SpeedForDrop || !DummyDriver) return;
    const Ref<GameHeroVehicleStatus> other = collision.other->Get<GameHeroVehicleStatus>();
    ThrowRider(other ? other->GetVehicleDriver() : nullptr, collision.Normal());
}

void GameDrivableBikeCore::Drive(Ref<Player> driver) {
    GameHeroDrivableVehicle::Drive(driver);
    ArmTrigger();
}

void GameDrivableBikeCore::OnContactBegin(const Contact& collision) {
    if (controller && CharacterInteractionController::Instance()->inVehicle)
        controller.As<GameBikeManager>()->DropFromSpeed(collision.ClosingSpeed());
}

}  // namespace Veltrane
