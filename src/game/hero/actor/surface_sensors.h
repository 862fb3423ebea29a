#pragma once

#include "engine/render/fwd.h"
#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"

namespace Veltrane {

struct GameSurfaceStatePackage {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Counts the "Water" triggers that its object is in. A water trigger's origin is its surface.
class HeroWaterSensorCore : public Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    bool DebugLog = false;
    Ref<Collider> sensorCollider;
    float waterHeight = defaultSurfaceHeight;
    bool gameIsStarted = false;

    virtual void Init();
    /// Forgets all water.
    virtual void Reset();
    virtual void CheckSurface();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    float CurrWaterSurfaceHeight() const { return waterHeight; }
    GameSurfaceStatePackage CurrSurfaceStatePack() const { return currSurfaceStatePack; }

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

protected:
    GameSurfaceStatePackage currSurfaceStatePack;

private:
    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
};

/// Also looks a short way down for ground and water.
class HeroSurfaceSensorCore : public HeroWaterSensorCore {
public:
    static constexpr int kOrder = -10;  ///< The hero reads it in the same step.

    bool PSS_DebugLog = false;
    LayerMask SurfaceLayerMask = 0;
    Vec3 TransformPositionOffset;
    float CheckingRayLenght = 0.5f;

    void CheckSurface() override;
    float CurrGroundSurfaceHeight() const { return groundHeight; }

    void OnCreate() override;

private:
    float groundHeight = defaultSurfaceHeight;
};

/// The hero's sensor: it drowns him in a sunken vehicle and tells the underwater effect where the surface is.
class GameCharSurfaceSensor : public HeroSurfaceSensorCore {
public:
    Ref<Player> player;

    void Init() override;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<GameUnderwaterEff> underwaterEffect;
};

/// Drowns an actor that cannot swim, such as a ragdoll.
class GameHeroWaterSensor : public HeroWaterSensorCore {
public:
    static constexpr float slowUpdateTime = 0.25f;

    bool CWS_DebugLog = false;
    Ref<ParticleEmitter> WaterEffect;
    float DepthForDrowning = 1.6f;
    Ref<GameActor> currentHitEntity;

    using HeroWaterSensorCore::Init;
    void Init(Ref<GameActor> actor);

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    void CheckDepth();

    GameSlowUpdateCore slowUpdateProc;
};

}  // namespace Veltrane
