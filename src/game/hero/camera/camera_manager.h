#pragma once

#include "game/core/wiring/singleton.h"
#include "game/hero/fwd.h"

namespace Engine {
class OrbitRig;
class RigBrain;
class RigOffset;
}  // namespace Engine

namespace Veltrane {

enum class CameraType : int {
    Character,
    Character_Dead,
    CharacterMaxSpeed,
    Vehicle_Normal,
    Vehicle_Helicopter,
    Vehicle_Tank,
};

/// Owns the rigs that the game is seen through, and keeps one of them active.
class CameraManager : public SingletonNormal<CameraManager> {
public:
    static constexpr int kOrder = -55;

    Ref<RigBrain> rigBrain;
    Ref<OrbitRig> camera_Character, camera_Character_Dead;
    Ref<OrbitRig> camera_Vehicle_Normal, camera_Vehicle_Helicopter, camera_Vehicle_Tank;
    Ref<RigOffset> camera_VehicleOffset_Normal, camera_VehicleOffset_Tank, camera_VehicleOffset_Helicopter;
    Ref<RigOffset> camera_Offset_Character;
    CameraType curCameraType = CameraType::Character;
    float FOVDefault = 50, FOVMaxSpeed = 70, FOVAim = 30;
    float durationAim = 0.5f;
    Vec3 offsetAim{0.4f, 0.75f, 0};
    bool aimIsActive = false;
    bool isSprint = false;
    float distanceBackOfVehicle = -5;

    /// The vehicle rigs take their orbits from the VehiclesConfig on `follow`.
    void CameraChanged(CameraType type, bool force = false, Ref<SceneObject> follow = {}, Ref<SceneObject> lookAt = {});
    void ChangeCamera_Character();
    void ChangeCamera_Character_Dead();
    void ChangeCamera_Vehicle_Normal(Ref<SceneObject> follow, Ref<SceneObject> lookAt);
    /// The helicopter rig.
    void ChangeCamera_Vehicle_Army(Ref<SceneObject> follow, Ref<SceneObject> lookAt);
    void ChangeCamera_Vehicle_Tank(Ref<SceneObject> follow, Ref<SceneObject> lookAt);

    /// Puts the character rig and the dead rig on `target`.
    void FollowCharacter(Ref<SceneObject> target);
    /// Cuts to the live rig's settled shot from behind `target`, the way that it faces: for the hero put in a place by
    /// code rather than moved there, as at a revival, a wake-up or a teleport.
    void CutBehind(const SceneObject& target);
    void ChangeFOVCameraCharacter(bool sprint);
    /// Switching it off restores nothing.
    void UpdateAimCamera(bool enable);

private:
    void OnStart() override;

    void ActivateOnly(const Ref<OrbitRig>& rig, bool leaveDeadRig = false);
    void FollowVehicle(OrbitRig& rig, RigOffset& offset, SceneObject& follow, Ref<SceneObject> lookAt);
    Tween TweenFieldOfView(float degrees, float seconds);

    Tween tweenSprint;
};

}  // namespace Veltrane
