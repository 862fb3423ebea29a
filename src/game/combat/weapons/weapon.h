#pragma once

#include "engine/audio/speaker.h"
#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// The attack that the next animation event performs.
struct GameHeroAttackTargetParameters {
    GameHeroAttackMethod AttackMethod = GameHeroAttackMethod::None;
    Ref<GameActor> Victim;
    Vec3 Direction;
};

/// A weapon of the hero, an NPC or a vehicle. It decides when it may attack, what an attack touched and what it costs,
/// but deals no damage: its owner turns each `InflictDamageEvent` into a hit.
///
/// The owner keeps it below its own actor, and brackets the time it is in hand with `Init` and `DeInit`.
class GameHeroWeapon : public Component {
public:
    using AttackEvent = Event<Ref<GameHeroWeapon>>;
    /// Weapon, owner, victim, hit position, hit vector, defence reduction.
    using DamageEvent = Event<Ref<GameHeroWeapon>, Ref<GameActor>, Ref<GameActor>, Vec3, Vec3, float>;

    bool isCoolDown = false;  ///< The last answer of `IsOnCooldown`.
    bool DebugLog = false;
    GameHeroWeaponArchetype Archetype = GameHeroWeaponArchetype::Ranged;
    GameHeroWeaponTypes Type = GameHeroWeaponTypes::Melee;
    GameHeroAmmoTypes AmmoType = GameHeroAmmoTypes::None;
    GameWeaponNameInList WeaponNameInList = GameWeaponNameInList::Fists;
    std::string Name;
    float AttackDistance = 0;  ///< 0 or less: the camera's far clip, or 1 m for melee.
    float Damage = 0;          ///< Of one hit or pellet; 0 or less becomes 1.
    GaDamageTypeCo WeaponDamageType = GaDamageTypeCo::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;  ///< Seconds between attacks.
    SoundPtr SoundAttack, SoundHit;
    SpritePtr image;
    std::vector<Ref<SceneObject>> WeaponObjects;  ///< What a big gun shows while it is in use.
    Vec2 AimOffset;
    float lastAttackTime = 0;
    AttackEvent PerformAttackEvent;  ///< Once for each attack, after its cost was paid.
    DamageEvent InflictDamageEvent;  ///< Once for each actor hit.

    Ref<GameActor> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Ref<GameActor> newOwner) { weaponOwner = newOwner; }
    bool IsOnCooldown();

    void OnCreate() override;
    /// Takes the nearest actor on or above the weapon as its owner.
    virtual void Init();
    virtual void DeInit() {}
    /// Along the crosshair.
    virtual void Attack(Ref<GameActor> owner) = 0;
    virtual void Attack(Ref<GameActor> owner, Vec3 direction) = 0;
    virtual void Attack(Ref<GameActor> owner, Ref<GameActor> victim) = 0;

    void PlaySound(Ref<Speaker> source, SoundPtr clip) const;
    void PlayAttackSound(Ref<Speaker> source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(Vec3 position) const;

protected:
    Ref<GameActor> FindOwner() const;

private:
    Ref<GameActor> weaponOwner;
};

/// The index of the first weapon of that archetype, leaving out guns without ammunition; -1 if there is none, or if the
/// list offers no choice.
int FindUsableWeapon(const std::vector<Ref<GameHeroWeapon>>& weapons, GameHeroWeaponArchetype archetype);

}  // namespace Veltrane
