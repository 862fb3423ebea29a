#include "game/vehicles/core/car.h"

#include "game/combat/npc/damage_receivers.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"

namespace Veltrane {

void GameDrivableCarCore::OnCreate() {
    GameHeroDrivableVehicle::OnCreate();
    steeringWheels = Get<GameHeroSteeringWheels>();
    if (!steeringWheels) Log::Warning("Drivable car without steeringWheels");
    wheels = Object().GetAllBelow<Wheel>();
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

void GameDrivableCarCore::DeInit() {
    ReturnDoorPart();
    GameHeroDrivableVehicle::DeInit();
}

void GameDrivableCarCore::Drive(Ref<Player> driver) {
    ReturnDoorPart();
    GameHeroDrivableVehicle::Drive(driver);
}

bool GameDrivableCarCore::IsAbleToEnter() const {
    return !whileDoorOpenLock && GameHeroDrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void GameDrivableCarCore::CheckLocationOnGround() { OnGround = AnyGrounded(wheels); }

void GameDrivableCarCore::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 center = (VehiclePoints.CenterOfMass ? *VehiclePoints.CenterOfMass : Object()).Position();
    float sum = 0;
    for (const Ref<Wheel>& wheel : wheels) {
        const Vec3 mount = wheel->Object().Position();
        const float hang = Distance(wheel->HubPose().position, mount) / wheel->suspensionDistance;
        sum += hang * Dot(center - mount, Object().Right());
    }
    MainRigidbody()->AddLocalTorque(kForward * (sum * force));
}

void GameDrivableCarCore::OpenVehicleDoor(GameHeroVehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    vehicleSpecific = TakeMounted(VehicleSpecificPrefab, Object());
    whileDoorOpenLock = true;
    Pool().AddBeforeReturnEvent(vehicleSpecific, {this, &GameDrivableCarCore::ForgetDoorPart});
    if (SimpleModel) SimpleModel->SetActive(false);

    const Ref<GameCarSpecific> carPart = vehicleSpecific.As<GameCarSpecific>();
    if (carPart) carPart->SwingDoor(door, isGettingIn);
    StartRoutine(ReturnToPoolVehicleSpecific(carPart ? carPart->GetOutAnimationTime : 1));
}

Routine GameDrivableCarCore::ReturnToPoolVehicleSpecific(float delay) {
    co_await Wait(delay / 2);
    if (vehicleSpecific) whileDoorOpenLock = false;
    co_await Wait(delay / 2);
    ReturnDoorPart();
}

void GameDrivableCarCore::ReturnDoorPart() { ReturnAndForget(vehicleSpecific); }

void GameDrivableCarCore::ForgetDoorPart(Ref<SceneObject>) {
    whileDoorOpenLock = false;
    vehicleSpecific = nullptr;
    ShowSimpleModel();
}

void GameDrivableCarTransformercore::Init() {
    RequireControllerPrefab();
    GetVehicleStatus()->Initialization(false, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    if (WaterSensor) WaterSensor->Init();
}

void GameDrivableCarTransformercore::OnPhysicsStep() {
    const float top = Object().Position().y + VehicleSpecificPrefab->MaxHeight / 2;
    if (CurrentDriver && CurrentDriver->IsPlayer() && top < waterDepth)
        CurrentDriver->OnHit(GaDamageTypeCo::Water, nullptr, Clock::Delta() * DamagePerDrow, {}, {});
    GameDrivableCarCore::OnPhysicsStep();
}

}  // namespace Veltrane
