#pragma once

#include "game/core/timing/timers.h"
#include "game/vehicles/fwd.h"

namespace Veltrane::inline GameTraffic {

/// Drives a civilian vehicle along the lanes. It stops, and then honks, for anything in the box trigger on its object,
/// which reaches further ahead the faster it goes.
class GameTrafficDriverOk : public Component {
public:
    static constexpr float StabilizationForce = 1'000'000;
    static constexpr float ReturnToLineSpeed = 3;
    static constexpr float LineFollowAccuracy = 0.1f;  ///< Of a lane's width.
    static constexpr float SpeedAccuracy = 0.1f;       ///< m/s
    static constexpr float MinSpeedValue = 0.2f;
    static constexpr float StayTimeout = 0.3f;
    static constexpr float CollideTriggerSpeedCoef = 1.2f, MinTriggerSize = 2;
    static constexpr float KlaxonTimeoutMin = 3, KlaxonTimeoutMax = 15;
    static constexpr float SpeedLimitDistance = 30;
    static constexpr float SpeedLimit = 100;  ///< km/h
    static constexpr float OnBrakeForceMultiplier = 3, OnBrakeForceRate = 3;
    static constexpr float AccelerationImitationRate = 0.4f;
    static constexpr float MinPitch = 0.35f, MaxPitch = 1.1f;
    static constexpr float CalculateStartSpeedTime = 1;
    /// The layer of the stop boxes of red lights.
    static constexpr const char* PseudoObstaclesLayerName = "TrafficPseudoObstacles";

    Ref<Speaker> EngineAudioSource;
    Ref<Body> RootBody;
    Ref<SceneObject> InitialPoint;  ///< The vehicle's mount of a lane driver.
    bool IsControlled = true;
    // How it handles the vehicle: copied from the vehicle's part.
    int pullForce = 300'000, engineTorque = 10'000, rotateForce = 10'000;
    float brakeTorque = 50;
    int steerMaxAngle = 60;  ///< Degrees.

    /// Lanes count from 1.
    void Init(Ref<GameRoadMap1> map, Ref<Body> rb, Ref<SceneObject> initialPoint, GameRoadMapPoint1* from,
              GameRoadMapPoint1* to, int lane);
    void DeInit();
    void DisableControll();
    /// Gives the vehicle back to the traffic.
    void DestroyVehicle();
    /// In m/s.
    float CalcCurrentCruiseVel() const;
    bool IsRoadBlocked() const { return roadBlocked; }
    /// The road points of the link that it follows.
    const GameRoadMapPoint1* From() const { return fromPoint; }
    const GameRoadMapPoint1* To() const { return toPoint; }

private:
    /// Where to head, and how well the vehicle points that way.
    struct Course {
        Vec3 direction;
        float alignment;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerStay(Collider& other) override;

    void EnterSegment();
    Routine CalculateSpeedForwardVehicles(float calculateTime);
    void Klaxon();
    Course FindCourse() const;
    void Accelerate(float alignment);
    void ProceedEnginePitchSound() const;
    void Steer(Vec3 direction) const;
    void SlowUpdate();

    Ref<GameRoadMap1> m_Map;
    GameRoadMapPoint1 *fromPoint = nullptr, *toPoint = nullptr;
    int line = 1;
    Vec3 startLine, target;

    Ref<GameHeroDrivableVehicle> drivableVehicle;
    std::vector<Ref<Wheel>> wheels;
    Ref<GameHeroSteeringWheels> steeringWheels;
    Ref<BoxCollider> trigger;
    GameSlowUpdateCore slowUpdateProc{{this, &GameTrafficDriverOk::SlowUpdate}, 0.5f};

    float cruiseVel = 20;  ///< km/h
    float speed = 0;       ///< m/s, forward.
    float accelerationImitation = 1, onBrakeForceMultiplier = OnBrakeForceMultiplier;
    bool roadBlocked = false;
    float stayTimeout = 0, klaxonTimeout = 0;
    Dice dice;                 ///< Its own, from the stream it was spawned with: where it turns hangs on nothing else.
    float blockedSeconds = 0;  ///< Since the road was last clear.
    float initTime = 0;
    Vec3 initPoint;

    // What it sees while it chooses its starting speed.
    bool calculateStartSpeed = false;
    Ref<GameHeroDrivableVehicle> lastVehicle;
    Ref<SceneObject> pseudoObsacleObject;
};

}  // namespace Veltrane::inline GameTraffic
