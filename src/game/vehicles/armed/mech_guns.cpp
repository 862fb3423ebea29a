/*
 * Arms a mech with two lasers and a missile launcher for the length of one drive. Init takes the
 * three weapons from the pool and wires their events, OnFrame fires those whose button is held and
 * updates the reload image, and DeInit gives them back. Lasers fire only in directions that
 * DirectionPermittedForShooting accepts, a test the mech's animation code shares for its shooting
 * pose.
 */
#include "engine/audio/speaker.h"
#include "engine/ui/graphics.h"
#include "game/combat/weapons/projectile.h"
#include "game/hero/input/game_controls.h"
#include "game/vehicles/armed/control_panels.h"
#include "game/vehicles/armed/mech.h"
#include "game/vehicles/armed/mounted_weapons.h"
#include "game/vehicles/core/armed_vehicles.h"

namespace Veltrane::inline MecTransformer {

void GameMechGunManager::OnCreate() { audioSource = Get<Speaker>(); }

void GameMechGunManager::Init(Ref<GameDrivableMech> drivableMech, Ref<GameActor> driver) {
    currentMech = drivableMech;
    RechargeIndicator = GameMechManagerPopup::Instance()->ReloadIndicator;

    const Ref<SceneObject> launchPoint = currentMech->LauncherPoint1;
    rangeWeaponProjectile = MountedWeapons::Take(LauncherPrefab, *launchPoint->Parent(), driver, launchPoint);
    rangeWeaponProjectile->PerformAttackEvent.Set(&MountedWeapons::ShowLaunch);

    rangedWeapon1 = MountedWeapons::Take(RangedWeaponPrefab, *currentMech->LasergunPoint1, driver);
    rangedWeapon2 = MountedWeapons::Take(RangedWeaponPrefab, *currentMech->LasergunPoint2, driver);
    for (const Ref<GameRangedWeapon>& laser : {rangedWeapon1, rangedWeapon2})
        laser->InflictDamageEvent.Set(&MountedWeapons::InflictDamage);
    // One sound for the pair.
    rangedWeapon1->PerformAttackEvent.Set(this, &GameMechGunManager::OverallWeaponAttackEvent);
    // A pooled laser may have been the first of the pair in an earlier drive and still carry that
    // sound handler.
    rangedWeapon2->PerformAttackEvent.Clear();
}

void GameMechGunManager::DeInit() {
    const std::array<Ref<GameRangedWeapon>, 3> weapons = {rangedWeapon1, rangedWeapon2, rangeWeaponProjectile};
    for (const Ref<GameRangedWeapon>& weapon : weapons) weapon->DeInit();
    for (const Ref<GameRangedWeapon>& weapon : weapons) Pool().ReturnToPool(weapon);
}

void GameMechGunManager::OnFrame() {
    if (GameControls2::GetButton(SecondWeaponShootStateName)) FireLauncher();
    if (GameControls2::GetButton(FirstWeaponShootStateName)) {
        // Each laser aims for itself, since the way to the crosshair differs from one muzzle to
        // the other.
        FireLaser(*rangedWeapon1);
        FireLaser(*rangedWeapon2);
    }
    RechargeIndicator->SetFillAmount(rangeWeaponProjectile->GetRechargeStatus());
}

void GameMechGunManager::FireLauncher() const {
    GameRangeWeaponProjectile& launcher = *rangeWeaponProjectile;
    const MountedWeapons::Aim aim = MountedWeapons::AimAtCrosshair(launcher);
    // Without a homing part the projectile just flies along the aim. With one it follows the
    // entity under the crosshair or, failing that, heads for the point that was hit.
    if (!launcher.Projectile->Get<GameHomingProjectile>())
        launcher.Attack(launcher.WeaponOwner(), aim.direction);
    else if (aim.result.HitEntity)
        launcher.HomingAttack(launcher.WeaponOwner(), aim.result.HitEntity);
    else
        launcher.HomingAttack(launcher.WeaponOwner(), aim.result.HitPosition);
}

void GameMechGunManager::FireLaser(GameRangedWeapon& laser) const {
    const Vec3 direction = MountedWeapons::AimAtCrosshair(laser).direction;
    if (DirectionPermittedForShooting(direction)) laser.Attack(laser.WeaponOwner(), direction);
}

bool GameMechGunManager::DirectionPermittedForShooting(Vec3 shootingDirection) const {
    constexpr float kInFront = -0.2f;
    if (!LimitedShotDirections) return true;
    // The mech's front is its -z, so its forward vector points backwards and an aim straight ahead
    // gives a dot product of -1.
    const Vec3 direction = shootingDirection.Normalized(), back = currentMech->Object().Forward();
    // The clamp keeps rounding from pushing asin out of its domain. Asin cannot tell front from
    // rear, so the dot product must decide that: with a limit of 25, a level aim 20 degrees off
    // the front passes, 30 fails, and one straight behind has an angle of 0 but a dot product of
    // 1, and fails.
    const float aside = Degrees(std::asin(Clamp(Cross(direction, back).y, -1.f, 1.f)));
    return Dot(direction, back) <= kInFront && std::abs(aside) <= static_cast<float>(PermittedAngleForShooting);
}

void GameMechGunManager::OverallWeaponAttackEvent(Ref<GameHeroWeapon> weapon) { weapon->PlayAttackSound(audioSource); }

}  // namespace Veltrane::inline MecTransformer
