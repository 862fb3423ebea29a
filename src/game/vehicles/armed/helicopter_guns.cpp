/*
 * Mounts a minigun and a rocket launcher on a helicopter and fires them at the crosshair while it
 * is airborne. Init takes both weapons from the pool and hooks up their events; each physics step
 * then reads the two fire buttons and passes the matching weapon to ShootFromWeapon. The attack
 * events answer with sound, reload and the move to the next launch point. DeInit unhooks the
 * weapons and hands them back, so it has to close each flight that Init opened.
 */
#include "game/vehicles/armed/helicopter_guns.h"

#include "engine/audio/speaker.h"
#include "engine/ui/graphics.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/hero/input/game_controls.h"
#include "game/vehicles/armed/control_panels.h"
#include "game/vehicles/armed/mounted_weapons.h"
#include "game/vehicles/controllers/helicopter_controller.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {

void GameHeroHelicopterGunManager::OnCreate() { audioSource = Get<Speaker>(); }

void GameHeroHelicopterGunManager::Init(Ref<GameHeroDrivableHelicopter> drivableHelicopter, Ref<GameActor> driver) {
    launcherPoints = drivableHelicopter->RocketsPoints;
    currentHelicopter = drivableHelicopter;
    helicopterController = currentHelicopter->controller.As<GameHeroHelicopterController>();
    vehStatus = currentHelicopter->Object().GetBelow<GameHeroVehicleStatus>();

    SceneObject& minigunPoint = *currentHelicopter->MinigunPoint;
    minigunInstance = MountedWeapons::Take(MinigunPrefab, minigunPoint, driver, minigunPoint);
    minigunInstance->InflictDamageEvent.Set(&MountedWeapons::InflictDamage);
    minigunInstance->PerformAttackEvent.Set(this, &GameHeroHelicopterGunManager::OverallWeaponAttackEvent);

    SceneObject& firstPoint = *launcherPoints.at(0);
    launcherInstance = MountedWeapons::Take(LauncherPrefab, firstPoint, driver, firstPoint);
    launcherInstance->BaseRigidbody = currentHelicopter->MainRigidbody();
    launcherInstance->PerformAttackEvent.Set(this, &GameHeroHelicopterGunManager::LauncherAttackEvent);
    launcherInstance->PerformAttackEvent.Add(this, &GameHeroHelicopterGunManager::OverallWeaponAttackEvent);
    launcherInstance->RechargeStartedEvent.Add(this, &GameHeroHelicopterGunManager::RechargeStartedEvent);
}

void GameHeroHelicopterGunManager::DeInit() {
    minigunInstance->DeInit();
    // Init adds this handler instead of setting it, so it has to come off before the launcher goes
    // back to the pool; otherwise a later flight that draws the same launcher would add it a
    // second time.
    launcherInstance->RechargeStartedEvent.Remove(this, &GameHeroHelicopterGunManager::RechargeStartedEvent);
    launcherInstance->DeInit();
    ReturnAndForget(minigunInstance);
    ReturnAndForget(launcherInstance);
}

void GameHeroHelicopterGunManager::OnPhysicsStep() {
    if (!helicopterController || !helicopterController->IsInitialized || helicopterController->IsGrounded()) return;
    if (!shootIndicator) shootIndicator = GameHeroHelicopterManagerPopup::Instance()->ReloadIndicator;
    shootIndicator->SetFillAmount(1 - launcherInstance->GetRechargeStatus());
    if (GameControls2::GetButton(MinigunShootStateName)) ShootFromWeapon(*minigunInstance);
    if (launcherInstance && GameControls2::GetButton(LauncherShootStateName)) {
        // The attack event moves the index on, so the muzzle is chosen afresh before each shot.
        launcherInstance->Muzzle = launcherPoints.at(currentLauncherPointIndex);
        ShootFromWeapon(*launcherInstance);
    }
}

void GameHeroHelicopterGunManager::ShootFromWeapon(GameRangedWeapon& weapon) const {
    const SceneObject& helicopter = currentHelicopter->Object();
    // Folds a backward aim to the front by dropping the sign of local z: with the camera turned
    // round, a local direction of (0.6, 0, -0.8) becomes (0.6, 0, 0.8), so no shot leaves towards
    // the tail.
    const Vec3 local = helicopter.DirectionToLocal(MountedWeapons::AimAtCrosshair(weapon).direction);
    weapon.Attack(vehStatus->GetVehicleDriver(), helicopter.DirectionToWorld(local.WithZ(std::abs(local.z))));
}

void GameHeroHelicopterGunManager::LauncherAttackEvent(Ref<GameHeroWeapon>) {
    // Launch points take turns, one step after each launch: with two points the index runs 0, 1,
    // 0.
    if (++currentLauncherPointIndex >= Count(launcherPoints)) currentLauncherPointIndex = 0;
}

void GameHeroHelicopterGunManager::OverallWeaponAttackEvent(Ref<GameHeroWeapon> weapon) {
    weapon->PlayAttackSound(audioSource);
    // Nobody else reloads a mounted gun: left empty, the next pull of the trigger would only start its reload.
    GameRangedWeapon& gun = *weapon.As<GameRangedWeapon>();
    // A reload already under way is left to run rather than called for again.
    if (gun.IsCartridgeEmpty() && !gun.IsRecharging) gun.RechargeCall();
}

void GameHeroHelicopterGunManager::RechargeStartedEvent(Ref<GameHeroWeapon>) {
    launcherInstance->PlayRechargeSound(audioSource);
}

}  // namespace Veltrane
