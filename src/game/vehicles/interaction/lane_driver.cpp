/*
 * Drives a traffic vehicle along one lane of the road map. Init binds the driver to a body, picks
 * a cruise speed and starts a routine that sets the first velocity. OnFrame then moves on to the
 * next segment near the target, finds a course and applies throttle and steering, while
 * OnTriggerStay marks the road as blocked when something is in the box ahead. SlowUpdate stretches
 * that box with speed and hands stuck or distant vehicles back to traffic control. IsControlled
 * gates both callbacks, so DeInit lowers it before dropping the body.
 */
#include "game/vehicles/interaction/lane_driver.h"

#include "engine/audio/speaker.h"
#include "engine/scene/frame_time.h"
#include "game/core/audio/point_audio.h"
#include "game/core/keys.h"
#include "game/core/util/helper.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/camera/cam_manager.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_util.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane::inline GameTraffic {

using GameHelperUtils::KmhToMsec;

void GameTrafficDriverOk::OnCreate() { trigger = Get<BoxCollider>(); }

void GameTrafficDriverOk::Init(Ref<GameRoadMap1> map, Ref<Body> rb, Ref<SceneObject> initialPoint,
                               GameRoadMapPoint1* from, GameRoadMapPoint1* to, int lane) {
    constexpr float kClearOfMount = 0.51f, kEngineVolume = 0.1f;
    m_Map = map;
    fromPoint = from;
    toPoint = to;
    line = lane;
    RootBody = rb;
    InitialPoint = initialPoint;
    initPoint = from->Point;
    IsControlled = true;
    stayTimeout = 0;
    initTime = Clock::SceneNow();
    dice = Random::Shared().Split();
    Object().SetPose(initialPoint->Position(), initialPoint->Rotation());
    // Puts the box just ahead of its mount: one 10 long is centred at 5.1 and reaches from 0.1 to
    // 10.1.
    trigger->SetCenter(trigger->Size().WithX(0) * kClearOfMount);
    EnterSegment();

    drivableVehicle = rb->Get<GameHeroDrivableVehicle>();
    steeringWheels = rb->Get<GameHeroSteeringWheels>();
    wheels = rb->Object().GetAllBelow<Wheel>();
    drivableVehicle->ConstraintsSetup(true);
    const GameHeroVehicleSpecific& part = *drivableVehicle->VehicleSpecificPrefab;
    pullForce = part.PullForce;
    engineTorque = part.EngineTorque;
    rotateForce = part.RotateForce;
    brakeTorque = part.BrakeTorque;
    steerMaxAngle = part.SteerMaxAngle;
    // In km/h, drawn from roughly 20 to 40 percent of the top speed and then capped: a top speed
    // of 150 and a draw of 30 give 45, unless SpeedLimit is lower.
    cruiseVel = std::min(drivableVehicle->MaxSpeed * static_cast<float>(Random::Int(20, 40)) * 0.01f, SpeedLimit);
    roadBlocked = false;
    blockedSeconds = 0;
    lastVehicle = nullptr;
    pseudoObsacleObject = nullptr;
    StartRoutine(CalculateSpeedForwardVehicles(CalculateStartSpeedTime));
    SetMotors(wheels, 0);
    SetBrakes(wheels, 0);

    if (!EngineAudioSource) return;
    EngineAudioSource->sound = part.FirstEngineSound();
    EngineAudioSource->volume = kEngineVolume;
    EngineAudioSource->Play();
}

void GameTrafficDriverOk::DeInit() {
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->sound = nullptr;
    }
    IsControlled = false;
    RootBody = nullptr;
    InitialPoint = nullptr;
    SetMotors(std::exchange(wheels, {}), 0);
}

void GameTrafficDriverOk::DisableControll() {
    IsControlled = false;
    SetMotors(wheels, 0);
    SetBrakes(wheels, brakeTorque);
}

void GameTrafficDriverOk::DestroyVehicle() {
    GameTrafficControl::Instance()->TrafficVehicleOutOfRange(drivableVehicle);
}

void GameTrafficDriverOk::EnterSegment() {
    const LaneSegment segment = GameTrafficControl::Instance()->CalcTargetPoint(m_Map, fromPoint, toPoint, line);
    startLine = segment.start;
    target = segment.end;
}

// Watches the road for up to calculateTime seconds before setting the first velocity. A vehicle
// ahead facing the same way lends its own, a pseudo obstacle gives zero, and a clear road gives
// cruise speed along the lane. While calculateStartSpeed is up, OnTriggerStay records what it
// meets for this loop to read.
Routine GameTrafficDriverOk::CalculateSpeedForwardVehicles(float calculateTime) {
    calculateStartSpeed = true;
    Vec3 velocity = (target - startLine).Normalized() * (cruiseVel * KmhToMsec);
    while (calculateTime > 0) {
        if (lastVehicle && (lastVehicle->Object().Forward() - RootBody->Object().Forward()).IsZero()) {
            velocity = lastVehicle->MainRigidbody()->Velocity();
            break;
        }
        if (pseudoObsacleObject) {
            velocity = {};
            break;
        }
        calculateTime -= Clock::Delta();
        co_await EndOfFrame();
    }
    // A vehicle in the way that is not quite parallel is no reason to be shot into it.
    if (calculateTime <= 0 && roadBlocked) velocity = RootBody->Velocity();
    RootBody->SetVelocity(velocity);
    calculateStartSpeed = false;
}

void GameTrafficDriverOk::OnTriggerStay(Collider& other) {
    if (!IsControlled) return;
    // Renewed on contact, so the road stays blocked for a while after the last one.
    stayTimeout = StayTimeout;
    roadBlocked = true;
    if (!calculateStartSpeed) return;
    lastVehicle = other.Object().GetAbove<GameHeroDrivableVehicle>();
    pseudoObsacleObject = other.Layer() == GameLayers::kTrafficPseudoObstacles ? &other.Object() : nullptr;
}

float GameTrafficDriverOk::CalcCurrentCruiseVel() const {
    if (roadBlocked) return 0;
    const bool nearPoint = Distance(RootBody->Object().Position(), toPoint->Point) < SpeedLimitDistance;
    return (nearPoint ? std::min(cruiseVel, toPoint->SpeedLimit) : cruiseVel) * KmhToMsec;
}

void GameTrafficDriverOk::OnFrame() {
    constexpr float kArrivalDistance = 3;
    if (!IsControlled || !drivableVehicle || !drivableVehicle->OnGround) return;
    const DiceScope ownDice(dice);
    Klaxon();
    // Zero means that no countdown is running, so an expired one shows by falling below it. With
    // 0.01 left and a frame of 0.02 it becomes -0.01, and the next frame clears the block.
    if (stayTimeout < 0) {
        stayTimeout = 0;
        roadBlocked = false;
    } else if (stayTimeout > 0) {
        stayTimeout -= Clock::Delta();
        if (stayTimeout == 0) roadBlocked = false;
    }
    if (RootBody) {
        if (Distance(RootBody->Object().Position(), target) < kArrivalDistance) {
            GameTrafficControl::GetNextRoute(m_Map, fromPoint, toPoint, line);
            EnterSegment();
        }
        const Course course = FindCourse();
        speed = ForwardSpeed(*RootBody);
        Accelerate(course.alignment);
        Steer(course.direction);
        drivableVehicle->ApplyStabilization(Clock::Delta() * StabilizationForce);
    }
    slowUpdateProc.ProceedOnFixedUpdate();
}

// On a clear road the countdown is held at KlaxonTimeoutMin, so a fresh block gets that much
// patience before the first sound; later ones follow at random intervals.
void GameTrafficDriverOk::Klaxon() {
    blockedSeconds = roadBlocked ? blockedSeconds + Clock::Delta() : 0;
    klaxonTimeout = roadBlocked ? klaxonTimeout - Clock::Delta() : KlaxonTimeoutMin;
    if (klaxonTimeout >= 0) return;
    GamePointAudioControl::Instance()->PlaySoundAtPoint(Object().Position(), GameTypeOfSoundCore::Klaxon);
    klaxonTimeout = Random::Float(KlaxonTimeoutMin, KlaxonTimeoutMax);
}

GameTrafficDriverOk::Course GameTrafficDriverOk::FindCourse() const {
    const SceneObject& vehicle = RootBody->Object();
    const Vec3 lane = (target - startLine).Normalized(), toTarget = target - vehicle.Position();
    const Vec3 direction = toTarget.Normalized();
    const float alignment = Dot(direction, vehicle.Forward());
    // lane has unit length, so the length of the cross product is the distance from the vehicle to
    // the lane's line: 30 short of the target and 2 to the side gives 2.
    if (Cross(toTarget, lane).Length() <= GameTrafficControl::Instance()->RoadLineSize * LineFollowAccuracy)
        return {direction, alignment};
    const Vec3 left = Cross(lane, kUp);
    // The sideways part of the direction is added again, scaled by ReturnToLineSpeed, for a
    // sharper turn back. left enters twice, so its sign cancels out. Halving the alignment can
    // lower the speed that Accelerate aims for.
    return {(direction + left * (Dot(left, direction) * ReturnToLineSpeed)).Normalized(), alignment / 2};
}

void GameTrafficDriverOk::Accelerate(float alignment) {
    const float seconds = Clock::Delta(), cruise = CalcCurrentCruiseVel();
    // Poor alignment lowers the wanted speed, though not below the share MinSpeedValue. With a
    // cruise of 10, an alignment of 0.5 above that share and a speed of 8, the shortfall is 5 - 8
    // = -3; if that exceeds SpeedAccuracy, throttle is -1, against the motion, and counts as
    // braking.
    const float shortfall = cruise * std::max(std::abs(alignment), MinSpeedValue) - speed;
    const float throttle = std::abs(shortfall) <= SpeedAccuracy ? 0 : Sign(shortfall);
    const bool braking = Sign(throttle) != Sign(speed);
    accelerationImitation = cruise != 0 ? Lerp(accelerationImitation, 1, seconds * AccelerationImitationRate) : 0;
    onBrakeForceMultiplier =
        braking ? Lerp(onBrakeForceMultiplier, OnBrakeForceMultiplier, seconds * OnBrakeForceRate) : 0;
    ProceedEnginePitchSound();

    const float effort = braking ? onBrakeForceMultiplier : accelerationImitation;
    RootBody->AddLocalForce(kForward * (throttle * static_cast<float>(pullForce) * seconds * effort));
    // A torque holds until it is set again: it does not grow with the frame's time as the push does.
    constexpr float kTunedFrameSeconds = 1 / Clock::kTunedFramesPerSecond;
    SetMotors(wheels, accelerationImitation * kTunedFrameSeconds * throttle * static_cast<float>(engineTorque) /
                          static_cast<float>(wheels.size()));
}

void GameTrafficDriverOk::ProceedEnginePitchSound() const {
    if (!EngineAudioSource) return;
    const float pitch = Clamp(accelerationImitation + MinPitch, MinPitch, MaxPitch);
    EngineAudioSource->pitch = Lerp(EngineAudioSource->pitch, pitch, Clock::Delta());
}

void GameTrafficDriverOk::Steer(Vec3 direction) const {
    // Zero when the course is straight ahead and positive to the right. A course 30 degrees to the
    // right gives 0.5, so a steerMaxAngle of 40 yields 20 degrees before SteeringShare is applied.
    const float steer = Dot(direction, RootBody->Object().Right());
    RootBody->AddLocalTorque(kUp * (steer * Sign(speed) * static_cast<float>(rotateForce) * Clock::Delta()));
    if (!steeringWheels) return;
    const float degrees = steer * static_cast<float>(steerMaxAngle) * SteeringShare(speed, drivableVehicle->MaxSpeed);
    drivableVehicle->SteerStabilization(degrees);
    steeringWheels->Steer(degrees);
}

void GameTrafficDriverOk::SlowUpdate() {
    constexpr float kGraceSeconds = 2, kGiveUpSeconds = 60;
    const float length = std::max(std::abs(speed) * CollideTriggerSpeedCoef, MinTriggerSize);
    trigger->SetSize(trigger->Size().WithZ(length));
    // Centring at half the length keeps the near end at the mount, so the box grows forward alone.
    trigger->SetCenter(trigger->Center().WithZ(length / 2));

    const GameSectorControl& sectors = *GameSectorControl::Instance();
    const Vec3 position = drivableVehicle->Object().Position();
    const bool seen = CamManager::Instance()->IsInCameraFrustrum(position);
    // Two that block each other head-on would wait for good, and hold their places in the traffic.
    if (blockedSeconds > kGiveUpSeconds && !seen) return DestroyVehicle();
    if (sectors.IsInActiveSector(position)) return;
    // Outside the active sectors, a vehicle that started inside one gets two seconds' grace; after
    // that it goes as soon as the camera doesn't see it.
    if (Clock::SceneNow() - initTime < kGraceSeconds && sectors.IsInActiveSector(initPoint)) return;
    if (!seen) DestroyVehicle();
}

}  // namespace Veltrane::inline GameTraffic
