#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/hero/camera/cam_type.h"

namespace Veltrane {

/// The live camera's front door: it keeps the camera target and the camera kit's current mode, has the input slots
/// filled each frame, and turns camera types into rig switches of CameraManager. It never ticks the kit's modes.
class CamManager : public SingletonNormal<CamManager> {
public:
    using OnTransitionFinished = Event<>;

    static constexpr int kOrder = -50;
    static constexpr Vec3 PointBounds{0.1f, 0.1f, 0.1f};

    /// A view on its way to the camera's.
    struct CameraTransform {
        Vec3 pos;
        Quat rot;
        float fov = 0;
        Vec3 posVel, rotVel;
        float fovVel = 0;
        float timeout = 0;
        float speedRatio = 1;

        static CameraTransform Of(const Camera& camera);
        /// Moves a frame's way toward the camera's view and gives the result to the camera. True until they meet.
        bool Interpolate(Camera& camera, float speed, float timeMax);
    };

    Ref<SceneObject> objGameUI;  ///< Hidden while the hero is dead.
    Ref<Camera> SceneCamera;     ///< When not set: the one on this object, else the main one.
    float NormalTransitionSpeed = 0.5f, NormalTransitionTimeMax = 1;
    float FastTransitionSpeed = 0.2f, FastTransitionTimeMax = 0.5f;
    bool FastTranslation = false;
    Ref<GameCamModeCore2> ActivateModeOnStart;
    Ref<SceneObject> CameraTarget;
    Ref<GameCamModeCore2> currMode;

    // A switch of kit mode records these for whoever drives the kit.
    bool transition = false;
    CameraTransform oldModeTransform;
    OnTransitionFinished finishedCallbak;

    /// Switches the rig; the kit mode stays.
    void SetMode(GameCamType type, bool fastTranslation = false);
    /// Switches the kit mode; the rig stays.
    Ref<GameCamModeCore2> SetMode(Ref<GameCamModeCore2> mode, bool fastTranslation = false);
    /// Shows the game's UI and returns to the character rig.
    void ResetCameraMode();
    /// What the kit mode and the two character rigs follow.
    void SetCameraTarget(Ref<SceneObject> target);
    /// Switches the scene camera's object on or off.
    void SetCameraStatus(bool status);
    /// Selects a sub-mode of the current kit mode, if there is one.
    void SetCameraConfigMode(std::string_view name);

    void RegisterMode(Ref<GameCamModeCore2> mode);
    /// These two fail for a type without a registered mode.
    void SetDefaultConfiguration(GameCamType type, std::string configuration);
    Ref<GameCamModeCore2> GetCameraModeByType(GameCamType type) const;
    Ref<GameCamModeCore2> GetCurrentCameraMode() const { return currMode; }

    void RegisterTransitionCallback(Action callback) { finishedCallbak.Add(std::move(callback)); }
    void UnregisterTransitionCallback(const Action& callback) { finishedCallbak.Remove(callback); }
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }

    bool IsInCameraFrustrum(Vec3 point) const;

private:
    void OnCreate() override;
    void OnFrame() override;

    OrderedMap<GameCamType, Ref<GameCamModeCore2>> cameraModes;
};

/// The object under which the camera's services live.
namespace GameCamInstance {

constexpr std::string_view RootName = "GameCamera";

/// Made when the scene has none.
SceneObject& GetCameraRoot();

/// The first T below the root, or a new one on a new child called `name`.
template <class T>
Ref<T> CreateInstance(std::string name) {
    SceneObject& root = GetCameraRoot();
    const Ref<T> found = root.GetBelow<T>();
    return found ? found : Ref<T>(root.AddChild(std::move(name)).Add<T>());
}

}  // namespace GameCamInstance
}  // namespace Veltrane
