#include "game/vehicles/core/vehicle.h"

#include "engine/nav/navigation.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/core/keys.h"
#include "game/core/pooling/spawn_pools.h"
#include "game/core/util/helper.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/actor/surface_sensors.h"
#include "game/hero/player/game_manager.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/hero/powers/transformer.h"
#include "game/quests/event_control.h"
#include "game/vehicles/controllers/vehicle_controller.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/interaction/lane_driver.h"

namespace Veltrane {

void GameHeroDrivableVehicle::OnCreate() {
    AnimateGetInOut = true;
    vehicleSource = Object().GetBelow<GameHeroVehicleSource>();
    vehicleSource->owner = this;
    isTransformer = static_cast<bool>(Get<GameCarTransformer>());
}

void GameHeroDrivableVehicle::OnEnable() {
    isVideo = false;
    waterDepth = HeroWaterSensorCore::defaultSurfaceHeight;
    StopVehicle();
    StartRoutine(WatchWater());
}

void GameHeroDrivableVehicle::Init() {
    m_ColorIndex = Random::Int(0, Count(m_Colors));
    RequireControllerPrefab();
    GetVehicleStatus()->Initialization(true, true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ChangeColor(m_Renderers);
    if (!WaterSensor) WaterSensor = Object().GetBelow<HeroWaterSensorCore>();
    if (WaterSensor) WaterSensor->Init();
}

void GameHeroDrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    ReturnAndForget(controller);
    RemoveObstacle();
    if (WaterSensor) WaterSensor->Reset();
}

void GameHeroDrivableVehicle::RequireControllerPrefab() const {
    if (!VehicleControllerPrefab)
        Fail(Format("{0} DrivableVehicle is missing VehicleControllerPrefab", Object().Name()));
}

Ref<Body> GameHeroDrivableVehicle::MainRigidbody() const {
    if (!mainRigidbody) mainRigidbody = Get<Body>();
    return mainRigidbody;
}

Ref<GameHeroVehicleStatus> GameHeroDrivableVehicle::GetVehicleStatus() const {
    if (!vehStatus) vehStatus = Object().GetBelow<GameHeroVehicleStatus>();
    return vehStatus;
}

void GameHeroDrivableVehicle::Drive(Ref<Player> driver) {
    if (!VehicleControllerPrefab || controller) return;
    ChangeSubstrate(false);
    if (!vehStatus) GetVehicleStatus()->Initialization(true, true);
    vehStatus->SetCameraIgnoreCollision();
    vehStatus->Faction = driver->Faction;
    Stop();

    controller = TakeMounted(VehicleControllerPrefab, Object())->Get<GameHeroVehicleManager>();
    Pool().AddBeforeReturnEvent(controller, {this, [self = Self(this)](Ref<SceneObject>) { self->ShowSimpleModel(); }});
    controller->Init(this);
    if (SimpleModel) SimpleModel->SetActive(false);
    ReturnBelow<GameTrafficDriverOk>(Object());
    if (const auto quests = GameEventControl::Existing()) quests->Event.GetIntoVehicleEvent(this);
    AnimateGetInOut = true;
}

void GameHeroDrivableVehicle::ShowSimpleModel() const {
    if (SimpleModel && !controller) SimpleModel->SetActive(true);
}

void GameHeroDrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (const Ref<GameHeroVehicleManager> oldController = std::exchange(controller, {}))
        oldController->DeInit({this, [self = Self(this), oldController] { self->FinishGetOut(oldController); }});
    GetVehicleStatus()->RemoveCameraIgnoreCollision();
    vehStatus->Faction = GameHeroFaction::NoneFaction;
}

void GameHeroDrivableVehicle::FinishGetOut(const Ref<GameHeroVehicleManager>& oldController) {
    if (!controller) ChangeSubstrate(true);
    Pool().ReturnToPool(oldController);
    if (const auto quests = GameEventControl::Existing()) quests->Event.GetOutVehicleEvent(this);
}

void GameHeroDrivableVehicle::ChangeSubstrate(bool isSubstrate) const {
    if (!Wheels || !VehicleSubstrateColider) return;
    Wheels->SetActive(!isSubstrate);
    VehicleSubstrateColider->SetActive(isSubstrate);
}

void GameHeroDrivableVehicle::SetDummyDriver(Ref<GameHeroDummyDriver> driver) {
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    Pool().AddBeforeReturnEvent(driver, {this, &GameHeroDrivableVehicle::ForgetDummyDriver});
}

void GameHeroDrivableVehicle::ForgetDummyDriver(Ref<SceneObject>) {
    DummyDriver = nullptr;
    if (!CarriesHero()) ResetDriver();
}

void GameHeroDrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    GetVehicleStatus()->Faction = GameHeroFaction::NoneFaction;
}

bool GameHeroDrivableVehicle::DriverIsVulnerable() const { return !GetVehicleStatus()->IsArmored; }

bool GameHeroDrivableVehicle::CarriesHero() const {
    const Ref<CharacterInteractionController> interaction = CharacterInteractionController::Instance();
    return controller || (interaction && interaction->inVehicle && interaction->LastDrivableVehicle == this);
}

void GameHeroDrivableVehicle::OnPhysicsStep() {
    if (!updateDestroyVehicleWhenPlayerTooFar) verySlowUpdateProc.ProceedOnFixedUpdate();
    if (!Object().Active()) return;
    if (hitTimer > -1) hitTimer -= 2 * Clock::Delta();
    waterDepth = WaterSensor->waterHeight;
    if (WaterSensor->InWater() && !wasInWater) SplashDown();
    wasInWater = WaterSensor->InWater();
    if (IsSunk() && CurrentDriver) {
        CurrentDriver->Drowning(waterDepth, 1);
        if (const auto quests = GameEventControl::Existing()) quests->Event.VehicleDrawingEvent(this);
    }
    DrowningDummyDriver();
    CheckLocationOnGround();
}

Routine GameHeroDrivableVehicle::WatchWater() {
    constexpr float kPeriod = 0.5f;
    for (;;) {
        DeepInWater = waterDepth > Object().Position().y + Object().Up().y * MaxAcceptableWaterHigh;
        co_await Wait(kPeriod);
    }
}

void GameHeroDrivableVehicle::SplashDown() {
    constexpr float kSplashingFallSpeed = 4;  // m/s downward: a slipway's slow roll makes no splash.
    const Ref<Body> body = Get<Body>();
    if (!waterSplashPrefab || !body || body->Velocity().y > -kSplashingFallSpeed) return;
    SpawnPools::Get(PoolKeys::hit).Spawn(waterSplashPrefab, Object().Position().WithY(waterDepth));
}

bool GameHeroDrivableVehicle::IsSunk() const { return DeepInWater && WaterSensor->InWater(); }

void GameHeroDrivableVehicle::DrowningDummyDriver() {
    if (!DeepInWater || !DummyDriver) return;
    DummyDriver->DropRagdoll(nullptr, {}, false, true, waterDepth);
    ResetDriver();
}

bool GameHeroDrivableVehicle::TakeAwayIfFar() {
    if (updateDestroyVehicleWhenPlayerTooFar || CarriesHero() ||
        GameSectorControl::Instance()->IsInActiveSector(Object().Position()))
        return false;
    CheckInertiaTensor();
    DestroyVehicle();
    return true;
}

void GameHeroDrivableVehicle::DestroyVehicle() {
    if (const Ref<GameTrafficDriverOk> laneDriver = Object().GetBelow<GameTrafficDriverOk>())
        return laneDriver->DestroyVehicle();
    if (Pool().ReturnToPool(this)) return;
    if (*GameManager::ShowDebugs) Log::Info("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    Object().Destroy();
}

float GameHeroDrivableVehicle::Speed() const { return ForwardSpeed(*MainRigidbody()) * GameHelperUtils::MsecToKmh; }

void GameHeroDrivableVehicle::Stop() const { MainRigidbody()->SetVelocity({}); }

void GameHeroDrivableVehicle::StopVehicle() { SetBrakes(Object().GetAllBelow<Wheel>(), BrakeTorqueOnStart); }

void GameHeroDrivableVehicle::ApplyCenterOfMass(const Ref<SceneObject>& point) {
    if (MainRigidbody() && point) mainRigidbody->SetCenterOfMass(point->LocalPosition() * Object().LocalScale());
    CalculateInertiaTensor();
}

void GameHeroDrivableVehicle::CalculateInertiaTensor() {
    const Pose pose = Object().LocalPose();
    Object().SetRotation({});
    const Vec3 size = GetVehicleStatus()->Get<Collider>()->WorldBounds().Size();
    Object().SetLocalPose(pose);

    const Vec3 squares = size * size;
    const Vec3 moments{squares.y + squares.z, squares.x + squares.z, squares.x + squares.y};
    MainRigidbody()->SetInertia(moments * (mainRigidbody->Mass() * MagicConstant));
    mainRigidbody->SetSpin({});
}

void GameHeroDrivableVehicle::CheckInertiaTensor() const {
    if (mainRigidbody && mainRigidbody->Inertia() == Vec3{}) mainRigidbody->SetInertia(kOne * 0.1f);
}

bool GameHeroDrivableVehicle::IsAbleToEnter() const {
    return MainRigidbody()->Velocity().Length() < MaxSpeedToEnter && !isTransformer;
}

bool GameHeroDrivableVehicle::PointOnTheLeft(Vec3 point) const {
    return Dot(point - Object().Position(), Object().Right()) > 0;
}

Vec3 GameHeroDrivableVehicle::GetExitPosition(bool toLeft) const {
    return VehiclePoints.At(toLeft ? VehiclePointsContainer::kOtherSide : VehiclePointsContainer::kDoor).Position();
}

bool GameHeroDrivableVehicle::IsSideBlocked(LayerMask mask, float side) const {
    const Vec3 middle = Object().Position() + Object().Up() * (VehicleSpecificPrefab->MaxHeight / 2);
    const float reach = side < 0 ? ExitLeftMinDistance : ExitRightMinDistance;
    return Physics::CastRay(middle, Object().Right() * side, reach, Physics::Solids(mask).Except(MainRigidbody()))
        .has_value();
}

bool GameHeroDrivableVehicle::IsHeroCovered(LayerMask mask) const {
    constexpr float kShareOfHeight = 0.8f;
    const CapsuleCollider& capsule = *PlayerManager::Instance()->Player->collider.As<CapsuleCollider>();
    const SceneObject& hero = capsule.Object();
    const Vec3 top = hero.Position() + capsule.Center() + hero.Up() * (capsule.Height() / 2);
    return Physics::CastRay(top, -hero.Up(), kShareOfHeight * capsule.Height(),
                            Physics::Solids(mask).Except(MainRigidbody()))
        .has_value();
}

bool GameHeroDrivableVehicle::IsDoorBlockedOffset(LayerMask mask, const Ref<SceneObject>&, Vec3& offset,
                                                  bool horizontalCheckOnly) const {
    if (!IsSideBlocked(mask, -1) && (horizontalCheckOnly || !IsHeroCovered(mask))) {
        offset = -Object().Right() * ExitLeftMinDistance;
        return false;
    }
    offset = IsSideBlocked(mask, 1) ? kUp * ExitUpMinDistance : Object().Right() * ExitRightMinDistance;
    return true;
}

bool GameHeroDrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    obstacle = Object().Add<NavObstacle>();
    obstacle->size = vehicleSource->SourceCollider()->Size();
    obstacle->center = vehicleSource->SourceCollider()->Center();
    return true;
}

void GameHeroDrivableVehicle::RemoveObstacle() {
    if (const Ref<NavObstacle> old = std::exchange(obstacle, {})) old->Destroy();
}

void GameHeroDrivableVehicle::ChangeColor(const std::vector<Ref<View>>& renderers) const {
    if (!Tuning) return;
    for (const Ref<View>& renderer : renderers) renderer->properties.SetColor(kPaintProperty, GetVehicleColor());
}

}  // namespace Veltrane
