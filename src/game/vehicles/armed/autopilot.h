#pragma once

#include "game/core/timing/timers.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Engine {
class NavAgent;
}

namespace Veltrane {

/// One of an autopilot's five feelers: a box trigger.
class GameCollisionTrigger : public Component {
public:
    enum class Sensor : int { Front, Right, Left, RightBlocking, LeftBlocking };

    Sensor SensorType = Sensor::Front;

private:
    void OnTriggerStay(Collider& other) override;

    Ref<GameAutopilot> autopilot;
};

/// Drives a police vehicle after the hero, round what its feelers touch and backwards out of jams. Beside a hero who
/// stands still it stops and lets its driver out.
class GameAutopilot : public Component {
public:
    enum class Tactic : int { Chase, WaypointTour };
    using Sensor = GameCollisionTrigger::Sensor;

    static constexpr const char* WaterAreaName = "Water";  ///< The navigation area that it keeps its crew out of.
    static constexpr float SteerMaxAngle = 60;
    // The four forces are multiplied by the length of a step.
    static constexpr float RotateForce = 10'000, PullForce = 300'000, EngineTorque = 10'000;
    static constexpr float StabilizationForce = 1'000'000;
    static constexpr float BrakeTorque = 10, OnBrakeForceMultiplier = 3;
    // Metres.
    static constexpr float CheckDistance = 10, CheckChaseDistance = 2, NavigatorToUseDistance = 30,
                           TargetForwardShift = 5;
    // km/h.
    static constexpr float SpeedLimit = 100, SpeedAccuracy = 5, StackVelocity = 3, MaxTargetVelocityToDrop = 5;
    static constexpr float SensorSizeVelocityFactor = 0.6f, MaxSensorVelocity = 50;
    static constexpr float MinSensorSize = 0;  ///< Not read.
    // Seconds.
    static constexpr float StackTimeToAction = 3, OneWayTime = 1, ExitBlockedCheckFreq = 2;

    Ref<SceneObject> Triggers;       ///< Holds the five feelers.
    Ref<Engine::NavAgent> NavAgent;  ///< On a child.
    LayerMask DropPassengersBlockingLayer = 0;
    float MaxDistanceToDrop = 20;
    Event<> m_OnInit, m_DeInit;

    bool DriverExit = false;
    bool DriverWasKilled = false;  ///< In his seat, or after he got out.
    bool isWorking = false;

    Ref<GameHeroDrivableVehicle> Vehicle() const { return drivableVehicle; }
    Ref<Body> Root() const { return rootBody; }
    bool IsStacked() const { return isStacked; }

    void InitChase(Ref<Body> vehicleBody);
    void InitWaypointTour(std::vector<Ref<SceneObject>> points, Ref<Body> vehicleBody);
    void DeInit();
    void OnSensorStay(const Collider& other, Sensor sensor);

    virtual void DropPassangers();
    virtual void DropedCopKillEvent() { DriverWasKilled = true; }
    /// Stops listening for the death of whoever got out.
    virtual void ChangeDropedCopKillEvent();

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

protected:
    /// Stops the vehicle and the planning for good.
    void Halt();

    Ref<GameActor> instanceDriver;

private:
    static constexpr int kSensorCount = 5;

    struct Controls {
        float throttle = 0, steer = 0;
    };

    void Init(Tactic newTactic, const Ref<Body>& vehicleBody);
    void InitSensors();
    void UpdateSensors();
    BoxCollider& Box(Sensor sensor) const { return *sensors[static_cast<size_t>(sensor)]; }
    bool Feels(Sensor sensor) const { return felt[static_cast<size_t>(sensor)]; }

    void Chase();
    Controls Pursue(const Body& target, float distance);
    void TryToDrop();
    void TourWaypoints();
    void SetDestination(Vec3 point, float timeOut);
    Vec3 Position() const;
    float Sideways(Vec3 direction) const;
    bool IsBehind(Vec3 direction) const;
    float SteerToward(Vec3 direction) const;
    Controls ProceedSensors(float steer, float wantedKmh) const;
    Controls ProceedStack(Controls controls);
    /// Counts a way out of a jam that has been driven, and whether it got the vehicle anywhere.
    void NoteWayOut();
    /// Whether the last way out, here, got the vehicle nowhere. Something pressed against its side keeps it from
    /// turning that way, backwards as well as forwards, so each second try in one place turns the other way.
    bool TurnsTheOtherWay() const;
    bool IsCaughtForGood() const;
    /// Out of the camera's view, or behind a building.
    bool IsOutOfSight() const;
    void Apply(Controls controls) const;
    void ReleaseDriver(GameHeroDummyDriver& driver);

    Tactic tactic = Tactic::Chase;
    std::vector<Ref<SceneObject>> waypoints;
    int waypointIndex = 0;
    Ref<GameHeroDrivableVehicle> drivableVehicle;
    Ref<Body> rootBody;
    std::vector<Ref<Wheel>> wheels;
    Ref<GameHeroSteeringWheels> steeringWheels;
    Ref<Speaker> engineAudioSource;
    std::array<Ref<BoxCollider>, kSensorCount> sensors;
    std::array<bool, kSensorCount> felt{};  ///< Since the last step.
    GameSlowUpdateCore slowUpdateProc{{this, &GameAutopilot::UpdateSensors}, 0.5f};
    float speed = 0;       ///< m/s, forward.
    float cruiseVel = 20;  ///< km/h
    float lastTimeSetDestination = 0, exitBlockTime = 0;
    float stackTimer = 0;  ///< Counts standing time up, and the way out of a jam down.
    bool isStacked = false;
    float stackSteerSign = 0;
    Vec3 jamPlace = kOne * kInfinity;  ///< Where the last run of vain ways out began.
    int waysOutInPlace = 0;
};

/// Drives a robot in disguise. Where the police would get out, it unfolds.
class GameHeroTransformerAutopilot : public GameAutopilot {
public:
    void DropPassangers() override;
};

}  // namespace Veltrane
