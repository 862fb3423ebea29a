/*
 * Holds what the camera modes share: the pivot `cameraTarget`, the distance behind it, and the
 * settings and input that change them. `Init` takes camera, input and collision from their shared
 * instances, and a mode's own `Init` adds the configuration, which `UpdateFOV` and the angle
 * methods need. Changes to `targetDistance`, `rotX` and `rotY` are only numbers until a mode turns
 * the camera and calls `PlaceCamera`.
 */
#include "game/camerakit/modes/mode.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "game/camerakit/collision/cam_collision.h"
#include "game/camerakit/math/camera_math.h"
#include "game/hero/camera/cam_manager.h"

namespace Veltrane::inline Hero::inline GameMode2 {

void GameCamModeCore2::Init() {
    ViewCamera = CamManager::Instance()->SceneCamera;
    InputManager = GameInputControl::Instance();
    // A target set before `Init` wins over the manager's.
    if (!Target) Target = CamManager::Instance()->CameraTarget;
    if (Target) {
        cameraTarget = Target->Position();
        targetDistance = DistanceToPivot();
    }
    collision = GameCamCollision::Instance();
}

void GameCamModeCore2::SetCameraConfigMode(std::string_view modeName) {
    if (config) config->SetCameraMode(modeName);
}

void GameCamModeCore2::GameUpdate() {
    if (Input::Pressed(Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (!config) return;
    config->EnableLiveGUI(EnableLiveGUI);
    config->TickTransition();
    // A set with this setting overrules the key in the same frame; a set without it leaves the key
    // in charge.
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

void GameCamModeCore2::EnableCollision(bool status) {
    if (collision) collision->Enable(status);
}

bool GameCamModeCore2::IsOrthoCamera() const { return ViewCamera->orthographic; }

void GameCamModeCore2::EnableOrthoCamera(bool status) {
    // The configuration may ask for the same state in each frame, so a repeat must end here, or
    // the size would be derived anew and undo the zoom. A distance of 10 becomes a size of 5; if
    // zooming brings that to 3, the way back puts the camera 6 behind the pivot.
    if (std::exchange(ViewCamera->orthographic, status) == status) return;
    if (status)
        ViewCamera->orthographicSize = DistanceToPivot() / 2;
    else
        Eye().SetPosition(cameraTarget - Eye().Forward() * (2 * ViewCamera->orthographicSize));
}

Vec3 GameCamModeCore2::GetTargetHeadPos() const {
    constexpr float kCrouchingHead = 1.2f, kHeadWithoutCollision = 1.6f;
    const float standing = collision ? collision->GetHeadOffset() : kHeadWithoutCollision;
    return (Target ? Target->Position() : cameraTarget) +
           kUp * (IsHeld(GameInputTypeCore::Crouch) ? kCrouchingHead : standing);
}

float GameCamModeCore2::GetZoomFactor() const {
    const float distance = IsOrthoCamera() ? ViewCamera->orthographicSize : DistanceToPivot();
    // Both branches give 1 at a distance of 1, so there is no jump. Beyond it, a distance of 10
    // gives about 3 and one of 100 about 18. Below 1 the logarithm would bring the divisor to 0,
    // at about 0.37.
    return distance > 1 ? distance / (std::log(distance) + 1) : distance;
}

void GameCamModeCore2::CreateTargetDummy() {
    targetDummy = Object().AddChild("TargetDummy");
    targetDummy->Add<MeshView>(Primitives::Sphere(), Material::OfKind("Diffuse", Colors::kMagenta));
    targetDummy->SetPosition(cameraTarget);
    targetDummy->SetActive(ShowTargetDummy);
}

void GameCamModeCore2::UpdateTargetDummy() {
    constexpr float kFullSizeDistance = 70;
    if (!targetDummy) return;
    targetDummy->SetActive(ShowTargetDummy);
    targetDummy->SetLocalScale(kOne *
                               Saturate(Distance(Eye().Position(), targetDummy->Position()) / kFullSizeDistance));
    targetDummy->SetPosition(cameraTarget);
}

void GameCamModeCore2::DebugDraw() const {
    DebugDraw::Line(Eye().Position(), cameraTarget, Colors::kRed, 1);
    DebugDraw::Line(cameraTarget, cameraTarget + Eye().Up(), Colors::kGreen, 1);
    DebugDraw::Line(cameraTarget, cameraTarget + Eye().Right(), Colors::kYellow, 1);
}

SceneObject& GameCamModeCore2::Eye() const { return ViewCamera->Object(); }

void GameCamModeCore2::UpdateFOV() const { ViewCamera->fieldOfView = config->GetFloat("FOV"); }

Vec3 GameCamModeCore2::InViewFrame(Vec3 offset) const {
    return GameMathCore::VectorXZ(Eye().Forward()) * offset.z + GameMathCore::VectorXZ(Eye().Right()) * offset.x +
           kUp * offset.y;
}

void GameCamModeCore2::ZoomBy(float step) const {
    constexpr float kSmallest = 0.01f;
    if (IsOrthoCamera()) {
        ViewCamera->orthographicSize = std::max(ViewCamera->orthographicSize - step * GetZoomFactor(), kSmallest);
        return;
    }
    // The lower bound on the factor lets a camera that sits on the pivot still back out, as the
    // factor itself is 0 there.
    const Vec3 closer = Eye().Position() + Eye().Forward() * (step * std::max(GetZoomFactor(), kSmallest));
    // A step that would pass the pivot is dropped whole, not shortened: from a distance of 1, a
    // step of 2 leaves the camera where it is.
    if (Dot(closer - cameraTarget, Eye().Forward()) <= 0) Eye().SetPosition(closer);
}

Vec3 GameCamModeCore2::PointSeen(const Ray& ray) {
    constexpr float kSkyDistance = 100;
    const std::optional<CastHit> hit = Physics::CastRay(ray);
    return hit ? hit->point : ray.At(kSkyDistance);
}

void GameCamModeCore2::EaseDistanceTo(float allowed) {
    // Moving out and closing in have speeds of their own. `collision` is read without a check, so
    // the caller must have one.
    const float share = allowed >= targetDistance ? collision->GetReturnSpeed() : collision->GetClipSpeed();
    targetDistance = GameInterpolation::Lerp(targetDistance, allowed, share);
}

void AngledCamMode::SetAngles(Vec3 direction) {
    const GameMathCore::Spherical angles = GameMathCore::ToSpherical(direction);
    rotX = angles.heading;
    rotY = angles.elevation;
}

Vec3 AngledCamMode::ViewDirection() const { return GameMathCore::ToCartesian(rotX, rotY); }

void AngledCamMode::TurnBy(Vec2 input, float scale) {
    // Starting from the camera's real direction keeps a turn that something else gave it since the
    // last call.
    SetAngles(Eye().Forward());
    rotY += config->GetFloat("RotationSpeedY") * input.y * scale;
    rotX += config->GetFloat("RotationSpeedX") * input.x * scale;
}

void AngledCamMode::LimitPitch() {
    const float lowest = config->GetFloat("RotationYMin"), highest = config->GetFloat("RotationYMax");
    if (Pitch() < lowest || Pitch() > highest) SetPitch(Clamp(Pitch(), lowest, highest));
}

}  // namespace Veltrane::inline Hero::inline GameMode2
