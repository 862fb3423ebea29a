#pragma once

#include "engine/nav/nav_agent.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_animation.h"
#include "game/combat/npc/npc_weapons.h"
#include "game/hero/input/input_filters.h"

namespace Veltrane {

enum class GameActionStateOk : int { None, Waypoints, Enemy, RunOut };
enum class HumanoidSensorType : int { Front, Right, Left };

/// The brain of an NPC that fights or flees. Twice a second it picks the nearest target and decides what to do about
/// it; every frame it steers. Whoever provokes the NPC adds a target and calls `InitBackToDummyLogic`, without which
/// the NPC never calms down.
class GameSmartHumanoidManager : public GameBaseManagerNPC {
public:
    static constexpr float TargetHeightOffset = 1.4f;
    static constexpr float LerpMult = 2;
    static constexpr float RunOutSpeedCounter = 2.5f;
    static constexpr float TargetCornersError = 1;  ///< Square metres, like `FlyingCheckHigh`.
    static constexpr float FlyingCheckHigh = 1;
    static constexpr float AirAttackDistanceCounter = 2;
    // Seconds.
    static constexpr float AimDelay = 2, StrafeTime = 1, EvadeTime = 1, RunOutEvadeTime = 5;
    static constexpr float BackToTargetSearchingTime = 0.5f, BackToDummyTime = 3, SlowUpdatePeriod = 0.5f;

    bool DebugLog = false;
    GameActionTypeOk NPCActionType = GameActionTypeOk::Coward;  ///< The model's, from `Init` on.
    float WalkSpeed = 0.5f, RunSpeed = 1;
    float SprintDurationTime = 2;    ///< The model's, from `Init` on.
    float RangeAttackDistance = 15;  ///< The gun's, from `Init` on.
    float MeleeWeaponDistance = 2;   ///< Nearer than this it prefers a melee weapon.
    float MeleeAttackDistance = 3.4f;
    bool IsFCKingManiac = false;  ///< Attacks everybody in sight who is not a friend.
    bool VehiclesAsTargets = false;
    Ref<GameSmartHumanoidAnimationManager> AnimationController;
    Ref<GameSmartHumanoidWeaponManager> WeaponController;
    Ref<Collider> AutoAimTrigger;  ///< A hitbox on its object stands for the NPC that the brain runs.
    Ref<NavAgent> navigationAgent;

    /// Somebody who attacked or provoked the NPC. These come before all other targets. Friends are never added.
    void AddPersonalTarget(Ref<GameActor> newTarget);
    void AddTarget(Ref<GameActor> newTarget, bool toSecondary = false);
    /// The hero is never lost by leaving the NPC's sight.
    void RemoveTarget(Ref<GameActor> oldTarget, bool fromSighnLine = false);
    void InitBackToDummyLogic();
    void ResetSearchTimer(Ref<GameActor> disturber);
    void AggroOnHitEvent(Ref<GameActor> disturber);
    void DropGunOnDeath();
    void UpdateSensorInfo(HumanoidSensorType sensorType);
    void DropSensorStatus() { frontBlocked = rightBlocked = leftBlocked = false; }

    float FollowDistance() const { return attackDistance - 2; }
    GameActionStateOk CurrentActionState() const { return currentActionState; }
    Ref<GameActor> EnemyTarget() const { return enemyTarget; }

    void Init(Ref<GameBaseNPCCore> controlledNPC) override;
    void DeInit() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    using Targets = std::vector<Ref<GameActor>>;
    enum class TargetList { Personal, Primary, Secondary };

    // Targets.
    Ref<GameActor> FindNearestTarget();
    Ref<GameActor> NearestOf(const Targets& targets, TargetList list);
    bool Qualifies(const GameActor& candidate, TargetList list) const;
    void ReplaceInactiveTarget(Ref<GameActor> candidate, TargetList list);
    void Forget(Ref<GameActor> target);
    float SquaredDistanceTo(const GameActor& target) const;

    // Decisions.
    void Decide();
    bool DaresToFight() const;
    void UpdateEnemyState();
    bool TargetInSightLine(const GameActor& target) const;
    void RunAwayFromTarget();
    void GoToLastKnownPosition();
    void SearchForTarget();
    void FollowPathTo(Vec3 point);
    void SwitchOnComfortWeapon(float range);
    void SwitchOnMelee();

    // Steering.
    void ProceedAttack();
    void ProceedMove();
    /// Nothing when it is neither fleeing nor on a path.
    std::optional<Vec3> ChooseWay();
    Vec3 SmoothDirection(Vec3 direction);
    Vec3 CalculateMoveVectorWithObstaclesAvoid(Vec3 moveVector, bool resetEvade, float evadeTime);

    Targets personalTargets, targetInSightSensor, secondaryTargetInSightSensor;
    Targets candidates;  ///< Scratch.
    Ref<GameBaseStatusNPCCore> currentStatus;
    Ref<SceneObject> rootTransform;
    GameActionStateOk currentActionState = GameActionStateOk::None;
    bool attackEnemy = false, moveToDestination = false;
    Ref<GameActor> enemyTarget;
    float rangeToNearestTarget = 0;  ///< Squared.
    GameInputFilterCore velocityFilter{10, 1};
    float moveSpeed = 1, smoothedSpeed = 0;
    float startRunTime = 0;
    Vec3 enemyTargetPosition;  ///< On the ground below the target, or where it was last known to be.
    float attackDistance = 0;
    bool previousAim = false, smoothAim = false;
    float lastAimTime = 0;
    HeroAttackStateCore currentAttackState;
    float strafeTimer = 0;
    float BackToTargetSearching = 0;
    bool wasManiac = false;  ///< As taken from the pool: a spawn point may have changed it since.
    bool changeOnDummy = false;
    float SearchingStartTime = 0;  ///< 0 when not searching.
    bool frontBlocked = false, rightBlocked = false, leftBlocked = false;
    Vec3 stashedMoveVector;
    float evadeTimer = 0;
    GameSlowUpdateCore slowUpdateProc;
};

/// The combat brain's eyes: a trigger that reports who comes and goes.
class GameNPCSensorCore : public Component {
public:
    bool DebugLog = false;
    Ref<GameSmartHumanoidManager> SmartNpcController;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// One of the combat brain's three feelers for obstacles.
class GameSmartHumanoidCollisionTriggerZorvik : public Component {
public:
    HumanoidSensorType SensorType = HumanoidSensorType::Front;
    Ref<GameSmartHumanoidManager> HumanoidController;

private:
    void OnTriggerStay(Collider&) override { HumanoidController->UpdateSensorInfo(SensorType); }
};

}  // namespace Veltrane
