/*
 * Holds the current kit mode and the camera target, and passes camera types on to CameraManager.
 * The two SetMode overloads work apart: one picks a rig by type, the other swaps mode objects and
 * records the old view for a transition. OnCreate has to register the modes before it starts one.
 * CameraTransform is the moving view that can carry such a transition toward the camera's pose.
 */
#include "game/hero/camera/cam_manager.h"

#include "engine/render/camera.h"
#include "game/camerakit/math/camera_math.h"
#include "game/camerakit/modes/mode.h"
#include "game/hero/camera/camera_manager.h"
#include "game/hero/input/game_input_control.h"

namespace Veltrane {
namespace {

/// Views that differ by less than this have met.
constexpr float kMet = 0.001f;
constexpr float kFieldOfViewSmoothSeconds = 0.05f;

RunStatic<Ref<SceneObject>> cameraRoot;

}  // namespace

SceneObject& GameCamInstance::GetCameraRoot() {
    Ref<SceneObject>& root = *cameraRoot;
    // Tries the remembered root, then one in the scene by name, then makes one, so that later
    // calls share it.
    if (!root) root = Scenes::Find(RootName);
    if (!root) root = SceneObject::Create(std::string(RootName));
    return *root;
}

CamManager::CameraTransform CamManager::CameraTransform::Of(const Camera& camera) {
    CameraTransform view;
    view.pos = camera.Object().Position();
    view.rot = camera.Object().Rotation();
    view.fov = camera.fieldOfView;
    return view;
}

bool CamManager::CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    // The goal is the camera's own pose, which the end of this method overwrites. The caller has
    // to put the camera at its goal again before each call, or the view would chase its own last
    // result.
    const CameraTransform goal = Of(camera);
    // The smoothing time shrinks as the transition ages: with a speed of 0.5 and a timeMax of 1,
    // it is 0.25 after half a second and 0 after a full one.
    const float smoothSeconds = speedRatio * speed, delta = Clock::Delta();
    pos = Damp(pos, goal.pos, posVel, smoothSeconds, delta);

    Vec3 angles = rot.Angles();
    for (int axis = 0; axis < 3; ++axis) {
        // The goal is expressed as the present angle plus a turn, so from 350 a turn of 20 aims at
        // 370 and the damping does not run back through the whole circle.
        const float toward = angles[axis] + TurnBetween(angles[axis], goal.rot.Angles()[axis]);
        angles[axis] = Damp(angles[axis], toward, rotVel[axis], smoothSeconds, delta);
    }
    // Angles that are not finite are dropped, and the view keeps its last rotation.
    if (angles.IsFinite()) rot = Quat::FromAngles(angles);
    rot = GameMathCore::CorrectRotationUp(rot);
    fov = Damp(fov, goal.fov, fovVel, kFieldOfViewSmoothSeconds, delta);

    // The position is compared by squared length, so 0.001 here stands for a distance of about
    // 0.03.
    const bool apart = (pos - goal.pos).LengthSquared() >= kMet || AngleBetween(rot, goal.rot) >= kMet ||
                       std::abs(fov - goal.fov) >= kMet;
    timeout += delta;
    speedRatio = 1 - Saturate(timeout / timeMax);
    camera.Object().SetPose(pos, rot);
    camera.fieldOfView = fov;
    return apart;
}

void CamManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget");
    }
    if (!Register()) return;
    if (!SceneCamera) SceneCamera = Get<Camera>();
    if (!SceneCamera) SceneCamera = Camera::Main();

    // Modes are looked for among the siblings. The loop runs over a copy of the child list, as
    // RegisterMode switches objects off meanwhile.
    if (const Ref<SceneObject> parent = Object().Parent())
        for (SceneObject* sibling : std::vector(parent->Children()))
            if (const Ref<GameCamModeCore2> mode = sibling->Get<GameCamModeCore2>()) RegisterMode(mode);
    // Comes after the registration, which would switch the mode's object off again. With no start
    // mode this returns at once, as null equals the current mode.
    SetMode(ActivateModeOnStart, false);
    if (const Ref<CameraManager> rigs = CameraManager::Instance()) rigs->FollowCharacter(CameraTarget);
}

void CamManager::OnFrame() {
    if (currMode) GameInputControl::Instance()->GameUpdate();
}

void CamManager::RegisterMode(Ref<GameCamModeCore2> mode) {
    if (cameraModes.contains(mode->Type()))
        Fail(Format("There are two camera modes of type {}", EnumName(mode->Type())));
    cameraModes[mode->Type()] = mode;
    mode->Object().SetActive(false);
}

void CamManager::SetMode(GameCamType type, bool) {
    const Ref<CameraManager> rigs = CameraManager::Instance();
    // Done before the check for rigs, so the UI is hidden even without a CameraManager.
    if (type == GameCamType::Dead && objGameUI) objGameUI->SetActive(false);
    if (!rigs) return;
    switch (type) {
        case GameCamType::ThirdPerson:
        case GameCamType::Fly:
        case GameCamType::ThirdPersonBig: return rigs->ChangeCamera_Character();
        case GameCamType::Dead: return rigs->ChangeCamera_Character_Dead();
        // The target must be set before the switch and must not be null: CameraManager
        // dereferences it, and SetCameraTarget later updates only the character rigs.
        case GameCamType::ThirdPersonVehicle: return rigs->ChangeCamera_Vehicle_Normal(CameraTarget, CameraTarget);
        case GameCamType::ThirdPersonVehicle_Helicopter:
            return rigs->ChangeCamera_Vehicle_Army(CameraTarget, CameraTarget);
        case GameCamType::ThirdPersonVehicle_Tank: return rigs->ChangeCamera_Vehicle_Tank(CameraTarget, CameraTarget);
        default: return;
    }
}

Ref<GameCamModeCore2> CamManager::SetMode(Ref<GameCamModeCore2> mode, bool fastTranslation) {
    // The mode already running is not initialized or reset again, and FastTranslation stays as it
    // was.
    if (mode == currMode) return currMode;
    FastTranslation = fastTranslation;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Object().SetActive(false);
        // Taken before the new mode can move the camera. The first mode has no view to come from,
        // so it starts no transition.
        oldModeTransform = CameraTransform::Of(*SceneCamera);
        transition = true;
    }
    currMode = mode;
    if (!mode) return mode;
    // The target is in place before Init, and the object is active before OnActivate and Reset.
    mode->SetCameraTarget(CameraTarget);
    mode->Init();
    mode->Object().SetActive(true);
    mode->OnActivate();
    mode->Reset();
    return mode;
}

void CamManager::ResetCameraMode() {
    if (objGameUI) objGameUI->SetActive(true);
    SetMode(GameCamType::ThirdPerson);
}

void CamManager::SetCameraTarget(Ref<SceneObject> target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
    if (const Ref<CameraManager> rigs = CameraManager::Instance()) rigs->FollowCharacter(target);
}

void CamManager::SetCameraStatus(bool status) { SceneCamera->Object().SetActive(status); }

void CamManager::SetCameraConfigMode(std::string_view name) {
    if (currMode) currMode->SetCameraConfigMode(std::string(name));
}

void CamManager::SetDefaultConfiguration(GameCamType type, std::string configuration) {
    cameraModes.at(type)->DefaultConfiguration = std::move(configuration);
}

Ref<GameCamModeCore2> CamManager::GetCameraModeByType(GameCamType type) const {
    if (cameraModes.contains(type)) return cameraModes.at(type);
    Fail(Format("Camera Manager not contains moode for '{}' mode type.", EnumName(type)));
}

bool CamManager::IsInCameraFrustrum(Vec3 point) const {
    return std::ranges::all_of(SceneCamera->FrustumPlanes(), [&](const Plane& plane) {
        // Tests a small box around the point, not the point itself. The dot product is the box's
        // reach along the normal: for (1, 0, 0) it is 0.05, so a point 0.04 outside still counts
        // and one 0.06 outside does not.
        return plane.DistanceTo(point) + Dot(Abs(plane.normal), PointBounds / 2) >= 0;
    });
}

}  // namespace Veltrane
