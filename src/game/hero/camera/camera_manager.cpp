/*
 * Decides which orbit rig is live and how it is driven. The ChangeCamera calls meet in
 * CameraChanged, which switches the rig objects and sets the timing of the rig brain. A vehicle
 * rig is first placed and shaped for its vehicle. The remaining methods adjust the character rig:
 * whom it follows, how high it sits and how wide it sees.
 */
#include "game/hero/camera/camera_manager.h"

#include "engine/rig/rig_brain.h"
#include "game/vehicles/core/vehicle_parts.h"

namespace Veltrane {
namespace {

constexpr float kSprintZoomSeconds = 0.3f;
/// The character rig is set up for somebody standing, and comes down for somebody lying, seen from no lower than its
/// middle orbit: from under it the view looks up past him.
constexpr float kLiftOverRagdoll = -1, kLeastElevationOverRagdoll = 0.5f;

// Copies height and radius only; whatever else the orbit holds stays.
void SetOrbit(Orbit& orbit, VehiclesConfig::Rig wanted) {
    orbit.height = wanted.height;
    orbit.radius = wanted.radius;
}

}  // namespace

void CameraManager::OnStart() {
    // Forced, because curCameraType may already be Character, and the rigs would then not be
    // switched.
    CameraChanged(CameraType::Character, true);
    aimIsActive = isSprint = false;
}

void CameraManager::CameraChanged(CameraType type, bool force, Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
    // The type alone is compared. Going from one vehicle to another of the same type does nothing,
    // even with a new target, unless another type comes between or the change is forced.
    if (!force && type == curCameraType) return;
    curCameraType = type;
    switch (type) {
        case CameraType::Character:
        case CameraType::CharacterMaxSpeed:
            // CharacterMaxSpeed has no rig of its own here: null matches none, so the four others
            // go off and the dead rig stays as it was.
            if (type == CameraType::Character)
                ActivateOnly(camera_Character);
            else
                ActivateOnly(nullptr, true);
            rigBrain->timing = RigBrain::Timing::LateFrame;
            rigBrain->realTime = false;
            return;
        case CameraType::Character_Dead:
            ActivateOnly(camera_Character_Dead);
            // Only the clock changes here; the timing stays as the view before left it.
            rigBrain->realTime = true;
            return;
        case CameraType::Vehicle_Normal:
            return FollowVehicle(*camera_Vehicle_Normal, *camera_VehicleOffset_Normal, *follow, lookAt);
        case CameraType::Vehicle_Helicopter:
            return FollowVehicle(*camera_Vehicle_Helicopter, *camera_VehicleOffset_Helicopter, *follow, lookAt);
        case CameraType::Vehicle_Tank:
            return FollowVehicle(*camera_Vehicle_Tank, *camera_VehicleOffset_Tank, *follow, lookAt);
    }
}

void CameraManager::ActivateOnly(const Ref<OrbitRig>& rig, bool leaveDeadRig) {
    for (const Ref<OrbitRig>& each : {camera_Character, camera_Character_Dead, camera_Vehicle_Normal,
                                      camera_Vehicle_Helicopter, camera_Vehicle_Tank})
        if (!leaveDeadRig || each != camera_Character_Dead) each->Object().SetActive(each == rig);
}

void CameraManager::FollowVehicle(OrbitRig& rig, RigOffset& offset, SceneObject& follow, Ref<SceneObject> lookAt) {
    rig.follow = follow;
    rig.lookAt = lookAt;
    // The distance is multiplied by Forward, so it takes a negative value to lie behind: a vehicle
    // at z 10 facing up the axis, with -5, gives z 5.
    const Vec3 behind = follow.Position() + follow.Forward() * distanceBackOfVehicle;
    const Quat heading = Quat::Facing(follow.Forward());
    rig.Object().SetPose(behind, heading);
    // Posed before it is activated, so the rig comes on at the vehicle and not where it was last
    // used.
    rig.ForcePose(behind, heading);
    ActivateOnly(rig);

    // A vehicle without a config still gets the camera, with the offset and orbits that the rig
    // had before.
    if (const Ref<VehiclesConfig> config = follow.Get<VehiclesConfig>()) {
        offset.offset = config->cameraOffset;
        SetOrbit(rig.top, config->cameraTopRig);
        SetOrbit(rig.middle, config->cameraMiddleRig);
        SetOrbit(rig.bottom, config->cameraBottomRig);
    } else {
        Log::Error("Check vehicle have not component VehiclesConfig: {}", follow.Name());
    }
    // The character view sets this back to LateFrame when it returns.
    rigBrain->timing = RigBrain::Timing::PhysicsStep;
    rigBrain->realTime = false;
}

void CameraManager::ChangeCamera_Character() { CameraChanged(CameraType::Character); }

void CameraManager::ChangeCamera_Character_Dead() { CameraChanged(CameraType::Character_Dead); }

void CameraManager::ChangeCamera_Vehicle_Normal(Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
    CameraChanged(CameraType::Vehicle_Normal, false, follow, lookAt);
}

void CameraManager::ChangeCamera_Vehicle_Army(Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
    CameraChanged(CameraType::Vehicle_Helicopter, false, follow, lookAt);
}

void CameraManager::ChangeCamera_Vehicle_Tank(Ref<SceneObject> follow, Ref<SceneObject> lookAt) {
    CameraChanged(CameraType::Vehicle_Tank, false, follow, lookAt);
}

void CameraManager::FollowCharacter(Ref<SceneObject> target) {
    // Both rigs get the target, including the inactive one, so a switch to the dead view needs no
    // target of its own.
    for (const Ref<OrbitRig>& rig : {camera_Character, camera_Character_Dead}) rig->follow = rig->lookAt = target;
    // A ragdoll is known by the name of its target object, so renaming "hips" would bring back the
    // standing view. A null target counts as standing.
    const bool lying = target && target->Name() == "hips";
    camera_Character->lift = lying ? kLiftOverRagdoll : 0;
    camera_Character->leastElevation = lying ? kLeastElevationOverRagdoll : 0;
}

void CameraManager::CutBehind(const SceneObject& target) {
    // With no live rig, only the brain's cut remains.
    if (const Ref<OrbitRig> live = OrbitRig::Live()) live->ForcePose(target.Position(), target.Rotation());
    rigBrain->Cut();
}

void CameraManager::ChangeFOVCameraCharacter(bool sprint) {
    // Repeated calls with the same state must not get further, or each would kill the zoom and
    // start its time anew.
    if (sprint == isSprint) return;
    isSprint = sprint;
    tweenSprint.Kill();
    tweenSprint = TweenFieldOfView(sprint ? FOVMaxSpeed : FOVDefault, kSprintZoomSeconds);
}

void CameraManager::UpdateAimCamera(bool enable) {
    Log::Error(enable ? "True" : "False");
    if (!enable) return;
    aimIsActive = true;
    TweenFieldOfView(FOVAim, durationAim);
    camera_Offset_Character->offset = offsetAim;
}

Tween CameraManager::TweenFieldOfView(float degrees, float seconds) {
    // The callback holds a bare pointer, so it relies on the rig outliving the tween. The tween
    // starts from the present field of view, so a zoom that was broken off goes on from where it
    // stood.
    OrbitRig* rig = &*camera_Character;
    return TweenFloat(camera_Character, rig->fieldOfView, degrees, seconds,
                      [rig](float now) { rig->fieldOfView = now; });
}

}  // namespace Veltrane
