#pragma once

#include "game/hero/actor/defence.h"
#include "game/quests/fwd.h"

namespace Veltrane::inline GameMission::inline Boss {

/// What a boss's weapon makes. It hurts nobody but the hero, and destroys itself after `m_MaxLifeTime` seconds.
class GameShotWeapon : public Component {
public:
    float m_MaxLifeTime = 15;

    virtual void Init(float damageMul, const Ref<GameBossControl>& manager) = 0;
    /// Clones this template to `position` and initialises the copy.
    void Fire(Vec3 position, float damageMul, const Ref<GameBossControl>& manager) const;

    void OnStart() override { Object().DestroyAfter(m_MaxLifeTime); }
};

/// A shot that hurts within a radius.
class BlastShot : public GameShotWeapon {
public:
    float m_Damage = 0;
    float m_ExplosionRadius = 5;
    GaDamageTypeCo dmgType = GaDamageTypeCo::Instant;

protected:
    void Blast() const;
};

/// Hurts once, as it appears.
class GameSmashShot : public BlastShot {
public:
    GameSmashShot();

    void Init(float damageMul, const Ref<GameBossControl>& manager) override;
};

/// Flies to where the hero was at its launch, swerving by three curves over its progress.
class GameRocketShot : public BlastShot {
public:
    float m_FlySpeed = 15;
    float m_DetectionRadius = 1;
    Ref<SceneObject> m_Explotion, m_Model;
    Curve m_Xoffset, m_Yoffset, m_Zoffset;

    GameRocketShot() { m_Damage = 300; }

    void Init(float damageMul, const Ref<GameBossControl>& manager) override;

private:
    static constexpr float kArrivalDistance = 0.5f;

    void OnPhysicsStep() override;

    bool active = false;
    Vec3 endPosition, currentPosition;
    float distance = 0;
};

/// Releases further shots from the boss's eyes, one after another.
class GameLaserRingShotCore : public GameShotWeapon {
public:
    int countShot = 5;
    Ref<GameShotWeapon> m_ShotPrefab;

    void Init(float damageMul, const Ref<GameBossControl>& manager) override {
        StartRoutine(Release(damageMul, manager));
    }

private:
    static constexpr float kSecondsApart = 0.5f;

    Routine Release(float damageMul, Ref<GameBossControl> manager);
};

}  // namespace Veltrane::inline GameMission::inline Boss
