#pragma once

#include "game/hero/actor/game_actor.h"
#include "game/hero/input/input_filters.h"

namespace Engine {
class AnimPlayer;
class Clip;
class NavAgent;
}  // namespace Engine

namespace Veltrane::inline Hero::inline GameExtras {

/// Chases the hero over the navigation mesh and hits him at close range. It takes him once, when it starts.
class GameEnemyAICore : public GameActor {
public:
    enum class AnimationState : int { Idle, Walk, Run, Attack, Dead };

    /// Dead enemies that have not been removed.
    static inline RunStatic<int> corpseCounter;

    float AttackDistance = 2;
    float AttackTimeout = 1;  ///< Seconds between blows.
    bool Aggresive = false;   ///< Since it was hit: it runs.

    AnimationState State() const { return animState; }
    float AgentSpeed() const { return agentSpeed; }

    void OnStart() override;
    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;
    /// Where a kind of enemy animates and sets its speed.
    virtual void UpdateAnimState() {}
    Vec3 SmoothVelocityVector(Vec3 v);

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

protected:
    void EaseSpeedTo(float goal);

    Ref<NavAgent> agent;
    float targetSpeed = 0;
    float agentSpeed = 0;  ///< Metres a second.
    AnimationState animState = AnimationState::Idle;

private:
    void LieDead();
    void Strike();
    void Chase();

    float attackTimer = 0, deadTimeout = 0;
    bool counted = false;  ///< Among the corpses that the counter counts.
    Ref<GameActor> player;
    GameInputFilterCore velocityFilter{10, 1};
};

/// Its graph has "Speed" (0 standing, 0.5 walking, 1 running), "Injured" and "Die".
class GameZombieCore : public GameEnemyAICore {
public:
    void OnStart() override;
    void OnDie() override;
    void UpdateAnimState() override;

private:
    Ref<AnimPlayer> animator;
    bool injured = false;
};

/// Its clips must be among those of the `ClipPlayer` on its object.
class GameCaveWormCore : public GameEnemyAICore {
public:
    Ref<Clip> ClipIdle, ClipMove, ClipAttack, ClipDead;

    void OnDie() override;
    void UpdateAnimState() override;
};

}  // namespace Veltrane::inline Hero::inline GameExtras
