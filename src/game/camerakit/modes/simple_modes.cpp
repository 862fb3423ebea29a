/*
 * Drives the plainer camera views: through the target's eyes, turning toward a point, circling a
 * body, flying freely, standing still, and gliding to a spot beside the target. The views that
 * turn by angle change the stored heading and elevation first, and then face the eye along the
 * direction these give. Init has to run before the per-frame methods, because those that use a
 * configuration read it unchecked.
 */
#include "game/camerakit/modes/simple_modes.h"

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/scene/frame_time.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/helpers/platform.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero::inline GameMode2 {

Vec3 GameFPSCamMode2::GetEyePos() const {
    return Target->Position() + (config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vec3{});
}

void GameFPSCamMode2::ShowTarget(bool show) const { GameDebug::SetVisible(Target, show, true); }

void GameFPSCamMode2::Init() {
    GameCamModeCore2::Init();
    config = Get<GameFPSSetup>();
    cameraTarget = Target->Position();
    Eye().SetPosition(GetEyePos());
    if (config->IsFloat("RotationSpeedY")) RotateCamera({});
}

void GameFPSCamMode2::LookWithTarget() {
    cameraTarget = Target->Position();
    Eye().SetPosition(GetEyePos());
    Eye().Face(Target->Forward());
    RotateCamera({});
}

// For the next second UpdateDir looks along the target's forward, and the body stays visible.
// Clearing targetHide matters because OnDeactivate shows the body without touching the flag: left
// true, it would hide the change from UpdateTargetVisibility.
void GameFPSCamMode2::OnActivate() {
    if (!Target) return;
    LookWithTarget();
    targetHide = false;
    activateTimeout = 1;
}

// The old target must be shown before it is replaced, since ShowTarget acts on the current one.
// With the flag cleared, the new body gets hidden by a later UpdateTargetVisibility. A target may
// arrive before Init, when there is no configuration yet.
void GameFPSCamMode2::SetCameraTarget(Ref<SceneObject> target) {
    if (std::exchange(targetHide, false)) ShowTarget(true);
    Target = target;
    if (Target && config) LookWithTarget();
}

// The settling time runs down in UpdateDir, so while input is disabled the countdown stops too,
// and the eye is not moved.
void GameFPSCamMode2::PostUpdate() {
    if (disableInput || !InputManager) return;
    if (activateTimeout < 0) UpdateTargetVisibility();
    UpdateFOV();
    if (const auto turn = Slot<Vec2>(GameInputTypeCore::Rotate)) RotateCamera(*turn);
    UpdateDir();
}

void GameFPSCamMode2::RotateCamera(Vec2 input) {
    TurnBy(input, kRadiansPerStep);
    LimitPitch();
}

void GameFPSCamMode2::UpdateDir() {
    activateTimeout -= Clock::Delta();
    Eye().Face(activateTimeout > 0 ? Target->Forward() : ViewDirection());
    Eye().SetPosition(GetEyePos());
}

void GameFPSCamMode2::UpdateTargetVisibility() {
    const bool hide = config->GetBool("HideTarget");
    if (std::exchange(targetHide, hide) != hide) ShowTarget(!hide);
}

void GameLookAtCamMode2::Init() {
    InitWith<GameLookAtSetup>();
    targetTimeoutMax = 1;
    targetTimeout = -1;
}

void GameLookAtCamMode2::ApplyCurrentCamera() {
    cameraTarget = PointSeen({Eye().Position(), Eye().Forward()});
    targetDistance = DistanceToPivot();
}

// The eye itself does not move: `from` only decides the rotation to reach. A timeout of 0 or less
// still starts a look, which ends in the first frame that takes any time.
void GameLookAtCamMode2::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    oldRot = Eye().Rotation();
    newTarget = point;
    newRot = Quat::Facing(point - from);
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.f);
}

// Each step restarts the look from the present rotation, replacing one that is still running. It
// finishes only if frames use up the 0.1 seconds before the next step comes.
void GameLookAtCamMode2::FixedStepUpdate() {
    constexpr float kTrackingSeconds = 0.1f;
    LookAt(Target->Position() + kUp, kTrackingSeconds);
}

void GameLookAtCamMode2::PostUpdate() {
    UpdateFOV();
    UpdateLookAt();
}

void GameLookAtCamMode2::UpdateLookAt() {
    if (targetTimeout < 0) return;
    targetTimeout -= Clock::Delta();
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = Lerp(oldTarget, newTarget, 2 * Clock::Delta());
        Eye().FacePoint(cameraTarget);
    } else {
        // Runs from 0 to 1 over the look: with 0.075 of 0.1 seconds left it is 0.25. A look
        // without duration counts as complete, which avoids dividing by zero.
        const float progress = targetTimeoutMax < kTiny ? 1 : 1 - targetTimeout / targetTimeoutMax;
        const Quat wanted = Slerp(oldRot, newRot, GameInterpolation::LerpS(0.f, 1.f, progress));
        Eye().SetRotation(Slerp(Eye().Rotation(), wanted, Clock::Delta()));
    }
    // Raised last, so a listener may start the next look from here, and the following frame
    // carries it out.
    if (targetTimeout < 0) finishedCallback();
}

void GameDeadCamMode2::Init() { InitWith<GameDeadSetup>(); }

void GameDeadCamMode2::PostUpdate() {
    UpdateFOV();
    RotateCamera();
    if (config->GetBool("Collision")) UpdateCollision();
    UpdateDir();
}

// The angles are read back from the eye in each frame, so the circling goes on from wherever the
// camera points. A speed of 0.5 over 0.02 seconds adds 0.01 radians.
void GameDeadCamMode2::RotateCamera() {
    SetAngles(Eye().Forward());
    angle = config->GetFloat("RotationSpeed") * Clock::Delta();
    rotX += angle;
    SetPitch(config->GetFloat("Angle"));
}

void GameDeadCamMode2::UpdateCollision() {
    EaseDistanceTo(
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), Eye().Forward(), config->GetFloat("Distance"))
            .collisionDistance);
}

void GameDeadCamMode2::UpdateDir() {
    Eye().Face(ViewDirection());
    cameraTarget = Target->Position() + InViewFrame(config->GetVector3("TargetOffset"));
    PlaceCamera();
}

void GameDebugCamMode2::Init() { InitWith<GameDebugSetup>(); }

void GameDebugCamMode2::OnActivate() {
    if (!Target) return;
    cameraTarget = Target->Position();
    RotateCamera(0, 0);
}

void GameDebugCamMode2::PostUpdate() {
    UpdateFOV();
    if (GameCursorLockingCore::IsLocked()) RotateCamera(InputMap::Axis("Mouse X"), InputMap::Axis("Mouse Y"));
    MoveCamera();
    Eye().Face(ViewDirection());
}

void GameDebugCamMode2::MoveCamera() const {
    constexpr float kMetresPerSpeed = 10;
    const auto axis = [](Key positive, Key negative) {
        return static_cast<float>(Input::Held(positive) - Input::Held(negative));
    };
    // Opposite keys cancel out, and normalizing keeps diagonal flight from being faster than
    // straight flight. At a MoveSpeed of 2, a frame of 0.02 seconds moves the eye 0.4 along its
    // own axes.
    const Vec3 direction = Vec3{axis(Key::D, Key::A), 0, axis(Key::W, Key::S)}.Normalized();
    Eye().MoveLocal(direction * (config->GetFloat("MoveSpeed") * Clock::Delta() * kMetresPerSpeed));
}

void GameEmptyCamMode2::Init() { InitWith<GameEmptySetup>(); }

void GameStoreCamMode2::Init() {
    GameCamModeCore2::Init();
    PositionFinderInit();
}

void GameStoreCamMode2::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    PositionFinderInit();
}

// Needs a Target. The helper object is made once and reused. It joins the target's parent before
// it gets its local pose, which counts from there: a target at (3, 1, 4) with an Indent of -2 puts
// it at (-2, 1, 4). Facing the target comes last, as it depends on that place.
void GameStoreCamMode2::PositionFinderInit() {
    if (!positionFinder) positionFinder = SceneObject::Create("Position Finder");
    positionFinder->SetParent(Target->Parent());
    positionFinder->SetLocalPose({Target->LocalPosition().WithX(Indent), Target->LocalRotation()});
    positionFinder->FacePoint(Target->Position());
}

void GameStoreCamMode2::GameUpdate() {
    if (!positionFinder) return;
    // The share was tuned frame by frame: it covers as much of the way in a second at any frame rate.
    const float share = Clock::EaseShare(CameraSpeed, Clock::Delta());
    Eye().SetPose(Lerp(Eye().Position(), positionFinder->Position(), share),
                  Slerp(Eye().Rotation(), positionFinder->Rotation(), share));
}

}  // namespace Veltrane::inline Hero::inline GameMode2
