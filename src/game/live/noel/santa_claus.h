#pragma once

#include "engine/audio/sound.h"
#include "game/core/timing/timers.h"

namespace Engine {
class AnimPlayer;
class ParticleEmitter;
}  // namespace Engine

namespace Veltrane {

class SantaClausManager;
class SantaClausPoint;

enum class StantaState : int { Idle, Dancing };

/// A pooled figure that dances when the hero comes near and is caught by his touch.
class SantaClaus : public Component {
public:
    Ref<AnimPlayer> animator;  ///< On the model, which is hidden by the catch.
    std::string dancing = "dancing", laughing = "laughing";
    float minDistanceDancing = 3;
    Ref<ParticleEmitter> bangEffect;
    Ref<Collider> collider;
    Ref<Speaker> audioSource;
    SoundPtr audioClip;

    void Init(const Ref<SantaClausManager>& manager, const Ref<SceneObject>& hero, const Ref<SceneObject>& icon,
              const Ref<SantaClausPoint>& point);
    /// Starts or ends the dance.
    void UpdateState();
    /// Turns to the hero.
    void UpdateAll();
    void ChangeState(StantaState state);
    void OnCollect();

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> player, iconNoel;
    Ref<SantaClausManager> santaClausManager;
    Ref<SantaClausPoint> santaClausPoint;
    StantaState stantaState = StantaState::Idle;
    bool isCollect = false;
};

/// A spot that holds a figure while the hero is near, until it has been caught once.
class SantaClausPoint : public Component {
public:
    Ref<SceneObject> santaClausPrefab;
    float distanceSpawn = 70;

    void Init(const Ref<SantaClausManager>& manager, const Ref<SceneObject>& hero, const Ref<SceneObject>& icon);
    void UpdateState();
    void UpdateAll();
    void SpawnAndDespawn() { santaClaus ? CheckDeSpawn() : CheckSpawn(); }
    void CheckSpawn();
    void CheckDeSpawn();
    /// The figure takes itself away.
    void SetCollect();

private:
    bool IsHeroNear() const { return Distance(Object().Position(), player->Position()) <= distanceSpawn; }

    Ref<SantaClausManager> santaClausManager;
    Ref<SceneObject> player, iconNoel;
    Ref<SantaClaus> santaClaus;
    bool collected = false;
};

/// Runs the spots, once it has been started.
class SantaClausManager : public Component {
public:
    std::vector<Ref<SantaClausPoint>> lstSantaClausPoints;
    float maxTimeUpdate = 1;

    /// `iconNoel` is a HUD icon that pulses at each catch.
    void Init(const Ref<SceneObject>& player, const Ref<SceneObject>& iconNoel);

private:
    void OnFrame() override;
    void UpdateState();

    TimeSlowUpdate timeSlowUpdate;
};

}  // namespace Veltrane
