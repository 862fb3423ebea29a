#pragma once

#include "game/combat/fwd.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/timing/timers.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/fwd.h"

namespace Veltrane {

/// An NPC's health. It raises the alarm when hit, is hurt by impacts, and drops a pick-up when it dies.
class GameBaseStatusNPCCore : public GameActor, public GameActorIInitable {
public:
    static constexpr float AlarmShoutRange = 20;
    static constexpr float OnBigDynamicCollisionForceCounter = 3, OnBackCollisionRelativeForceCouter = 2;
    static constexpr float MinVelocityToFall = 8;
    static constexpr float CheckSpeedTime = 2;
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    Ref<GameBaseNPCCore> BaseNPC;
    bool isTransformer = false;  ///< Whether its object carries a `GameTransformer`.

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;
    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(Ref<GameActor> disturber);
    virtual void DropPickup();

    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

protected:
    /// After a hard impact, or with no contact when the NPC is carried or thrown too fast.
    virtual void OnKnockDown(const Contact* /*contact*/) {}

private:
    float ImpactOf(const Contact& contact) const;
    void CheckSpeed();

    GameSlowUpdateCore slowUpdateProc{{this, &GameBaseStatusNPCCore::CheckSpeed}, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = 0;
};

/// A person: hitting one may be a crime, and one that falls is replaced by a pooled ragdoll. The NPC's own object is
/// inactive while its ragdoll stands in for it.
class GameHeroHumanoidStatusNPC : public GameBaseStatusNPCCore {
public:
    static constexpr std::string_view HipsPath = "metarig/hips";
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30, VelocityReduction = 5;

    Ref<GameHeroWaterSensor> WaterSensor;
    bool Ragdollable = true;
    Ref<SceneObject> Ragdoll;
    Ref<SceneObject> Explosion;          ///< An effect shown as it falls. Optional.
    Ref<SceneObject> waterSplashPrefab;  ///< Thrown up as he goes under; none for no splash.
    float RagdollDestroyTime = 0;        ///< Seconds for which a corpse stays; 0 or less keeps it.
    Ref<SceneObject> RagdollWakeUper;
    bool IsTransformer = false;  ///< Never gets the corpse of a damage type.
    float LastWaterHeight = 0;

    // Each returns the new ragdoll; it is empty, and nothing happens, if the NPC has none or lies already.
    virtual Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp);
    /// Gives the hips that impulse.
    virtual Ref<SceneObject> ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector);
    /// For the health that it is about to have; shows no `Explosion`.
    virtual Ref<SceneObject> ReplaceOnRagdoll(float health);
    Ref<SceneObject> GetRagdollHips() const;

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;
    void Init() override;
    void DeInit() override;

protected:
    void OnKnockDown(const Contact* contact) override;

private:
    Ref<SceneObject> Replace(bool canWakeUp);
    Ref<SceneObject> ChooseRagdoll(bool canWakeUp) const;
    void LayToRest(SceneObject& ragdoll) const;
    void AttachWakeUper(SceneObject& ragdoll);
    void ForgetRagdoll(Ref<SceneObject> returned);

    Ref<SceneObject> currentRagdoll;
    Ref<GameRagdollWakeUperZorvik> currentWakeUper;
};

}  // namespace Veltrane
