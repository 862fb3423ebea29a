/*
 * Fires pooled projectiles at the point under the crosshair, along a given direction, or homing on
 * a point or an actor. Each attack must pass `PrepareAttack` first; it then takes a projectile at
 * the shot origin, initialises it with the weapon's damage settings and raises the shooting alarm.
 * A crosshair shot at very close range skips the projectile and applies its hit and explosion
 * directly.
 */
#include "game/combat/weapons/launcher.h"

#include "engine/render/camera.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/weapons/projectile.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/data_manager.h"
#include "game/hero/powers/target_manager.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameRangeWeaponProjectile::Attack(Ref<GameActor> owner) {
    constexpr float kRangeWithoutHit = 100;
    if (!PrepareAttack()) return;
    TargetManager& aiming = *TargetManager::Instance();
    Vec3 shotDirection;
    const GameCastResult result =
        aiming.ShootFromCamera(owner, ScatterVector(), shotDirection, AttackDistance, this, true);
    // Without a hit, the aim point lies 100 m from the camera along the direction that the cast
    // filled in, so that a muzzle standing beside the camera still shoots towards the crosshair.
    const Vec3 target = result.TargetObject ? result.HitPosition
                                            : aiming.Camera->Object().Position() + shotDirection * kRangeWithoutHit;

    if (result.RayLength < MinDistanceForShoot) {
        StrikeAtOnce(result.HitEntity, target, shotDirection);
    } else {
        const Vec3 toTarget = target - ShotOrigin().Position();
        // The hit may lie between camera and muzzle: with the muzzle 3 m ahead of the camera and
        // the hit at 2 m, `toTarget` points 1 m backwards. The direction of the cast then replaces
        // it, or the projectile would fly back towards the shooter.
        Launch(Dot(toTarget, ShotOrigin().Forward()) < 0 ? shotDirection : toTarget);
    }
    OnShootAlarm(owner, {});
}

void GameRangeWeaponProjectile::Attack(Ref<GameActor> owner, Vec3 direction) {
    // `PrepareAttack` comes first so that a refused attack costs no shell.
    if (!PrepareAttack() || !TakeVehicleShell()) return;
    Launch(direction);
    OnShootAlarm(owner, {});
}

void GameRangeWeaponProjectile::HomingAttack(Ref<GameActor> owner, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    TakeProjectile().Get<GameHomingProjectile>()->Init(targetPosition, WeaponOwner(), GameProjectile::kKeepDamage,
                                                       Damage, WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, {});
}

void GameRangeWeaponProjectile::HomingAttack(Ref<GameActor> owner, Ref<GameActor> target) {
    if (!PrepareAttack() || target == owner) return;
    TakeProjectile().Get<GameHomingProjectile>()->Init(target, WeaponOwner(), GameProjectile::kKeepDamage, Damage,
                                                       WeaponDamageType, DefenceIgnorence);
    OnShootAlarm(owner, target);
}

SceneObject& GameRangeWeaponProjectile::TakeProjectile() const {
    return *GamePoolControl::Instance()->GetFromPool(Projectile, ShotOrigin().Position(), ShotOrigin().Rotation());
}

void GameRangeWeaponProjectile::Launch(Vec3 direction) const {
    const Vec3 carried = BaseRigidbody ? BaseRigidbody->Velocity() : Vec3{};
    const SceneObject& shot = TakeProjectile();
    // The sum is not normalised again: a level shot at speed 50 with a `CurveRate` of 0.1 gets 50
    // forward and 5 up, plus the carrier's velocity.
    shot.Get<Body>()->AddForce(carried + (direction.Normalized() + kUp * CurveRate) * ProjectileSpeedRate,
                               Push::VelocityChange);
    shot.Get<GameProjectile>()->Init(WeaponOwner(), GameProjectile::kKeepDamage, Damage, WeaponDamageType,
                                     DefenceIgnorence);
}

void GameRangeWeaponProjectile::StrikeAtOnce(Ref<GameActor> victim, Vec3 point, Vec3 direction) const {
    const Ref<GameProjectile> shot = Projectile->Get<GameProjectile>();
    if (!shot) return;
    // The damage and explosion figures are read from the projectile template, and no projectile
    // leaves the pool. The explosion does not depend on a victim.
    if (victim) victim->OnHit(shot->HitDamageType, WeaponOwner(), shot->ProjectileDamage, point, direction, 0);
    if (const auto explosion = GamePoolControl::Instance()->GetFromPool<GameExplosionOk>(shot->ExplosionPrefab, point))
        explosion->Init(WeaponOwner(), shot->ExplosionDamage, shot->ExplosionRange, shot->ExplosionForce);
}

bool GameRangeWeaponProjectile::TakeVehicleShell() const {
    // True lets the launch go on; shooters of other factions pay no shell.
    if (!WeaponOwner() || WeaponOwner()->Faction != GameHeroFaction::Player) return true;
    const auto vehicle = CharacterInteractionController::Instance()->LastDrivableVehicle;
    if (!vehicle) return true;
    GameInfoPrefs& saved = DataManager::Instance()->GameInfoPrefs();
    if (vehicle->GetVehicleType() == GameHeroGameHeroVehicleType::Tank) return saved.SubBulletTank(1);
    if (vehicle->GetVehicleType() == GameHeroGameHeroVehicleType::Copter) return saved.SubBulletHelicopter(1);
    return true;
}

}  // namespace Veltrane
