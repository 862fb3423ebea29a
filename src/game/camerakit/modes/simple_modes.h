#pragma once

#include "game/camerakit/modes/mode.h"

namespace Veltrane::inline Hero::inline GameMode2 {

/// Looks through the target's eyes, and hides its body.
class GameFPSCamMode2 : public AngledCamMode {
public:
    GameCamType Type() const override { return GameCamType::FPS; }
    void Init() override;
    void OnActivate() override;
    void OnDeactivate() override { ShowTarget(true); }
    void SetCameraTarget(Ref<SceneObject> target) override;
    void Reset() override { activateTimeout = kBriefSettling; }
    void PostUpdate() override;

    /// The offset is along the world's axes.
    Vec3 GetEyePos() const;
    void ShowTarget(bool show) const;

private:
    void LookWithTarget();
    void RotateCamera(Vec2 input);
    void UpdateDir();
    void UpdateTargetVisibility();

    bool targetHide = false;
};

/// Stays where it is and turns toward a point. While it is ticked, each physics step sends it after the target.
class GameLookAtCamMode2 : public GameCamModeCore2 {
public:
    using OnLookAtFinished = Action;

    GameCamType Type() const override { return GameCamType::LookAt; }
    void Init() override;
    void OnActivate() override { ApplyCurrentCamera(); }
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Makes the pivot whatever the camera sees now.
    void ApplyCurrentCamera();
    void RegisterFinishCallback(OnLookAtFinished callback) { finishedCallback.Add(std::move(callback)); }
    void UnregisterFinishCallback(const OnLookAtFinished& callback) { finishedCallback.Remove(callback); }
    void LookAt(Vec3 point, float timeout) { LookAt(Eye().Position(), point, timeout); }
    void LookAt(Vec3 from, Vec3 point, float timeout);
    void LookFrom(Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

private:
    void UpdateLookAt();

    Vec3 newTarget, oldTarget;
    Quat oldRot, newRot;
    float targetTimeoutMax = 0;
    float targetTimeout = 0;  ///< Below 0 no look is running.
    Event<> finishedCallback;
};

/// Circles the body.
class GameDeadCamMode2 : public AngledCamMode {
public:
    GameCamType Type() const override { return GameCamType::Dead; }
    void Init() override;
    void OnActivate() override { targetDistance = DistanceToPivot(); }
    void PostUpdate() override;

private:
    void RotateCamera();
    void UpdateCollision();
    void UpdateDir();

    float angle = 0;  ///< The turn of the last frame, in radians.
};

/// Flies with W A S D, and turns with the mouse while the cursor is locked.
class GameDebugCamMode2 : public AngledCamMode {
public:
    GameCamType Type() const override { return GameCamType::Debug; }
    void Init() override;
    void OnActivate() override;
    void PostUpdate() override;

private:
    void RotateCamera(float x, float y) { TurnBy({x, y}, kRadiansPerStep); }
    void MoveCamera() const;
};

/// Leaves the camera alone.
class GameEmptyCamMode2 : public GameCamModeCore2 {
public:
    GameCamType Type() const override { return GameCamType::None; }
    void Init() override;
};

/// Glides to a point beside the target. It has no configuration set.
class GameStoreCamMode2 : public GameCamModeCore2 {
public:
    float Indent = -2;          ///< Along the x axis of the target's parent.
    float CameraSpeed = 0.01f;  ///< The share of the remaining way covered in a frame at 60 a second.

    GameCamType Type() const override { return GameCamType::Shop; }
    void Init() override;
    void SetCameraTarget(Ref<SceneObject> target) override;
    void GameUpdate() override;

private:
    void PositionFinderInit();

    Ref<SceneObject> positionFinder;
};

}  // namespace Veltrane::inline Hero::inline GameMode2
