#pragma once

#include "engine/physics/body.h"
#include "game/combat/weapons/ranged_weapon.h"

namespace Veltrane {

/// A firearm whose shots are pooled projectiles.
class GameRangeWeaponProjectile : public GameRangedWeapon {
public:
    /// Metres. A crosshair shot at anything nearer explodes there at once.
    static constexpr int MinDistanceForShoot = 1;

    Ref<SceneObject> Projectile;  ///< A template with a `GameProjectile` and a body.
    float ProjectileSpeedRate = 50;
    float CurveRate = 0;      ///< How much of the world's up is added to the launch direction.
    Ref<Body> BaseRigidbody;  ///< A carrier whose velocity each launch inherits.

    using GameRangedWeapon::Attack;
    void Attack(Ref<GameActor> owner) override;
    /// From the hero's tank or helicopter this also takes a saved shell, and launches nothing without one.
    void Attack(Ref<GameActor> owner, Vec3 direction) override;

    void HomingAttack(Ref<GameActor> owner, Vec3 targetPosition);
    void HomingAttack(Ref<GameActor> owner, Ref<GameActor> target);

private:
    SceneObject& TakeProjectile() const;
    void Launch(Vec3 direction) const;
    void StrikeAtOnce(Ref<GameActor> victim, Vec3 point, Vec3 direction) const;
    bool TakeVehicleShell() const;
};

}  // namespace Veltrane
