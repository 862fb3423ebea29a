/*
 * Moves an NPC that is not fighting. Each frame the base walker compares its distance to MovePoint
 * with StoppingDistance, asks the obstacle sensor, turns, and passes the result to the animator as
 * isMoving. The pedestrian builds on this: a slower update reads that flag and the sensor to tell
 * arrival from a blocked way, then moves MovePoint along the sidewalk map. A hit ends the quiet
 * life by passing the attacker to the combat brain.
 */
#include "game/combat/npc/quiet_brains.h"

#include "game/combat/hero_lookup.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/vehicles/traffic/road_map.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {

void GameSimpleHumanoidManager::Init(Ref<GameBaseNPCCore> controlledNPC) {
    GameBaseManagerNPC::Init(controlledNPC);
    // The NPC's own position as goal means distance 0, so it stands until somebody sets another
    // point.
    MovePoint = controlledNPC->Object().Position();
    controlledNPC->StatusNpc->OnHitEvent.Add(this, &GameSimpleHumanoidManager::BecomeSmartOnHit);
}

void GameSimpleHumanoidManager::DeInit() {
    CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &GameSimpleHumanoidManager::BecomeSmartOnHit);
    GameBaseManagerNPC::DeInit();
}

void GameSimpleHumanoidManager::OnFrame() {
    static const AnimKey kWalk = "Walk";
    if (!IsInited()) return;
    // False means either near enough or blocked. With a StoppingDistance of 1, an NPC 0.8 away
    // stands even on a clear way.
    isMoving =
        Distance(CurrentControlledNpc->Object().Position(), MovePoint) > StoppingDistance && ObstacleSensor->CanMove();
    TurnToMovePoint();
    CurrentControlledNpc->NPCAnimator->Set(kWalk, isMoving);
}

void GameSimpleHumanoidManager::TurnToMovePoint() const {
    // A body at rest creeps by millimetres; chasing that would spin it, and keep it from falling asleep.
    constexpr float kNegligibleDistance = 0.05f, kNegligibleTurn = 1e-6f;
    SceneObject& npc = CurrentControlledNpc->Object();
    const Vec3 way = (MovePoint - npc.Position()).Flat();
    if (way.Length() < kNegligibleDistance) return;
    // 0 when facing the goal, 0.5 at a right angle, 1 when facing away. The check below also keeps
    // the division from meeting zero.
    const float turnLeft = 0.5f - 0.5f * Dot(way.Normalized(), npc.Forward());
    if (turnLeft < kNegligibleTurn) return;
    // At a right angle, with RotateSpeed 1 and a frame of 0.02 s, the share is 0.02 / 0.5 = 0.04,
    // or 3.6 degrees. Near the goal the quotient passes 1, and the cap stops the turn from
    // overshooting.
    const float share = std::min(1.f, RotateSpeed * Clock::Delta() / turnLeft);
    npc.SetRotation(Quat::FromYaw(LerpDegrees(Heading(npc.Forward()), Heading(way), share)));
}

void GameSimpleHumanoidManager::BecomeSmartOnHit(Ref<GameActor> disturber) {
    if (!IsInited()) return;
    const auto brain = CurrentControlledNpc->BecomeSmart();
    if (!brain) return;
    brain->InitBackToDummyLogic();
    if (DebugLog_SimpleHumanoidController && DebugsShown())
        Log::Info("Provoked by {}", disturber ? disturber->Object().Name() : "nobody");
    brain->AddPersonalTarget(disturber);
}

void GamePedestrianHumanoidManager::Init(Ref<GameBaseNPCCore> controlledNPC) {
    GameSimpleHumanoidManager::Init(controlledNPC);
    // A route that is already set keeps its points, line and dice. DeInit clears this point, so
    // the next Init chooses afresh.
    if (currentFromPoint) return;
    GameTrafficControl& traffic = *GameTrafficControl::Instance();
    m_Map = traffic.m_RoadMapPedestrian;
    currentFromPoint = traffic.FindClosestPedestrianPoint(controlledNPC->Object().Position());
    if (!currentFromPoint) return;
    dice = Random::Shared().Split();
    const DiceScope ownDice(dice);
    currentLine = Random::Int(1, currentFromPoint->LineCount + 1);
    currentToPoint = traffic.BestDestinationPoint(m_Map, currentFromPoint);
    RecalcMovePoint();
}

void GamePedestrianHumanoidManager::DeInit() {
    currentFromPoint = currentToPoint = nullptr;
    joining = false;
    GameSimpleHumanoidManager::DeInit();
}

void GamePedestrianHumanoidManager::InitPedestrianPath(Ref<GameRoadMap1> map, GameRoadMapPoint1* fromPoint,
                                                       GameRoadMapPoint1* toPoint, int line, bool joins) {
    m_Map = map;
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    dice = Random::Shared().Split();
    // Must come before joinPoint is taken from MovePoint below. With `joins`, the NPC's position
    // is read too, so Init has to have run.
    RecalcMovePoint();
    joining = joins;
    if (!joins) return;
    joinedFrom = CurrentControlledNpc->Object().Position();
    joinPoint = MovePoint;
}

void GamePedestrianHumanoidManager::RecalcMovePoint() {
    MovePoint = GameTrafficControl::Instance()
                    ->CalcTargetSidewalkPoint(m_Map, currentFromPoint, currentToPoint, currentLine)
                    .end;
    stayingTime = 0;
}

void GamePedestrianHumanoidManager::OnPhysicsStep() { slowUpdateProc.ProceedOnFixedUpdate(); }

void GamePedestrianHumanoidManager::UpdateRoute() {
    if (!currentFromPoint) return;
    // Standing although the sensor is clear leaves nearness to MovePoint as the reason.
    const bool arrived = !IsMoving() && ObstacleSensor->CanMove();
    if (joining) {
        // Back and forth between where he started and the map, until he is on it.
        const bool goingBack = MovePoint == joinedFrom;
        // Reaching the map ends the joining and falls through to the choice of the next route.
        if (arrived && !goingBack) {
            joining = false;
        } else if (arrived || stayingTime > StayTimeout) {
            MovePoint = goingBack ? joinPoint : joinedFrom;
            stayingTime = 0;
            return;
        }
    }
    if (arrived) {
        const DiceScope ownDice(dice);
        GameTrafficControl::Instance()->GetNextRoute(m_Map, currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // Arrival has just zeroed the timer, so this runs for a blocked walker. If DeltaTime is 0.5,
    // the ninth blocked update brings the timer to 4.5 and the tenth turns him round.
    if (stayingTime > StayTimeout) {
        std::swap(currentFromPoint, currentToPoint);
        RecalcMovePoint();
    }
    stayingTime = IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

}  // namespace Veltrane
