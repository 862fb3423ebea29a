#pragma once

#include "engine/physics/collider.h"
#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// A pooled shot that hurts the actor it strikes and then sets off a pooled explosion.
class GameProjectile : public Component {
public:
    /// As a damage given to `Init`: keep the template's value.
    static constexpr float kKeepDamage = -1;

    Ref<SceneObject> ExplosionPrefab;  ///< Carries a `GameExplosionOk`.
    Ref<TrailView> Trail;
    float ExplosionRange = 0;
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    float ProjectileDamage = 0;
    GaDamageTypeCo HitDamageType = GaDamageTypeCo::Explosion;
    float DefenceIgnorance = 0;

    /// Explodes and goes back to the pool.
    virtual void onHit() = 0;
    virtual void Init(Ref<GameActor> projectileOwner);
    virtual void Init(Ref<GameActor> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      GaDamageTypeCo damageType, float damageReduction) = 0;
    virtual void DeInit() = 0;

    void SetTrailActive(bool active) const;

protected:
    /// Stores what every form of `Init` is given and switches the trail on.
    void Arm(Ref<GameActor> owner, float explosionMaxDamage, float projectileDamage, GaDamageTypeCo damageType,
             float damageReduction);
    /// Back to the pool: trail off, at rest, without an owner.
    void Disarm();
    GameExplosionOk& TakeExplosion() const;

    Ref<GameActor> currentOwner;
};

/// Thrown once, and set off by its first contact.
class GameHeroBallisticProjectile : public GameProjectile {
public:
    using GameProjectile::Init;
    void Init(Ref<GameActor> projectileOwner, float explosionMaxDamage, float projectileDamage,
              GaDamageTypeCo damageType, float damageReduction) override;
    void onHit() override;
    void DeInit() override;
    void OnContactBegin(const Contact& contact) override;

private:
    float finalExplosionDamage = 0, finalExplosionForce = 0;
};

/// Steered to a launch point and then straight at its target; or, with the plain `Init`, left to physics. Its sphere
/// collider starts switched off and comes on once it is clear of the launcher.
class GameHomingProjectile : public GameProjectile {
public:
    Vec3 FirstPoint;  ///< The launch point, in the muzzle's axes.
    float Speed = 10;

    using GameProjectile::Init;
    void Init(Ref<GameActor> projectileOwner, float explosionMaxDamage, float projectileDamage,
              GaDamageTypeCo damageType, float damageReduction) override;
    void Init(Vec3 position, Ref<GameActor> owner, float explosionMaxDamage, float projectileDamage,
              GaDamageTypeCo damageType, float damageReduction);
    void Init(Ref<GameActor> target, Ref<GameActor> owner, float explosionMaxDamage, float projectileDamage,
              GaDamageTypeCo damageType, float damageReduction);
    void onHit() override;
    void DeInit() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

private:
    void StartFirstLeg(Vec3 launchPoint);
    void FlyFirstLeg();
    void ChaseTarget();
    /// Places the projectile one step further along the line from the leg's start to `end`.
    void Advance(Vec3 end);

    float homingStep = 0;
    Vec3 currentTargetPos, endPosition, startPosition;
    Ref<GameActor> currentTarget;
    bool homingToFirstPos = false, homingToTarget = false, haveTarget = false, havePosition = false, isSimple = false;
};

/// Leaves an area effect where it lands.
class GameEffectAreaProjectile : public GameHeroBallisticProjectile {
public:
    Ref<SceneObject> AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< Seconds for which the area outlasts its effect.

    void DeInit() override;
    void OnContactBegin(const Contact& contact) override;

private:
    Ref<GameEffArea> effectAreaScript;
};

}  // namespace Veltrane
