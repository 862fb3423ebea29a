#pragma once

#include <map>

#include "game/quests/boss/boss.h"

// A boss's mind is a graph of states. Decisions and actions are shared assets: whatever belongs to one boss lives in
// its `GameStateManager`.
namespace Veltrane::inline GameMission::inline Boss {

class GameDecision : public Asset {
public:
    virtual bool Decide(GameStateManager& controller) const = 0;
};

class GameActionCore : public Asset {
public:
    virtual void Act(GameStateManager& controller) const = 0;
};

namespace BossAI {

/// A node of the graph. Its transitions name output ports, which are wired to other nodes.
class State : public Asset {
public:
    struct Transition {
        Ref<GameDecision> decision;
        std::string truePortName, falsePortName;
        Ref<State> trueState = {}, falseState = {};  ///< None means stay.
    };

    std::vector<Ref<GameActionCore>> actions;  ///< Run every frame,
    std::vector<Transition> transitions;       ///< and then these are asked until one leads somewhere.
    Color sceneGizmoColor = Colors::kGrey;

    void AddOutputPort(const std::string& port) { outputs.try_emplace(port); }
    void OnCreateConnection(const std::string& fromPort, const Ref<Asset>& to);
    void OnRemoveConnection(const std::string& port) { OnCreateConnection(port, nullptr); }
    /// The state that a port leads to, if it leads to one.
    Ref<State> GetValue(const std::string& port) const;
    /// Takes the transitions' states from the ports.
    void SetupStates();

private:
    std::map<std::string, Ref<Asset>> outputs;
};

}  // namespace BossAI

inline namespace AI {

class GameAIGraphCore : public Asset {
public:
    Ref<BossAI::State> m_StartState;
};

}  // namespace AI

class GameEnemyStatsCore : public Asset {
public:
    float lookRange = 40, lookSphereCastRadius = 1;
    float searchDuration = 4;
    float searchingTurnSpeed = 120;  ///< Radians a second; twice that in an attack.
};

/// Runs one boss through its graph.
class GameStateManager : public Component {
public:
    static inline const Ref<BossAI::State> remainState{};  ///< Always none: where a transition that stays leads.

    Ref<BossAI::State> currentState;
    Ref<GameAIGraphCore> m_AiGragh;
    Ref<SceneObject> eyes;
    Ref<GameEnemyStatsCore> m_EnemyStats;
    Ref<GameBossHitActor> m_HitEntity;
    Ref<GameBossMove> m_Movment;
    Ref<GameBossShooting> m_Shooting;
    std::vector<Pose> m_WayPoints;
    int nextWayPoint = 0;
    Ref<SceneObject> chaseTarget;  ///< A decision must have chosen it before anything reads it.
    float stateTimeElapsed = 0;

    void SetupAI(bool active, const std::vector<Pose>& wayPoints);
    /// False for none. Going to the current state restarts its clock.
    bool TransitionToState(const Ref<BossAI::State>& nextState);
    bool CheckIfCountDownElapsed(float duration) const { return stateTimeElapsed >= duration; }
    void OnExitState() { stateTimeElapsed = 0; }
    /// One frame's actions and transitions, without the clock.
    void UpdateState();

private:
    void OnFrame() override;
    void OnGizmos(bool selected) override;

    bool aiActive = false;
};

/// Yes when the hero is straight ahead; he then becomes the target.
class GameLookDecisionCore : public GameDecision {
public:
    LayerMask LookMask = 0;

    bool Decide(GameStateManager& controller) const override;
};

/// Makes the hero the target, wherever he is.
class GameSelectPlayerTransformDecision : public GameDecision {
public:
    Ref<SceneObject> m_PlayerTransform;

    bool Decide(GameStateManager& controller) const override;
};

/// On the hero: tells the decision above where he is.
class GamePlayerTransformTracker : public Component {
public:
    Ref<GameSelectPlayerTransformDecision> m_PlayerTransformDecision;

private:
    void OnEnable() override;
};

class GameRangeDecision : public GameDecision {
public:
    float range = 0;

    bool Decide(GameStateManager& controller) const override;
};

class GameActiveStateDecisionCore : public GameDecision {
public:
    bool Decide(GameStateManager& controller) const override {
        return controller.chaseTarget && controller.chaseTarget->Active();
    }
};

/// Stops and turns towards the last attacker each time it is asked. Yes once the search has lasted its time.
class GameScanDecision : public GameDecision {
public:
    bool Decide(GameStateManager& controller) const override;
};

/// Yes for a moment after each hit that had an attacker.
class GameOnHitDecision : public GameDecision {
public:
    bool Decide(GameStateManager& controller) const override;
};

/// Yes when the boss is *not* at full health.
class GameFullHealthDecision : public GameDecision {
public:
    bool Decide(GameStateManager& controller) const override {
        return !NearlyEqual(controller.m_HitEntity->GetHpStatus(), 1);
    }
};

class GameHealthLowerThanDecisionCore : public GameDecision {
public:
    float value = 0.5f;

    bool Decide(GameStateManager& controller) const override { return controller.m_HitEntity->GetHpStatus() < value; }
};

class GameTimeOverStateDesition : public GameDecision {
public:
    float time = 0;

    bool Decide(GameStateManager& controller) const override { return controller.stateTimeElapsed > time; }
};

class GamePatrolAction : public GameActionCore {
public:
    void Act(GameStateManager& controller) const override;
};

class GameChaseAction : public GameActionCore {
public:
    void Act(GameStateManager& controller) const override;
};

class GameWalkToPoint : public GameActionCore {
public:
    int indexLevelPoint = 0;

    void Act(GameStateManager& controller) const override;
};

class GameRotateToChaserAction : public GameActionCore {
public:
    float turnSpeed = 120;  ///< Radians a second.

    void Act(GameStateManager& controller) const override;
};

class GameAttackActionCore : public GameActionCore {
public:
    int indexWeapon = 0;
    bool stopMove = false, rotateToTarget = false;

    void Act(GameStateManager& controller) const override;
};

}  // namespace Veltrane::inline GameMission::inline Boss
