#pragma once

#include "engine/render/fwd.h"
#include "game/combat/fwd.h"

namespace Veltrane {

/// The timer that buffs and visuals share. It counts only while its object is active.
class TimedEffect : public Component {
public:
    bool DebugLog = false;
    float EffectDuration = 5;        ///< 0: it never ends by itself.
    bool StackableDuration = false;  ///< A restart extends the end time instead of counting from now.

    bool IsActive() const { return effectIsActive; }

    void OnPhysicsStep() override;
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    bool effectIsActive = false;

private:
    float timeToStop = 0;
};

/// A timed visual. The base is only the timer.
class BaseFX : public TimedEffect {
public:
    virtual void ActivateFX() {}
    virtual void DeactivateFX() {}
};

class BaseParticlesVFX : public BaseFX {
public:
    bool DebugLog_BaseParticlesVFX = false;
    std::vector<Ref<ParticleEmitter>> ParticleEffects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseGameObjectsVFX : public BaseFX {
public:
    bool DebugLog_BaseGameObjectsVFX = false;
    std::vector<Ref<SceneObject>> GameObjects;

    void StartEffect() override;
    void StopEffect() override;
    void ActivateFX() override;
    void DeactivateFX() override;
};

class BaseComboVFX : public BaseParticlesVFX {
public:
    bool DebugLog_BaseComboVFX = false;
    std::vector<Ref<ParticleEmitter>> OneshotParticles;  ///< Each emits one particle at every start.

    void ActivateFX() override;
};

class TrailedComboVFX : public BaseComboVFX {
public:
    bool DebugLog_TrailedComboVFX = false;
    std::vector<Ref<TrailView>> Trails;

    void ActivateFX() override;
    void DeactivateFX() override;
};

/// Hides its object some time after it was shown.
class GameDelayedDisableObject : public Component {
public:
    float Delay = 0;

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    float delayTimer = 0;
};

/// Holds the settings of a fade-out and finds its emitter; it does not fade anything.
class GameFadeOutParticles : public Component {
public:
    float DelayBeforeFade = 0;
    float StartedFadeProgress = 1;
    Ref<ParticleEmitter> emitter;

private:
    void OnCreate() override;
};

/// Finds its emitter; whether that plays on enabling is the emitter's own setting.
class ShowEmitOnEnable : public Component {
public:
    Ref<ParticleEmitter> emitter;

private:
    void OnCreate() override;
};

/// Particles that an event of a derived class starts and stops.
class TriggerableVFX : public Component {
public:
    bool ShowDebug = false;
    std::vector<Ref<ParticleEmitter>> ParticleSystems;

    void OnStart() override;
    void OnDestroy() override;
    void StartVFX();
    void StopVFX();

protected:
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
};

/// Plays while the hero is in super-flight.
class VFXTriggerableOnFly : public TriggerableVFX {
public:
    void OnStart() override;

protected:
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;
};

}  // namespace Veltrane
