/*
 * Aims and fires a tank's gun, either for the hero or for an autopilot. Mount takes a launcher and
 * caches the turret's parts, which aiming and firing rely on until Unmount gives the launcher back
 * to the pool. In between, physics steps turn turret and barrel towards a point, and a shot comes
 * back through the launcher's attack event as recoil. The hero's gun takes its point from the
 * camera and fires on a button; the autopilot's takes the hero's position and fires by arc and
 * range.
 */
#include "game/vehicles/armed/tank_guns.h"

#include "engine/audio/speaker.h"
#include "engine/physics/joint.h"
#include "engine/ui/graphics.h"
#include "game/combat/factions/relations.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/hero/input/game_controls.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/target_manager.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/armed/control_panels.h"
#include "game/vehicles/armed/mounted_weapons.h"
#include "game/vehicles/armed/tank_controller.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void TankGun::Mount(const GameHeroDrivableTank& tank, const Ref<GameActor>& driver) {
    Tower = tank.Tower;
    MainGun = tank.MainGun;
    tankWeapon = MountedWeapons::Take(LauncherPrefab, *tank.MainGunOut, driver);
    rigidBody = Tower->Get<Body>();
    rigidBody->maxSpin = MaximumAngularVelocity;
    tankWeapon->PerformAttackEvent.Set(this, &TankGun::WeaponAttackEvent);
    JointConfiguration();
}

void TankGun::JointConfiguration() const {
    HingeJoint& joint = *Tower->Get<HingeJoint>();
    // With the default of 160 the turret sweeps 320 degrees, which leaves an arc of 40 that it
    // cannot enter.
    joint.SetLimits(-MaximumRotaitonLimit, MaximumRotaitonLimit);
    joint.limited = UseLimitsForRotation;
}

void TankGun::Unmount() const {
    // The launcher is shut down before it goes back to the pool, where another user may take it.
    tankWeapon->DeInit();
    MainGun->SetAngles(MainGun->Angles().WithX(-MaxElevationLimit));
    Pool().ReturnToPool(tankWeapon);
}

void TankGun::MoveBarrel(Vec3 target) const {
    // The sideways part of the unit direction sets both side and strength of the torque. A target
    // at (3, 0, 4) in the turret's space gives 0.6, so 60 at the default RotationTorque; one
    // straight ahead gives 0.
    const float inputSteer = Tower->ToLocal(target).Normalized().x;
    rigidBody->AddLocalTorque(kUp * (inputSteer * RotationTorque));

    const Vec3 toTarget = target - MainGun->Position();
    // Each call closes a share of the remaining angle: at speed 5 and a step of 0.02 s, a tenth.
    // The turn therefore slows down as the gun comes on target.
    MainGun->SetRotation(Slerp(MainGun->Rotation(), Quat::Facing(toTarget), Clock::Delta() * MainGunSlerpSpeed));
    Tower->SetRotation(Slerp(Tower->Rotation(), Quat::Facing(toTarget.Flat()), Clock::Delta() * TowerGunSlerpSpeed));

    const float pitch = MainGun->LocalAngles().x;
    if (pitch == 0 || pitch == 180) return;
    // The pitch becomes a signed turn from 0 before it is clamped, with up negative: 330 degrees
    // becomes -30 and is held at -25 by default. Zeroing the other two angles leaves sideways aim
    // to the turret.
    MainGun->SetLocalAngles({Clamp(TurnBetween(0, pitch), -MaxElevationLimit, MinElevationLimit), 0, 0});
}

// The shot follows the launcher's own forward, not the target point, so it goes wide while the
// barrel is still turning.
void TankGun::Fire() const { tankWeapon->Attack(tankWeapon->WeaponOwner(), tankWeapon->Object().Forward()); }

void TankGun::WeaponAttackEvent(Ref<GameHeroWeapon> weapon) {
    MountedWeapons::ShowLaunch(weapon);
    rigidBody->AddForce(-Tower->Forward() * FirekickForce, Push::VelocityChange);
}

void GameHeroTankGunManager::OnCreate() {
    if (!AudioSource) AudioSource = Get<Speaker>();
}

void GameHeroTankGunManager::Init(Ref<GameHeroDrivableTank> drivableTank, Ref<GameActor> driver) {
    currTankController = drivableTank->controller.As<GameHeroTankManager>();
    Mount(*drivableTank, driver);
    // This has to follow Mount, which supplies tankWeapon. DeInit goes the other way and
    // unsubscribes before Unmount gives the launcher up.
    tankWeapon->RechargeStartedEvent.Add(this, &GameHeroTankGunManager::RechargeStartedEvent);
}

void GameHeroTankGunManager::DeInit() {
    tankWeapon->RechargeStartedEvent.Remove(this, &GameHeroTankGunManager::RechargeStartedEvent);
    Unmount();
}

// It is false before Init, which also keeps the step and frame handlers off a tankWeapon that is
// not there yet.
bool GameHeroTankGunManager::EngineRuns() const { return currTankController && currTankController->EngineEnabled(); }

void GameHeroTankGunManager::OnPhysicsStep() {
    if (!EngineRuns()) return;
    TargetManager& aiming = *TargetManager::Instance();
    MoveBarrel(aiming.ShootFromCamera(tankWeapon->WeaponOwner(), tankWeapon->ScatterVector(), tankWeapon).HitPosition);
}

void GameHeroTankGunManager::OnFrame() {
    if (!EngineRuns()) return;
    // The indicator empties as the gun reloads: a recharge status of 0.25 fills it to 0.75.
    GameTankManagerPopup::Instance()->ReloadIndicator->SetFillAmount(1 - tankWeapon->GetRechargeStatus());
    if (GameControls2::GetButton(ShootStateName)) Fire();
}

void GameHeroTankGunManager::RechargeStartedEvent(Ref<GameHeroWeapon>) { tankWeapon->PlayRechargeSound(AudioSource); }

void GameAutoPilotGunManager::Setup() {
    const Ref<GameHeroDrivableTank> tank = m_AutoPilot->Vehicle().As<GameHeroDrivableTank>();
    const Ref<GameHeroDummyDriver> seat = m_AutoPilot->Root()->Object().GetBelow<GameHeroDummyDriver>();
    // Unless the vehicle is a tank and has a dummy driver in place, isInit stays false and the
    // physics step does nothing.
    if (tank && seat && seat->DriverStatus) Init(tank, seat->DriverStatus);
}

void GameAutoPilotGunManager::Init(Ref<GameHeroDrivableTank> drivableTank, Ref<GameActor> driver) {
    // The flag makes a repeated Init harmless: a second Mount would take another launcher and lose
    // hold of the first. DeInit uses it likewise, to unmount once.
    if (!std::exchange(isInit, true)) Mount(*drivableTank, driver);
}

void GameAutoPilotGunManager::DeInit() {
    if (std::exchange(isInit, false)) Unmount();
}

void GameAutoPilotGunManager::OnPhysicsStep() {
    if (!isInit || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled) return;
    // A police relation of zero or more holds the gun still; it tracks only below zero.
    if (m_RelationManager->GetPlayerRelations(GameHeroFaction::Police).RelationValue >= 0) return;
    const CharacterInteractionController& interaction = *CharacterInteractionController::Instance();
    // A hero knocked down on foot is left alone. In a vehicle his ragdoll is not considered.
    if (!interaction.IsDrivingAVehicle() && interaction.Player()->CurrentRagdoll()) return;
    const Vec3 target = interaction.PlayerBody()->Object().Position();
    MoveBarrel(target);
    Shooting(target);
}

void GameAutoPilotGunManager::Shooting(Vec3 target) const {
    const Vec3 toTarget = target - tankWeapon->Object().Position();
    // The arc is measured from this object's forward, not from the barrel, and reaches 100 degrees
    // to either side. Range is taken from the launcher, and at exactly 15 it does not fire.
    if (AngleBetween(Object().Forward(), toTarget) < kFiringArcDegrees && toTarget.Length() < kFiringRange) Fire();
}

}  // namespace Veltrane
