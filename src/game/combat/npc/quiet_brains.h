#pragma once

#include "game/combat/npc/npc.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// A trigger in front of a quiet NPC, who waits until it has been clear for a second of game time.
class GameHeroDummyNPCSensor : public Component {
public:
    bool CanMove() const { return Counter() <= 0; }

private:
    static constexpr float kBlockSeconds = 1;

    void OnTriggerStay(Collider&) override { blockedUntil = Clock::Now() + kBlockSeconds; }
    /// The seconds of blocking left, which fall with game time.
    float Counter() const { return blockedUntil - Clock::Now(); }

    float blockedUntil = 0;  ///< Game time.
};

/// Walks straight to a point, and hands over to the combat brain when the NPC is hurt.
class GameSimpleHumanoidManager : public GameBaseManagerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;
    float RotateSpeed = 1;
    Ref<GameHeroDummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint;

    void SetMovePoint(Vec3 newPoint) { MovePoint = newPoint; }
    bool IsMoving() const { return isMoving; }

    void Init(Ref<GameBaseNPCCore> controlledNPC) override;
    void DeInit() override;
    void OnFrame() override;

private:
    void TurnToMovePoint() const;
    void BecomeSmartOnHit(Ref<GameActor> disturber);

    bool isMoving = false;
};

/// Walks the sidewalk map, and turns back when its way stays blocked.
class GamePedestrianHumanoidManager : public GameSimpleHumanoidManager {
public:
    static constexpr float StayTimeout = 4;

    /// Lines count from 1. One who `joins` is not on the map yet: until he reaches `toPoint`, the way back is the way
    /// he came, for the way to `fromPoint` might lead through a building.
    void InitPedestrianPath(Ref<GameRoadMap1> map, GameRoadMapPoint1* fromPoint, GameRoadMapPoint1* toPoint, int line,
                            bool joins = false);

    void Init(Ref<GameBaseNPCCore> controlledNPC) override;
    void DeInit() override;
    void OnPhysicsStep() override;

private:
    void UpdateRoute();
    void RecalcMovePoint();

    GameSlowUpdateCore slowUpdateProc{{this, &GamePedestrianHumanoidManager::UpdateRoute}, 0.5f};
    GameRoadMapPoint1 *currentFromPoint = nullptr, *currentToPoint = nullptr;
    Ref<GameRoadMap1> m_Map;
    int currentLine = 0;
    Dice dice;  ///< Its own, from the stream it was sent off with: where it turns hangs on nothing else.
    float stayingTime = 0;
    bool joining = false;
    Vec3 joinedFrom, joinPoint;
};

}  // namespace Veltrane
