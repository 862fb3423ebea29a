#pragma once

#include "engine/render/fwd.h"
#include "game/combat/fwd.h"
#include "game/core/wiring/singleton.h"

// Scene services that anybody may call with a position. Of each kind, the one created last is the instance.
namespace Veltrane {

class BaseHitEffect : public Component {
public:
    std::vector<Ref<ParticleEmitter>> emmiters;

    void OnCreate() override = 0;
    virtual void Emit(Vec3 pos) = 0;
};

class GameBloodHitEffCore : public BaseHitEffect {
public:
    std::vector<Ref<ParticleEmitter>> m_Particles;
    int countEmit = 1;

    static Ref<GameBloodHitEffCore> Instance();
    void OnCreate() override;
    void Emit(Vec3 pos) override;
};

class GameSparksHitEffCore : public BaseHitEffect {
public:
    std::vector<Ref<ParticleEmitter>> m_Particles;
    int countEmit = 1;  ///< Unused: the emitters play their own bursts.

    static Ref<GameSparksHitEffCore> Instance();
    void OnCreate() override;
    void Emit(Vec3 pos) override;
};

/// A burst of blood from a pooled template.
class GameBloodFXCore : public Component {
public:
    static constexpr float DestructPrefabTime = 5;

    std::vector<Ref<SceneObject>> BloodSFXPrefabs;

    static Ref<GameBloodFXCore> Instance();
    void Emit(Vec3 pos);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> emmiters;
};

class GameTraceFX : public Component {
public:
    static Ref<GameTraceFX> Instance();
    /// The trail flies on until its pool takes it back, whatever `traceLength` is.
    void Emit(Vec3 pos, Vec3 direction, float traceLength);

private:
    void OnCreate() override;

    std::vector<Ref<ParticleEmitter>> emmiters;
};

class BulletTrail : public Component {
public:
    Ref<TrailView> trailRenderer;
    float speed = 10;  ///< Metres in a frame of the tuned rate.

    void Init(Vec3 direction);
    void Move() { isStop = false; }

private:
    void OnFrame() override;

    bool isStop = false;
    Vec3 dir;
};

class PrefabManager : public SingletonNormal<PrefabManager> {
public:
    Ref<SceneObject> hit;  ///< The template of a melee hit's effect.
};

}  // namespace Veltrane
