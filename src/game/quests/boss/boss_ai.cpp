/*
 * Runs a boss through its graph of states. Each frame the current state's actions drive movement
 * and shooting, and then its transitions are asked in order until one leads to a state. Some
 * decisions also act: they pick `chaseTarget`, or stop and turn the boss. The chasing, turning and
 * range code reads that target without a check, so a graph has to pass through a decision that
 * picks it first.
 */
#include "game/quests/boss/boss_ai.h"

#include "engine/physics/physics.h"
#include "engine/render/debug_draw.h"
#include "game/core/keys.h"

namespace Veltrane::inline GameMission::inline Boss {
namespace {

constexpr float kJustHitSeconds = 0.3f;

// The destination is stored even in the middle of an attack, when `Stoping(false)` still leaves
// the agent stopped.
void WalkTo(GameStateManager& controller, Vec3 position) {
    controller.m_Movment->SetDestination(position);
    controller.m_Movment->Stoping(false);
}

void WalkToWayPoint(GameStateManager& controller) {
    WalkTo(controller, controller.m_WayPoints.at(controller.nextWayPoint).position);
}

}  // namespace

namespace BossAI {

void State::OnCreateConnection(const std::string& fromPort, const Ref<Asset>& to) {
    // Removing a connection stores null here and keeps the port, which is what lets `SetupStates`
    // clear the state that a transition took from it earlier.
    outputs[fromPort] = to;
    SetupStates();
}

Ref<State> State::GetValue(const std::string& port) const {
    const auto found = outputs.find(port);
    return found == outputs.end() ? nullptr : found->second.As<State>();
}

void State::SetupStates() {
    for (Transition& transition : transitions) {
        if (!outputs.contains(transition.truePortName)) continue;
        transition.trueState = GetValue(transition.truePortName);
        if (outputs.contains(transition.falsePortName)) transition.falseState = GetValue(transition.falsePortName);
    }
}

}  // namespace BossAI

void GameStateManager::SetupAI(bool active, const std::vector<Pose>& wayPoints) {
    m_WayPoints = wayPoints;
    aiActive = active;
    if (active) currentState = m_AiGragh->m_StartState;
    m_Movment->SetActiveAgent(active);
}

bool GameStateManager::TransitionToState(const Ref<BossAI::State>& nextState) {
    // `remainState` is null, so a transition without a state for the given answer ends here, and
    // the next one is asked.
    if (nextState == remainState) return false;
    currentState = nextState;
    OnExitState();
    return true;
}

void GameStateManager::OnFrame() {
    if (!aiActive || !currentState) return;
    // Advanced before the update, so decisions see this frame's time included. A state entered now
    // starts at zero and first acts on the next frame.
    stateTimeElapsed += Clock::Delta();
    UpdateState();
}

void GameStateManager::UpdateState() {
    const BossAI::State& state = *currentState;
    for (const Ref<GameActionCore>& action : state.actions) action->Act(*this);
    // Order matters: the first transition that leads somewhere ends the frame, and the decisions
    // after it are not asked, so their side effects do not happen either.
    for (const BossAI::State::Transition& transition : state.transitions)
        if (TransitionToState(transition.decision->Decide(*this) ? transition.trueState : transition.falseState))
            return;
}

void GameStateManager::OnGizmos(bool) {
    if (currentState && eyes)
        DebugDraw::Sphere(eyes->Position(), m_EnemyStats->lookSphereCastRadius, currentState->sceneGizmoColor);
}

bool GameLookDecisionCore::Decide(GameStateManager& controller) const {
    const GameEnemyStatsCore& stats = *controller.m_EnemyStats;
    const auto hit = Physics::CastSphere(controller.eyes->Position(), stats.lookSphereCastRadius,
                                         controller.eyes->Forward(), stats.lookRange, Physics::Solids(LookMask));
    // Only the one reported hit counts: if it is something other than the hero, he stays unseen
    // and the old target is kept.
    if (!hit || !hit->collider->HasTag(TagKeys::Player)) return false;
    controller.chaseTarget = hit->Object();
    return true;
}

bool GameSelectPlayerTransformDecision::Decide(GameStateManager& controller) const {
    if (!m_PlayerTransform) return false;
    controller.chaseTarget = m_PlayerTransform;
    return true;
}

void GamePlayerTransformTracker::OnEnable() {
    Ref<SceneObject>& registered = m_PlayerTransformDecision->m_PlayerTransform;
    // The first tracker to register wins; one enabled later does not replace an entry that is
    // still set.
    if (!registered) registered = Object();
}

bool GameRangeDecision::Decide(GameStateManager& controller) const {
    return Distance(controller.Object().Position(), controller.chaseTarget->Position()) < range;
}

bool GameScanDecision::Decide(GameStateManager& controller) const {
    const GameEnemyStatsCore& stats = *controller.m_EnemyStats;
    controller.m_Movment->Stoping(true);
    controller.m_Movment->RotateToTarget(controller.m_HitEntity->m_ChaserPosition,
                                         stats.searchingTurnSpeed * Clock::Delta(), true);
    // The time is that of the whole state, not of the turning: with a `searchDuration` of 4, the
    // answer is yes once the state is 4 s old.
    return controller.CheckIfCountDownElapsed(stats.searchDuration);
}

bool GameOnHitDecision::Decide(GameStateManager& controller) const {
    return Clock::Now() - controller.m_HitEntity->m_LastHitTime < kJustHitSeconds;
}

void GamePatrolAction::Act(GameStateManager& controller) const {
    WalkToWayPoint(controller);
    const GameBossMove& move = *controller.m_Movment;
    // While a path is pending the remaining distance does not count as an arrival. With three way
    // points the index runs 0, 1, 2, 0; an empty list already fails in `WalkToWayPoint`, before
    // the remainder is taken.
    if (move.remainingDistance() < move.stoppingDistance() && !move.pathPending())
        controller.nextWayPoint = (controller.nextWayPoint + 1) % Count(controller.m_WayPoints);
}

void GameChaseAction::Act(GameStateManager& controller) const {
    WalkTo(controller, controller.chaseTarget->Position());
}

void GameWalkToPoint::Act(GameStateManager& controller) const {
    // Patrolling shares this index, so a later patrol carries on from this point.
    controller.nextWayPoint = indexLevelPoint;
    WalkToWayPoint(controller);
}

void GameRotateToChaserAction::Act(GameStateManager& controller) const {
    controller.m_Movment->Stoping(true);
    controller.m_Movment->RotateToTarget(controller.chaseTarget->Position(), turnSpeed * Clock::Delta(), true);
}

void GameAttackActionCore::Act(GameStateManager& controller) const {
    controller.m_Movment->Stoping(stopMove);
    if (rotateToTarget)
        controller.m_Movment->RotateToTarget(controller.chaseTarget->Position(),
                                             2 * controller.m_EnemyStats->searchingTurnSpeed * Clock::Delta(), false);
    controller.m_Shooting->Atack(indexWeapon);
}

}  // namespace Veltrane::inline GameMission::inline Boss
