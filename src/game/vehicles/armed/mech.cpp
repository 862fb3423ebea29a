/*
 * Drives walking mechs through their animations. In each physics step MechController picks the
 * footstep or idle sound, reads the pilot's input and hands it to GameMechAnimManager, which turns
 * it into animator parameters and turn triggers. Init makes the mech stand up; DeInit makes it sit
 * down, after which the animator is switched off. The bigfoot variant adds turn sounds that hold
 * back the step loop through a shared timer, and the spider variant tilts its body to the ground
 * and swings its rotated part with the camera.
 */
#include "game/vehicles/armed/mech.h"

#include "engine/anim/anim_player.h"
#include "engine/audio/audio.h"
#include "engine/audio/speaker.h"
#include "engine/render/camera.h"
#include "game/core/audio/point_audio.h"
#include "game/hero/camera/cam_manager.h"
#include "game/hero/input/game_input_control.h"
#include "game/vehicles/armed/control_panels.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

void GameMechAnimManager::OnCreate() {
    animator = Object().GetBelow<AnimPlayer>();
    drivableMech = Get<GameDrivableMech>();
}

void GameMechAnimManager::CheckGround() {
    constexpr float kLift = 0.1f, kReach = 0.5f;
    // The ray starts 0.1 above the origin and is 0.5 long, so it looks 0.4 below the origin and
    // still meets ground that lies level with it.
    std::vector<CastHit> hits = Physics::CastRayAll(Object().Position() + kUp * kLift, -kUp, kReach, groundLayerMask);
    std::ranges::sort(hits, GameRayHitComparerCore{});
    if (std::ranges::any_of(hits, [](const CastHit& hit) { return !hit.collider->IsTrigger(); })) OnGround = true;
}

void GameMechAnimManager::Move(const GameMechInputs& inputs) {
    constexpr float kStanding = 0.1f;
    animator->Set("Forward", inputs.move.y);
    animator->Set("Turn", inputs.move.x);
    if (isSpider) return;
    TriggerTurns(inputs);
    const bool stands = std::abs(inputs.move.x) < kStanding && inputs.move.y < kStanding;
    const Ref<GameMechGunManager> guns = drivableMech->GunController();
    const Vec3 view = CamManager::Instance()->SceneCamera->Object().Forward();
    animator->Set("MakeShoot", stands && inputs.fire && guns && guns->DirectionPermittedForShooting(view));
}

void GameMechAnimManager::TriggerTurns(const GameMechInputs& inputs) {
    constexpr float kPulledBack = -0.9f;
    const char* turn = inputs.right90                 ? "Right90"
                       : inputs.left90                ? "Left90"
                       : inputs.move.y <= kPulledBack ? "Turn180"
                                                      : nullptr;
    // A stick held at -0.95 fires Turn180 once and clears the flag; the flag returns only when
    // both buttons are up and the stick has come back, to -0.5 for instance.
    if (turn && buttonsAvailableForUse) {
        animator->Fire(turn);
        buttonsAvailableForUse = false;
    } else if (!inputs.right90 && !inputs.left90 && inputs.move.y >= kPulledBack) {
        buttonsAvailableForUse = true;
    }
}

void GameMechAnimManager::StandUp() {
    // Down may still have DisableAnimator pending; a driver who gets in again within 2.8 seconds
    // would otherwise lose the animator while driving.
    CancelCalls();
    ResetMechPosition();
    animator->SetEnabled(true);
    animator->Fire("Up");
}

void GameMechAnimManager::Down() {
    constexpr float kSittingSeconds = 2.8f;
    animator->Fire("Down");
    CallAfter(kSittingSeconds, {this, &GameMechAnimManager::DisableAnimator});
}

void GameMechAnimManager::DisableAnimator() { animator->SetEnabled(false); }

void GameMechAnimManager::ResetMechPosition() const { Object().SetRotation({}); }

}  // namespace Veltrane

namespace VeltraneGames::Mech {

void MechController::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    GameHeroVehicleManager::Init(vehicle);
    drivableMech = vehicle.As<GameDrivableMech>();
    animationController = Object().GetAbove<GameMechAnimManager>();
    animationController->SetEnabled(true);
    animationController->StandUp();
    EffectForEnableOrDisable(true);
}

void MechController::SetCameraFollowTarget(Ref<GameHeroDrivableVehicle> vehicle) {
    const Ref<SceneObject> mount = vehicle.As<GameDrivableMech>()->fixCameraTarget;
    if (!mount) return GameHeroVehicleManager::SetCameraFollowTarget(vehicle);
    CamManager& camera = *CamManager::Instance();
    camera.SetCameraTarget(mount);
    camera.SetMode(CameraModeType, true);
    camera.SetCameraConfigMode(ConfigName);
}

void MechController::DeInit(Action callbackAfterDeInit) {
    MainRigidbody->ResetInertia();
    // Zero movement goes through to the animator before the mech sits down, since its parameters
    // would otherwise keep the values of the last step.
    inputs.move = {};
    animationController->Move(inputs);
    animationController->Down();
    EffectForEnableOrDisable(false);
    GameHeroVehicleManager::DeInit(std::move(callbackAfterDeInit));
}

void MechController::EffectForEnableOrDisable(bool enable) const {
    GamePointAudioControl::Instance()->PlayCustomClipAtPoint(Object().Position(), enable ? StadUp : SitDown);
}

float MechController::NormalizeValue(float value, float minNewRange, float maxNewRange, float minOldRange,
                                     float maxOldRange) {
    // Linear and not clamped: from 0..10 to 0..1, a value of 5 gives 0.5 and 20 gives 2. The old
    // bounds must differ, as their difference is the divisor.
    return (maxNewRange - minNewRange) * (value - minOldRange) / (maxOldRange - minOldRange) + minNewRange;
}

void MechController::OnPhysicsStep() {
    if (IsInitialized && drivableMech->DeepInWater)
        CharacterInteractionController::Instance()->GetOutFromVehicle(false);
    // Tested again because putting the driver out in deep water may already have ended the drive.
    // Footsteps then runs ahead of Inputs, so the sounds follow the input of the step before.
    if (!IsInitialized) return;
    Footsteps();
    Inputs();
}

void MechController::Inputs() {
    inputs = {.move = HasDriver() ? GameInputControl::Instance()->GetInput(GameInputTypeCore::Move, Vec2{}) : Vec2{},
              .right90 = Button(VehicleInput::kTurnRight),
              .left90 = Button(VehicleInput::kTurnLeft),
              .fire = Button(LaserShootStateName)};
    animationController->Move(inputs);
}

void MechController::Footsteps() {
    constexpr float kIdleInput = 0.2f, kFullPitchAt = 1.2f;
    // While a special clip has time left the loops wait, because KeepPlaying would swap the sound
    // on the same speaker.
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Clock::Delta();
        return;
    }
    const float turn = std::abs(inputs.move.x), walk = std::abs(inputs.move.y), effort = inputs.move.Length();
    if (turn <= kIdleInput && walk <= kIdleInput) {
        if (animationController->IsLive()) KeepPlaying(IdleClip, IdlePitch);
        return;
    }
    const bool turnsOnTheSpot = walk <= 0.45f && turn >= 0.75f;
    // Keeps the pitch of a diagonal stick close to that of a straight one. With the default
    // pitches, input (0, 1) gives 0.4 + 1 * 0.8 / 1.2 = 1.07, and (1, 1), whose length is 1.41,
    // gives 1.06 thanks to the factor 0.7.
    const float factor = turnsOnTheSpot ? 1.2f : effort >= 1.25f ? 0.7f : 1;
    KeepPlaying(FootStepsClip, minMovePitch + effort * factor * (maxMovePitch - minMovePitch) / kFullPitchAt);
}

/// A clip that is not playing starts after as many seconds as its pitch.
void MechController::KeepPlaying(const SoundPtr& clip, float pitch) const {
    EngineAudioSource->sound = clip;
    EngineAudioSource->pitch = pitch;
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->PlayAt(Audio::Now() + pitch);
}

void MechBigfootController::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    MechController::Init(vehicle);
    GameMechManagerPopup::Instance()->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    // Special sounds come before the base call: they set the timer it tests, so the step loop
    // gives way at once. If both conditions hold, the side turn wins, as PlaySpecial refuses a
    // clip while the timer runs.
    if (inputs.right90 || inputs.left90) PlaySpecial(toSideRotation);
    if (inputs.move.y <= turnBackInputValue) PlaySpecial(toBackRotation);
    MechController::Footsteps();
}

void MechBigfootController::PlaySpecial(const SoundPtr& clip) {
    if (timerForSpecialSound > 0) return;
    EngineAudioSource->sound = clip;
    EngineAudioSource->pitch = 1;
    EngineAudioSource->Play();
    timerForSpecialSound = clip->Length();
}

void MechSpiderController::Init(Ref<GameHeroDrivableVehicle> vehicle) {
    MechController::Init(vehicle);
    cameraTransform = CamManager::Instance()->SceneCamera->Object();
    // Gives OnFrame a target to ease towards before the first physics step has cast its ray.
    targetRotation = vehicle->Object().Rotation();
}

void MechSpiderController::OnPhysicsStep() {
    MechController::OnPhysicsStep();
    if (!IsInitialized) return;
    const SceneObject& body = MainRigidbody->Object();
    const auto ground = Physics::CastRay(body.Position(), -body.Up(), RayDistance, GroundMask);
    // On a slope whose normal leans 30 degrees from the body's up axis, the target is the present
    // rotation tipped by those 30 degrees. With no ground within RayDistance it falls back to the
    // default rotation.
    targetRotation = ground ? Quat::Between(body.Up(), ground->normal) * body.Rotation() : Quat{};
}

void MechSpiderController::OnFrame() {
    constexpr float kHugRate = 5;
    if (!IsInitialized) return;
    SceneObject& body = MainRigidbody->Object();
    body.SetRotation(Lerp(body.Rotation(), targetRotation, Clock::Delta() * kHugRate));
    // The offset is negative, so the point lies 100 units behind the camera: the part's +z faces
    // back to it, and its -z, the front, looks where the camera looks.
    drivableMech->rotatedPart->FacePoint(cameraTransform->Position() + cameraTransform->Forward() * CameraOffset);
}

}  // namespace VeltraneGames::Mech
