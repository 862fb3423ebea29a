/*
 * Turns, zooms and pans the camera around a pivot from the input slots read in `PostUpdate`.
 * Camera position and `targetDistance` have to agree: rotation places the camera by the distance,
 * while zoom and glide measure it again after they move. As long as `interpolateTime` is 0 or
 * more, a glide owns the camera and input waits. `panValid` marks a running pan, which blocks
 * rotation.
 */
#include "game/camerakit/modes/orbit.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/camerakit/config/presets.h"
#include "game/camerakit/math/camera_math.h"

namespace Veltrane::inline Hero::inline GameMode2 {
namespace {
// The test for a glide is `>= 0`, so having none takes a negative time; 0 would still give one
// frame of it.
constexpr float kShortGlide = 0.1f, kNoGlide = -0.1f;
}

void GameOrbitCamMode2::Init() { InitWith<GameOrbitSetup>(); }

void GameOrbitCamMode2::CentreOnTarget(float glideSeconds, Vec2 turn) {
    cameraTarget = newTarget = Target->Position();
    interpolateTime = glideSeconds;
    Eye().FacePoint(cameraTarget);
    targetDistance = DistanceToPivot();
    // `RotateCamera` does nothing while a pan is marked, so the mark goes first. The distance must
    // be measured by then too, as the turn places the camera by it.
    panValid = false;
    RotateCamera(turn);
    lastPanPosition = {};
}

void GameOrbitCamMode2::OnActivate() {
    if (Target) return CentreOnTarget(kNoGlide, {1, 1});
    cameraTarget = newTarget = PointSeen({Eye().Position(), Eye().Forward()});
    targetDistance = DistanceToPivot();
    // A turn of zero still brings the pitch within its limits.
    RotateCamera({});
    lastPanPosition = {};
}

void GameOrbitCamMode2::SetCameraTarget(Ref<SceneObject> target) {
    Target = target;
    // On a first switch the target comes before `Init` has fetched the configuration, which the
    // turn needs. Pivot and goal are set equal, so the short glide only holds input back.
    if (Target && config) CentreOnTarget(kShortGlide, {});
}

void GameOrbitCamMode2::RotateCamera(Vec2 delta) {
    if (config->GetBool("DisableRotation") || panValid) return;
    Eye().TurnAbout(cameraTarget, Eye().Right(), -delta.y * config->GetFloat("RotationSpeedY"));
    LimitElevation();
    Eye().TurnAbout(cameraTarget, kUp, delta.x * config->GetFloat("RotationSpeedX"));
    PlaceCamera();
}

// A limit that is set to the end of its range is no limit.
void GameOrbitCamMode2::LimitElevation() {
    const float max = config->GetFloat("RotationYMax"), min = config->GetFloat("RotationYMin");
    const auto [heading, elevation] = GameMathCore::ToSpherical(Eye().Forward());
    const float pitch = -Degrees(elevation);
    const bool tooHigh = min > config->GetFloatMin("RotationYMin") && pitch < min;
    const bool tooLow = max < config->GetFloatMax("RotationYMax") && pitch > max;
    if (!tooHigh && !tooLow) return;
    Eye().Face(GameMathCore::ToCartesian(heading, -Radians(tooHigh ? min : max)));
    PlaceCamera();
}

void GameOrbitCamMode2::ZoomCamera(float amount) {
    const float step = amount * config->GetFloat("ZoomSpeed");
    if (config->GetBool("DisableZoom") || !IsNonZero(step)) return;
    ZoomBy(step);
    targetDistance = DistanceToPivot();
}

void GameOrbitCamMode2::PanCamera(Vec2 pointer) {
    constexpr float kPerPixel = 0.01f;
    if (config->GetBool("DisablePan")) return;
    const Vec2 stroke = (pointer - std::exchange(lastPanPosition, pointer)) *
                        (config->GetFloat("PanSpeed") * kPerPixel * GetZoomFactor());
    if (std::exchange(panValid, true)) PanCameraDelta(Eye().DirectionToWorld({-stroke.x, -stroke.y, 0}));
}

void GameOrbitCamMode2::PanCameraWithMove(Vec2 move) {
    constexpr float kPerFrame = 0.1f;
    if (!IsNonZero(move) || config->GetBool("DisablePan")) return;
    PanCameraDelta(Eye().DirectionToWorld({move.x, move.y, 0}) *
                   (config->GetFloat("PanSpeed") * kPerFrame * GetZoomFactor()));
}

void GameOrbitCamMode2::PanCameraDelta(Vec3 delta) {
    Vec3 position = Eye().Position() + delta;
    if (config->GetBool("DragLimits")) {
        constexpr const char* kLimits[] = {"DragLimitX", "DragLimitY", "DragLimitZ"};
        for (int axis = 0; axis < 3; ++axis) {
            const Vec2 limits = config->GetVector2(kLimits[axis]);
            position[axis] = Clamp(position[axis], limits.x, limits.y);
        }
    }
    // The pivot moves by what the limits left of the step, so the camera's offset from it stays.
    // With an upper limit of 10 on x and the camera at 9, a step of 3 moves both by 1.
    cameraTarget += position - Eye().Position();
    Eye().SetPosition(position);
}

void GameOrbitCamMode2::ResetCamera(Vec2 screenPoint) {
    newTarget = PointSeen(ViewCamera->ScreenRay(screenPoint));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void GameOrbitCamMode2::InterpolateTarget() {
    constexpr float kGlideRate = 10;
    interpolateTime -= Clock::Delta();
    // The glide ends by time, not on arrival: at 0.02 seconds a frame it covers a fifth of the
    // remaining way each time, and it stops where it is when the time runs out.
    cameraTarget = Lerp(cameraTarget, newTarget, Clock::Delta() * kGlideRate);
    PlaceCamera();
    targetDistance = DistanceToPivot();
}

void GameOrbitCamMode2::PostUpdate() {
    if (disableInput) return;
    if (interpolateTime >= 0) return InterpolateTarget();
    if (!InputManager) return;
    UpdateFOV();
    if (const auto pan = Slot<Vec2>(GameInputTypeCore::Pan)) {
        PanCamera(*pan);
    } else {
        PanCameraWithMove(Slot<Vec2>(GameInputTypeCore::Move).value_or(Vec2{}));
        // Ends the gesture, so that the next pan starts by noting the pointer, and lets the
        // rotation below work in this same frame.
        panValid = false;
    }
    if (const auto zoom = Slot<float>(GameInputTypeCore::Zoom)) ZoomCamera(*zoom);
    if (const auto turn = Slot<Vec2>(GameInputTypeCore::Rotate)) RotateCamera(*turn);
    if (IsHeld(GameInputTypeCore::Reset)) ResetCamera(Input::MousePosition());
}

}  // namespace Veltrane::inline Hero::inline GameMode2
