#pragma once

#include "game/combat/fwd.h"
#include "game/hero/actor/defence.h"
#include "game/hero/actor/stat.h"
#include "game/store/fwd.h"

namespace Veltrane {

enum class GameHitEffType : int { Blood, Sparks };

using ApplyDamage = Event<float, Ref<GameActor>>;  ///< The damage applied, and who dealt it.
using HealthChagedEvent = Event<Ref<GameActor>>;   ///< Who dealt the hit.
using AliveStateChagedEvent = Event<>;

/// Anything that can be hurt. All damage in the game arrives through `OnHit`.
class GameActor : public Component {
public:
    ApplyDamage DamageEvent;  ///< Last of a hit that lowered health, after any death.
    GameHeroFaction Faction{};
    Ref<Collider> MainCollider;
    GameHitEffType HitEffect = GameHitEffType::Blood;
    bool Immortal = false;  ///< Hits are recorded and shown but lower no health.
    Vec3 LastHitVector;
    float LastDamage = 0;  ///< After defence.
    Ref<GameActor> LastHitOwner;
    GaDamageTypeCo LastDamageType = GaDamageTypeCo::Instant;
    bool IsInWater = false;
    SharedStat Health{"Health"};
    bool Dead = false;
    /// What is credited with the death when it was not the killer's weapon; `None` at first.
    GameWeaponNameInList KilledByAbillity{-1};
    MinDefenceCore Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;     ///< The point that others aim at, in the actor's own axes.
    HealthChagedEvent OnHitEvent;  ///< For each hit that lowers health, before the death check.
    AliveStateChagedEvent DiedEvent;
    AliveStateChagedEvent ResurrectedEvent;
    bool IsDebug = false;

    /// Makes it alive, and drops every listener of `DiedEvent`.
    virtual void Initialization(bool setUpHealth = true, bool registerInManager = true);
    virtual void Drowning(float /*waterHeight*/, float /*drowningDamageCounter*/) {}
    /// Does nothing to a living actor.
    virtual void Resurrect(bool registerInManager = true);

    /// An `Instant` hit of twice the present health.
    virtual void Die();
    virtual void Die(Ref<GameActor> lastHitOwner);
    virtual void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                       float defenceReduction = 0);
    virtual void SpecifficEffect(Vec3 hitPos);
    /// Heals a living actor, and answers false in every case.
    virtual bool OnHealthPickUp(float hp);
    virtual void OnDieEventCaller();
    virtual void OnDie();

    /// `NpcShootVectorOffset` turned into world space.
    Vec3 NPCShootVectorOffset() const;
    void SetNPCShootVectorOffset(Vec3 offset) { NpcShootVectorOffset = offset; }
    bool IsDead() const { return Dead; }
    /// Leaves defence out of account.
    bool DeadByDamage(float damage) const { return damage >= Health->Current; }

    void OnCreate() override;
};

enum class WallTargetTypeGame : int { Enemy, Default, UseObject, None };

/// What a shot met.
struct GameCastResult {
    Ref<SceneObject> TargetObject;
    Vec3 HitPosition;
    WallTargetTypeGame TargetType = WallTargetTypeGame::Enemy;
    Ref<GameActor> HitEntity;
    Vec3 HitVector;
    float RayLength = 0;
};

/// How hard kicks, skills and explosions push each kind of thing.
struct GameForceMulti {
    float none = 1.5f;
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< Loose props.
    float hevyVehicle = 0.3f;
};

}  // namespace Veltrane
