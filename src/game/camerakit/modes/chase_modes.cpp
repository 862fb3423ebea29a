/*
 * Steers the cameras that chase fast targets. Physics steps sample the target and handle
 * collision, while `PostUpdate` applies input, then distance, then direction. The filtered
 * velocity sets how far the camera pulls back and, in flight, its resting elevation.
 * `MeasureVelocity` compares against `lastTargetPos`, so each mode updates that field only after
 * measuring.
 */
#include "game/camerakit/config/presets.h"
#include "game/camerakit/math/camera_math.h"
#include "game/camerakit/modes/follow_modes.h"
#include "game/hero/input/game_controls.h"

namespace Veltrane::inline AllCompo {

void ChaseCamMode::StartChasing() {
    StartFollowing();
    targetVelocity = {};
    velocityFilter.Reset({});
}

void ChaseCamMode::OnActivate() {
    FollowCamMode::OnActivate();
    targetVelocity = {};
}

std::optional<Vec3> ChaseCamMode::MeasureVelocity(Vec3 position) {
    // Avoids dividing by zero; `targetVelocity` keeps its last value.
    if (Clock::Delta() <= 0) return std::nullopt;
    targetVelocity = (position - lastTargetPos) / Clock::Delta();
    return targetVelocity;
}

Vec3 ChaseCamMode::GetOffsetPos() const {
    // An offset that is not stored as a vector counts as none.
    return config->KindOf("TargetOffset") == GameSetupOk::ConfigValue::Vector3 ? FollowCamMode::GetOffsetPos() : Vec3{};
}

void ChaseCamMode::SampleAndCollide() {
    follow.targetFilter.AddSample(Target->Position());
    // `rollbackDistance` comes from the latest `UpdateDir`, so the pull-back reaches the collision
    // one update later.
    UpdateCollision(config->GetFloat("Distance") + rollbackDistance);
}

void ChaseCamMode::PostUpdate() {
    if (IsHeld(GameInputTypeCore::Reset)) activateTimeout = kBriefSettling;
    UpdateFOV();
    RotateCamera({GameControls2::GetAxis("Horizontal_R"), GameControls2::GetAxis("Vertical_R")});
    // Input drops the turn speed to its minimum, so the next automatic turn starts gently.
    if (rotationInput) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    UpdateDistance();
    UpdateDir();
}

void ChaseCamMode::UpdateDir() {
    activateTimeout -= Clock::Delta();
    // While settling, this overrides the angles that input has just set.
    if (activateTimeout > 0) {
        rotX = TargetHeading();
        rotY = RestingElevation();
    }
    UpdateAutoReset();
    // At most doubles the distance. With a distance of 6 and a rollback of 0.02, a speed of 25
    // adds 3, and 50 or more adds 6.
    rollbackDistance =
        config->GetFloat("Distance") * Saturate(config->GetFloat("SpeedRollback") * velocityFilter.GetValue().Length());
    Look(ViewDirection());
}

void ChaseCamMode::UpdateAutoReset() {
    if (!config->GetBool("AutoReset")) return;
    CountDownToReset(config->GetFloat("AutoResetTimeout"));
    if (resetTimeout > 0) {
        // After a wait, the target must exceed the full threshold again before the view follows
        // its travel.
        autoCameraVelocityTurn = false;
        return;
    }
    resetTimeout = 0;

    // Must come before the speed is used below, because `GoalHeading` may reset `autoRotSpeed`.
    const Vec3 goal = GameMathCore::ToCartesian(GoalHeading(), RestingElevation());
    const float degrees = AngleBetween(ViewDirection(), goal);
    const float fastest =
        std::min(autoRotSpeed * config->GetFloat("AutoTurnAcceleration"), config->GetFloat("AutoTurnMaxSpeed"));
    // The speed follows the angle left, but never drops and grows by at most the acceleration
    // factor per call. At speed 10, factor 1.1 and 40 degrees left, it becomes 11.
    autoRotSpeed = Clamp(degrees, autoRotSpeed, fastest);
    const float turn = std::min(degrees, autoRotSpeed * Clock::Delta());
    if (turn == 0) autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    SetAngles(TurnToward(ViewDirection(), goal, turn));
}

// Once it follows the direction of travel, it keeps to it down to a tenth of the speed at which it began.
float ChaseCamMode::GoalHeading() {
    constexpr float kKmhPerMetreSecond = 3.6f, kHoldingShare = 0.1f;
    const float kmh = targetVelocity.Length() * kKmhPerMetreSecond, threshold = config->GetFloat("WhenRotateSpeed");
    // With a threshold of 20, following starts above 20 km/h and lasts while the speed stays above
    // 2.
    if (kmh > threshold || (autoCameraVelocityTurn && kmh > threshold * kHoldingShare)) {
        autoCameraVelocityTurn = true;
        return Radians(Heading(targetVelocity));
    }
    autoRotSpeed = config->GetFloat("AutoTurnMinSpeed");
    if (kmh < threshold * kHoldingShare) autoCameraVelocityTurn = false;
    // Keeping the current heading means that only the elevation still settles.
    return rotX;
}

void GameFlyCamMode::Init() {
    InitWith<GameFlySetup>();
    config->LoadDefault();
    StartChasing();
}

void GameFlyCamMode::GameUpdate() {
    ChaseCamMode::GameUpdate();
    if (FollowPoint::IsRigid(*config)) follow.targetPos = Target->Position();
    UpdateTargetDummy();
    if (const std::optional<Vec3> velocity = MeasureVelocity(follow.targetPos))
        velocityFilter.AddSampleOver(*velocity, Clock::Delta());
}

void GameFlyCamMode::FixedStepUpdate() {
    SampleAndCollide();
    UpdateFollowPoint();
}

void GameFlyCamMode::PostUpdate() {
    ChaseCamMode::PostUpdate();
    // Saved last, so that the next `GameUpdate` measures the move since this frame.
    lastTargetPos = follow.targetPos;
}

float GameFlyCamMode::RestingElevation() const {
    // The view tilts with the flight path: a velocity of (0, 10, 10) gives 45 degrees upward.
    return GameMathCore::ToSpherical(velocityFilter.GetValue().Normalized()).elevation;
}

void GameVehicleCamMode::Init() {
    InitWith<GameCarSetup>();
    StartChasing();
}

void GameVehicleCamMode::FixedStepUpdate() {
    SampleAndCollide();
    UpdateTargetDummy();
    if (const std::optional<Vec3> velocity = MeasureVelocity(Target->Position())) velocityFilter.AddSample(*velocity);
    if (FollowPoint::HasDeadZone(*config)) {
        UpdateFollowPoint();
        lastTargetPos = Target->Position();
    } else {
        // The spring resumes from the point it reached in the previous step, saved below.
        follow.targetPos = lastTargetPos;
        follow.SpringToward(Target->Position(), *config);
        lastTargetPos = follow.targetPos;
    }
}

// The setting is in degrees and positive means looking down: 15 gives about -0.26 radians.
float GameVehicleCamMode::RestingElevation() const { return -Radians(config->GetFloat("DefaultYRotation")); }

}  // namespace Veltrane::inline AllCompo
