#pragma once

#include "engine/physics/collider.h"
#include "game/combat/effects/timed_effects.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// A trigger volume that collects the colliders inside it while it is active.
class GameEffArea : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> TriggerCollider;  ///< Default: the collider on this object.
    float EffectDuration = 0;       ///< Below 0.001 the area is permanent: active whenever it is enabled.
    LayerMask AffectedLayers = 0;
    Ref<BaseFX> VisualEffects;

    bool IsActive() const { return effectIsActive; }
    void SetIgnorable(std::vector<Ref<Collider>> colliders) { ignoreColliders = std::move(colliders); }

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    virtual void Activate();
    virtual void Activate(Ref<GameActor> initiator);
    virtual void Deactivate();
    virtual void StartEffect();
    virtual void StopEffect() {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    /// The colliders on `AffectedLayers` that overlap the volume, leaving out its scale.
    virtual std::vector<Ref<Collider>> CheckTrigger(Ref<Collider> sensorCollider) const;

protected:
    std::vector<Ref<Collider>> affectedColliders;
    Ref<GameActor> areaInitiator;

private:
    bool IsPermanent() const;
    void Collect(Ref<Collider> collider);

    bool effectIsActive = false;
    std::vector<Ref<Collider>> ignoreColliders;
    float activationTime = 0;
};

/// A radius that grows or shrinks until it first leaves its range.
struct GrowingRadius {
    float MinRadius = 1, MaxRadius = 1;
    float GrowPerSecond = 0;
    bool StartFromMin = true;

protected:
    float StartRadius() const { return StartFromMin ? MinRadius : MaxRadius; }
    /// False when there was nothing to do.
    bool Grow();

    float defaultRadius = 0, currRadius = 0;
};

class GameEffectGrowingArea : public GameEffArea, public GrowingRadius {
public:
    bool DebugLog_EGArea = false;

    using GameEffArea::Activate;
    void OnCreate() override;
    void OnPhysicsStep() override;
    void Activate() override;
    void SetAreaRadius(float radius) const;

private:
    Ref<SphereCollider> sphereTriggerCollider;
};

/// Hurts every actor inside it at a fixed period.
class GameDameOverTimeArea : public GameEffectGrowingArea {
public:
    bool DebugLog_DoTArea = false;
    float TicPeriod = 1;
    float DamagePerTic = 100;
    GaDamageTypeCo DamageType = GaDamageTypeCo::Instant;

    using GameEffArea::Activate;
    using GameEffArea::SetIgnorable;
    void SetIgnorable(std::vector<Ref<GameActor>> actors) { ignoreHitEntities = std::move(actors); }

    void OnPhysicsStep() override;
    void Activate() override;
    void Deactivate() override;
    void StartEffect() override {}
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void AddActorOf(const Collider& collider);
    void Tic();

    std::vector<Ref<GameActor>> affectedHitEntities, ignoreHitEntities;
    float lastTicTime = 0;
};

/// Scales particle emitters with an area's radius.
class GameModeAreaFX : public BaseFX, public GrowingRadius {
public:
    bool DebugLog_AreaVFX = false;
    std::vector<Ref<SceneObject>> GameObjects;
    Vec3 ScaleMultiplier = kOne;         ///< An axis of 0 is left at scale 1.
    Ref<SphereCollider> SampleCollider;  ///< When set, its radius is followed instead of the own growth.

    void OnStart() override;
    void OnPhysicsStep() override;
    void ActivateFX() override;
    void DeactivateFX() override;
    void SetAreaRadius(float radius) const;
    void StopAndClearParticleSystems() const;

private:
    std::vector<Ref<ParticleEmitter>> particleSystems;
};

}  // namespace Veltrane
