#pragma once

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// The base of pooled effects.
class GameHeroEffOk : public Component {
public:
    virtual void Init() {}
    virtual void DeInit() {}
};

enum class GameExplodableTypesOk : int { None, Rigidbody, HitEntity, BodyPartDMGReceiver, PDO, Ragdoll };

/// Take one from the pool, place it and call `Init`: it shows, hurts, pushes and is back in the pool on return. Damage
/// and force fall to nothing at the range. The instance keeps the values that it was last given.
class GameExplosionOk : public GameHeroEffOk {
public:
    /// Objects whose whole trees are spared.
    using Ignored = std::vector<Ref<SceneObject>>;

    static constexpr float MinMassToBeExploded = 4.5f;

    LayerMask AffectedLayerMask = 0;
    LayerMask ExplosionBlockerLayerMask = 0;
    Ref<SceneObject> ExplosionFxPrefab;
    float ExplosionRange = 10;
    float MaxDamage = 100;
    GaDamageTypeCo DamageType = GaDamageTypeCo::Explosion;
    bool ChangeHumanOnRagdoll = false;  ///< Without it actors are hurt but neither knocked down nor pushed.
    float MaxForce = 1000;
    GameForceMulti ForceMultipliers;

    using GameHeroEffOk::Init;
    void Init(Ref<GameActor> initiator, const Ignored& ignoredGameObjects = {});
    void Init(Ref<GameActor> initiator, float maxDamage, float explosionRange, const Ignored& ignoredGameObjects = {});
    void Init(Ref<GameActor> initiator, float maxDamage, float explosionRange, float explosionForce,
              const Ignored& ignoredGameObjects = {});

private:
    /// The blast as one collider meets it.
    struct Impact {
        Vec3 point, direction;
        float force, damage;
        mutable std::optional<bool> shielded;  ///< Tested at most once.

        Vec3 Impulse(float multiplier) const { return direction * (force * multiplier); }
    };

    static GameExplodableTypesOk KindOf(const SceneObject& object);
    void Strike(Collider& collider);
    void StrikeActor(Ref<GameActor> actor, const Impact& impact);
    void KnockDown(Ref<GameActor> actor, const Impact& impact) const;
    void Push(Ref<Body> body, const Impact& impact, Vec3 force, Vec3 torque = {}) const;
    bool IsShielded(const Impact& impact) const;

    Ref<GameActor> explosionInitiator;
    std::vector<Ref<GameActor>> explodedEntities;
};

/// The scene's explosion sound and picture.
class GameExplosionFX : public Component {
public:
    float PrefabDestructTime = 3;
    Ref<SceneObject> ExplosionPrefab;  ///< The template of the last request.

    static Ref<GameExplosionFX> Instance();

    /// Without a template it plays its own emitters; without a sound, the stock explosion.
    void Emit(Vec3 pos, Ref<SceneObject> prefab, SoundPtr customSound = {}, float customVolume = 1);

private:
    void OnCreate() override;
    Routine ShowPrefab(Ref<SceneObject> prefab, Vec3 pos);

    std::vector<Ref<ParticleEmitter>> emmiters;
};

}  // namespace Veltrane
