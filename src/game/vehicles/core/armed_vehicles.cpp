#include "game/vehicles/core/armed_vehicles.h"

#include "engine/audio/speaker.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/target_manager.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/armed/helicopter_guns.h"
#include "game/vehicles/armed/mech.h"
#include "game/vehicles/armed/tank_guns.h"
#include "game/vehicles/controllers/helicopter_controller.h"
#include "game/vehicles/core/vehicle_util.h"

namespace Veltrane {
namespace {

/// Does nothing without a template, or if `guns` is in use.
template <class Guns, class Vehicle>
void TakeGuns(Ref<Guns>& guns, const Ref<Guns>& prefab, Vehicle& vehicle, const Ref<Player>& driver) {
    if (!prefab || guns) return;
    guns = TakeMounted(prefab, vehicle.Object());
    Pool().AddBeforeReturnEvent(guns, [guns](Ref<SceneObject>) { guns->DeInit(); });
    guns->Init(vehicle, driver);
}

}  // namespace

void GameHeroDrivableHelicopter::OnCreate() {
    GameHeroDrivableVehicle::OnCreate();
    bladesAudioSource = Object().GetBelow<Speaker>();
    bladesAudioSource->Stop();
    if (const Ref<GameHeroHelicopterController> flier = VehicleControllerPrefab->Get<GameHeroHelicopterController>())
        maxBladeRotateSpeed = flier->MaxBladesRotateSpeed;
}

void GameHeroDrivableHelicopter::Init() {
    GameHeroDrivableVehicle::Init();
    bladesRotateSpeed = 0;
    MainRigidbody()->SetGravity(true);  // One that blew up in the air never got it back.
}

void GameHeroDrivableHelicopter::Drive(Ref<Player> driver) {
    GameHeroDrivableVehicle::Drive(driver);
    TakeGuns(gunControllerLocal, GunController, *this, driver);
}

void GameHeroDrivableHelicopter::GetOut() {
    GameHeroDrivableVehicle::GetOut();
    ReturnAndForget(gunControllerLocal);
}

bool GameHeroDrivableHelicopter::IsGrounded() const {
    const Ref<GameHeroHelicopterController> flier = controller.As<GameHeroHelicopterController>();
    return !flier || flier->IsGrounded();
}

Vec3 GameHeroDrivableHelicopter::LookVector() const {
    const Vec3 forward = Object().Forward();
    if (!cam) return forward;
    return Dot(cam->Forward(), forward) < 0 ? Reflect(cam->Forward(), forward) : cam->Forward();
}

void GameHeroDrivableHelicopter::OnPhysicsStep() {
    constexpr float kRotorSpeedToTurn = 10, kTurnRate = 2;
    GameHeroDrivableVehicle::OnPhysicsStep();
    TurnRotors();
    PlayRotorSound();
    MainRigidbody()->drag = RigidbodyMaxDrag * bladesRotateSpeed / maxBladeRotateSpeed;
    if (bladesRotateSpeed <= kRotorSpeedToTurn || IsGrounded()) return;
    const Quat aim = Quat::Facing(TargetManager::Instance()->GetCameraScreenPointToRay().direction);
    Object().SetRotation(Lerp(Object().Rotation(), aim, kTurnRate * Clock::Delta()));
}

void GameHeroDrivableHelicopter::TurnRotors() {
    if (bladesRotateSpeed <= 0) return;
    if (!controller) bladesRotateSpeed -= Clock::Delta();
    BigBlade->TurnLocal(Quat::Around(kUp, bladesRotateSpeed));
    SmallBlade->TurnLocal(Quat::Around(kRight, bladesRotateSpeed));
}

void GameHeroDrivableHelicopter::PlayRotorSound() const {
    if (bladesRotateSpeed > 0) {
        if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
        bladesAudioSource->pitch = bladesRotateSpeed / maxBladeRotateSpeed;
    } else if (bladesAudioSource->IsPlaying()) {
        bladesAudioSource->Stop();
    }
}

bool GameHeroDrivableHelicopter::AddObstacle() {
    const bool added = GameHeroDrivableVehicle::AddObstacle();
    if (added && AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void GameHeroDrivableHelicopter::RemoveObstacle() {
    GameHeroDrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles) AdditionalObstacles->SetActive(false);
}

void GameHeroDrivableTank::DeInit() {
    GameHeroDrivableVehicle::DeInit();
    ReturnAndForget(gunControll);
}

void GameHeroDrivableTank::Drive(Ref<Player> driver) {
    GameHeroDrivableVehicle::Drive(driver);
    TakeGuns(gunControll, GunController, *this, driver);
}

void GameHeroDrivableTank::GetOut() {
    GameHeroDrivableVehicle::GetOut();
    ReturnAndForget(gunControll);
}

bool GameHeroDrivableTank::IsAbleToEnter() const {
    const Ref<GameAutopilot> crew = Object().GetBelow<GameAutopilot>();
    return GameHeroDrivableVehicle::IsAbleToEnter() && (!crew || crew->DriverExit || crew->DriverWasKilled);
}

void GameHeroDrivableTank::OnCollisionSpecific(const Contact& collision) {
    constexpr float kRunOverDamage = 100;
    // Its own impacts count at any speed, but it runs over only whom it meets as fast as any vehicle must.
    if (collision.ClosingSpeed() < SpeedForImpact) return;
    if (const Ref<GameBaseStatusNPCCore> npc = collision.otherObject->Get<GameBaseStatusNPCCore>())
        npc->OnHit(GaDamageTypeCo::Collision, CurrentDriver, kRunOverDamage, collision.Point(), collision.Normal());
}

void GameDrivableMech::Init() {
    GameHeroDrivableVehicle::Init();
    MainRigidbody()->ResetInertia();
    if (!AnimationController) AnimationController = Get<GameMechAnimManager>();
}

void GameDrivableMech::DeInit() {
    GameHeroDrivableVehicle::DeInit();
    MainRigidbody()->ResetInertia();
}

void GameDrivableMech::Drive(Ref<Player> driver) {
    GameHeroDrivableVehicle::Drive(driver);
    FreezeRotation(true);
    TakeGuns(gunControll, GunControllerPrefab, *this, driver);
}

void GameDrivableMech::GetOut() {
    GameHeroDrivableVehicle::GetOut();
    FreezeRotation(false);
    ReturnAndForget(gunControll);
}

void GameDrivableMech::FreezeRotation(bool freeze) const {
    Body& body = *MainRigidbody();
    body.SetFrozen(freeze ? Freeze::TurnX | Freeze::TurnZ : Without(body.Frozen(), Freeze::Turn));
}

}  // namespace Veltrane
