/*
 * Follows a hero from behind, with a physics part and a frame part. FixedStepUpdate samples the
 * hero's position, eases the camera's distance around obstacles and moves the follow point.
 * PostUpdate then turns the view by input, lets heading and elevation drift while the hero moves,
 * and places the camera. The two parts meet in follow.targetPos and currCollisionTargetDist.
 * Timers since the last turn and since activation decide how far the automatic turns may override
 * the player.
 */
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/helpers/debug_shapes.h"
#include "game/camerakit/math/camera_math.h"
#include "game/camerakit/modes/follow_modes.h"
#include "game/hero/powers/target_manager.h"

namespace Veltrane::inline Hero::inline GameMode2 {

void FollowCamMode::StartFollowing() {
    if (LerpFromLastPos) follow.targetPos = Target->Position();
    lastTargetPos = Target->Position();
    if (dbgRing) follow.MakeRing(true);
    follow.targetFilter.Reset(Target->Position());
    *GameDebugDraw::Enabled = true;
    resetTimeout = 0;
}

void FollowCamMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    activateTimeout = kSettlingSeconds;
}

// rotationInputTimeout is the time since the player last turned the view. The automatic turns
// scale with it, so they come back over one second: 0.3 seconds after the last input they have 30
// percent of their strength.
void FollowCamMode::RotateCamera(Vec2 input) {
    rotationInput = IsNonZero(input);
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Clock::Delta();
    TurnBy(input, 1);
    LimitPitch();
}

Vec3 FollowCamMode::GetOffsetPos() const {
    return config->IsVector3("TargetOffset") ? InViewFrame(config->GetVector3("TargetOffset")) : Vec3{};
}

// Slides the pivot toward the head as obstacles push the camera in. At 1 it is the follow point
// with its offset; at 0.25 it lies three quarters of the way to the head.
void FollowCamMode::UpdateDistance() {
    cameraTarget = Lerp(follow.targetPos + GetOffsetPos(), GetTargetHeadPos(), 1 - currCollisionTargetDist);
}

void FollowCamMode::UpdateCollision(float wantedDistance) {
    const auto [factor, allowed] = collision->ProcessCollision(follow.targetPos + GetOffsetPos(), GetTargetHeadPos(),
                                                               Eye().Forward(), wantedDistance);
    // The stricter limit wins: with a factor of 0.5 and 1 allowed out of a wanted 4, the result is
    // 0.25. The wanted distance must not be 0.
    const float collisionTargetDist = std::min(factor, allowed / wantedDistance);
    EaseDistanceTo(allowed);
    // Moving back out and being pushed in each have their own smoothing time.
    const float seconds = currCollisionTargetDist <= collisionTargetDist ? collision->GetReturnTargetSpeed()
                                                                         : collision->GetTargetClipSpeed();
    currCollisionTargetDist =
        Damp(currCollisionTargetDist, collisionTargetDist, collisionTargetVelocity, seconds, Clock::Delta());
}

void FollowCamMode::UpdateFollowPoint() {
    if (!FollowPoint::HasDeadZone(*config)) return follow.SpringToward(follow.targetFilter.GetValue(), *config);
    follow.UpdateRing(*config, Eye(), dbgRing);
    follow.FollowDeadZone(*config, Eye());
}

// Input within the last 0.1 seconds holds the countdown at its full length. With a delay of 2 it
// therefore drops below 0 about 2.1 seconds after the last turn.
void FollowCamMode::CountDownToReset(float delay) {
    constexpr float kRecentInputSeconds = 0.1f;
    resetTimeout = rotationInputTimeout < kRecentInputSeconds ? delay : resetTimeout - Clock::Delta();
}

void FollowCamMode::Look(Vec3 direction) const {
    Eye().Face(direction);
    PlaceCamera();
}

void GameThirdPersonCamMode2::InitConfig() { InitWith<GameThirdPersonSetup>(); }

void GameThirdPersonCamMode2::Init() {
    InitConfig();
    StartFollowing();
    targetVelocity = 0;
}

void GameThirdPersonCamMode2::OnActivate() {
    FollowCamMode::OnActivate();
    targetVelocity = 0;
}

// A rigid follow point takes the filtered position in each frame, in place of what the physics
// step's spring gave it.
void GameThirdPersonCamMode2::GameUpdate() {
    FollowCamMode::GameUpdate();
    if (FollowPoint::IsRigid(*config)) follow.targetPos = follow.targetFilter.GetValue();
    UpdateTargetDummy();
}

// The sample goes in first, so that the follow point moves by the newest position. The collision
// still starts from the previous step's follow point.
void GameThirdPersonCamMode2::FixedStepUpdate() {
    follow.targetFilter.AddSample(Target->Position());
    UpdateCollision(config->GetFloat("Distance"));
    UpdateFollowPoint();
}

// The order matters: UpdateFollow measures the speed that UpdateYRotation needs, UpdateDistance
// sets the pivot before UpdateDir places the camera, and the aiming turn comes on top of the
// finished view.
void GameThirdPersonCamMode2::PostUpdate() {
    if (disableInput || !InputManager) return;
    if (IsHeld(GameInputTypeCore::Reset)) activateTimeout = kBriefSettling;
    UpdateFOV();
    if (const auto turn = Slot<Vec2>(GameInputTypeCore::Rotate)) {
        RotateCamera(*turn);
        hasRotated |= rotationInput;
    }
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

// The heading drifts toward the side that the hero moves to.
void GameThirdPersonCamMode2::UpdateFollow() {
    constexpr float kLongestStride = 5, kDrift = 0.2f;
    // Height does not count, and a jump to a distant place counts as 5 at most.
    const float stride = std::min((follow.targetPos - lastTargetPos).Flat().Length(), kLongestStride);
    targetVelocity = Clock::Delta() > kTiny ? stride / Clock::Delta() : 0;
    if (const auto move = Slot<Vec2>(GameInputTypeCore::Move)) {
        const float sideways = move->Normalized().x;
        // Speed times frame time is the stride again, so the drift depends on the way covered and
        // not on the frame rate: a stride of 0.1 straight sideways, with a FollowCoef of 1, turns
        // the heading by 0.02 radians.
        rotX += Saturate(rotationInputTimeout) * targetVelocity * config->GetFloat("FollowCoef") * sideways *
                Clock::Delta() * kDrift;
    }
}

void GameThirdPersonCamMode2::UpdateYRotation() {
    constexpr float kStandingSpeed = 0.1f;
    if (rotationInput || targetVelocity <= kStandingSpeed) return;
    // At a speed of 5, an AutoYRotation of 0.5 and a frame of 0.02 seconds, 5 percent of the
    // remaining way is covered.
    const float share =
        Saturate(rotationInputTimeout) * Saturate(targetVelocity * config->GetFloat("AutoYRotation") * Clock::Delta());
    SetPitch(Lerp(Pitch(), config->GetFloat("DefaultYRotation"), share));
}

void GameThirdPersonCamMode2::UpdateDir() {
    activateTimeout -= Clock::Delta();
    if (activateTimeout > 0) {
        SetPitch(config->GetFloat("DefaultYRotation"));
        rotX = TargetHeading();
    }
    Vec3 dir = ViewDirection();
    UpdateAutoReset(dir);
    Look(dir);
    // Kept for the next frame's UpdateFollow, so it may change only after this frame's stride has
    // been measured.
    lastTargetPos = follow.targetPos;
}

void GameThirdPersonCamMode2::UpdateAutoReset(Vec3& dir) {
    constexpr float kArrivedRadians = 0.1f, kSwingRate = 10;
    if (!AutoReset) return;
    CountDownToReset(AutoResetTimeout);
    if (resetTimeout >= 0 || !hasRotated) return;
    const float heading = TargetHeading(), elevation = -Radians(config->GetFloat("DefaultYRotation"));
    // Within 0.1 radians on both angles the view counts as back in place, and nothing more is done
    // until the player turns it again.
    if (std::abs(heading - rotX) < kArrivedRadians && std::abs(elevation - rotY) < kArrivedRadians) hasRotated = false;
    const Quat swing = Quat::Between(dir, GameMathCore::ToCartesian(heading, elevation));
    dir = Slerp(Quat{}, swing, Clock::Delta() * AutoResetSpeed * kSwingRate) * dir;
}

// One short turn for each press of the aim button.
void GameThirdPersonCamMode2::UpdateAutoAim() {
    const Ref<TargetManager> aiming = TargetManager::Instance();
    if (!aiming || !aiming->UseAutoAim) return;
    const Ref<SceneObject> victim = aiming->AutoAimTarget;
    if (victim && !victim->ActiveSelf()) return;

    const bool aimsAtVictim = victim && IsHeld(GameInputTypeCore::Aim);
    // Once the turn has lasted AutoAimDuration, the flag blocks another one until the button is
    // released or the victim is gone. Only then does the time start again from 0.
    if (currentAutoAimPerformed && !aimsAtVictim) {
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    } else if (!currentAutoAimPerformed && aimsAtVictim) {
        const Vec3 toVictim = victim->Position() + AutoAimOffset() - Eye().Position();
        Eye().Face(Lerp(Eye().Forward(), toVictim, AutoAimSensitivity * Clock::Delta()));
        currentAutoAimDuration += Clock::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

void GameThirdPersonCamMode2BIG::InitConfig() { InitWith<GameThirdPersonSetupBIG>(); }

// Relies on UpdateAutoAim having checked that there is a TargetManager.
Vec3 GameThirdPersonCamMode2BIG::AutoAimOffset() const { return TargetManager::Instance()->TargetLocalOffset(); }

}  // namespace Veltrane::inline Hero::inline GameMode2
