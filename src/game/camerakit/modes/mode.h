#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/config/setup.h"
#include "game/hero/camera/cam_type.h"
#include "game/hero/input/game_input_control.h"

namespace Veltrane::inline Hero::inline GameMode2 {

/// A way of moving the camera around a target. Each mode sits on an object of its own, with its configuration set,
/// beside the camera manager's.
///
/// A switch calls `SetCameraTarget`, `Init`, `OnActivate` and `Reset`, and `Init` comes before the object is active.
/// The game ticks no mode; a host that does calls `FixedStepUpdate` in each physics step, and `GameUpdate` and later
/// `PostUpdate` in each frame.
class GameCamModeCore2 : public Component {
public:
    Ref<SceneObject> Target;
    bool ShowTargetDummy = false;
    bool EnableLiveGUI = false;
    std::string DefaultConfiguration = GameSetupOk::kDefaultMode;
    bool disableInput = false;

    Vec3 cameraTarget;         ///< The pivot: what the camera looks at.
    float targetDistance = 0;  ///< From the pivot back to the camera.

    virtual GameCamType Type() const = 0;
    virtual void Init();
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<SceneObject> target) { Target = target; }
    virtual void SetCameraConfigMode(std::string_view modeName);
    virtual void Reset() {}
    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    virtual void PostUpdate() {}

    Ref<GameSetupOk> Configuration() const { return config; }
    void EnableCollision(bool status);
    bool IsOrthoCamera() const;
    /// There and back keeps the distance.
    void EnableOrthoCamera(bool status);
    Vec3 GetTargetHeadPos() const;
    /// Scales zoom and pan steps, so that they grow with the distance, but more slowly.
    float GetZoomFactor() const;
    void CreateTargetDummy();
    void UpdateTargetDummy();
    void DebugDraw() const;

protected:
    /// What a switch does for most modes: the base's `Init`, a look at the pivot, and the set on this object.
    template <class Setup>
    void InitWith() {
        GameCamModeCore2::Init();
        Eye().FacePoint(cameraTarget);
        config = Get<Setup>();
    }

    SceneObject& Eye() const;
    float DistanceToPivot() const { return Distance(Eye().Position(), cameraTarget); }
    /// Puts the camera `targetDistance` behind the pivot, along its own forward.
    void PlaceCamera() const { Eye().SetPosition(cameraTarget - Eye().Forward() * targetDistance); }
    void UpdateFOV() const;
    /// `offset` with x to the camera's level right and z along its level forward.
    Vec3 InViewFrame(Vec3 offset) const;
    /// Moves the camera toward the pivot but never past it, or shrinks the orthographic size.
    void ZoomBy(float step) const;
    /// Where the ray first hits something, or else a point far along it.
    static Vec3 PointSeen(const Ray& ray);
    /// Moves `targetDistance` a step toward what the collision allows.
    void EaseDistanceTo(float allowed);

    /// What a slot holds, if it was written in this frame.
    template <class T>
    std::optional<T> Slot(GameInputTypeCore type) const {
        const GameInputTest& slot = InputManager->GetInput(type);
        return slot.Valid ? std::optional(slot.As<T>()) : std::nullopt;
    }
    bool IsHeld(GameInputTypeCore type) const { return Slot<bool>(type).value_or(false); }

    Ref<GameCamCollision> collision;
    Ref<GameInputControl> InputManager;
    Ref<Camera> ViewCamera;
    Ref<GameSetupOk> config;

private:
    Ref<SceneObject> targetDummy;
};

/// A mode that keeps its view as two angles, in radians. Settings give pitch in degrees, positive looking down.
class AngledCamMode : public GameCamModeCore2 {
public:
    float rotX = 0;             ///< Heading.
    float rotY = 0;             ///< Elevation, negative looking down.
    float activateTimeout = 0;  ///< Seconds of settling left, during which the mode sets the view itself.

protected:
    static constexpr float kBriefSettling = 0.1f;
    static constexpr float kRadiansPerStep = 0.01f;  ///< For the modes whose turning speeds are in hundredths.

    void SetAngles(Vec3 direction);
    Vec3 ViewDirection() const;
    /// Reads the angles from the camera and adds the input, times the set's speeds and `scale`.
    void TurnBy(Vec2 input, float scale);
    void LimitPitch();
    float Pitch() const { return -Degrees(rotY); }
    void SetPitch(float degrees) { rotY = -Radians(degrees); }
};

}  // namespace Veltrane::inline Hero::inline GameMode2
