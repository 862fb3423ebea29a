#pragma once

#include "game/vehicles/fwd.h"

namespace Veltrane {

/// A motorcyclist's arms in three poses, blended by how far the handlebar is turned.
struct RiderPose {
    struct BoneState {
        Vec3 rotation;  ///< Local angles.
        Quat _QRotation;
        bool rotInit = false;  ///< Whether `_QRotation` holds rather than `rotation`.

        Quat Rotation() const { return rotInit ? _QRotation : Quat::FromAngles(rotation); }
    };

    struct BoneHandler {
        Ref<SceneObject> bone;
        BoneState TurnLeftState, MiddleState, TurnRightState;

        /// From full left at -1 to full right at 1.
        void Lerp(float t) const;
        void SetUpRotation_TurnLeft() { TurnLeftState.rotation = bone->LocalAngles(); }
        void SetUpRotation_Middle() { MiddleState.rotation = bone->LocalAngles(); }
        void SetUpRotation_TurnRight() { TurnRightState.rotation = bone->LocalAngles(); }
    };

    struct Arm {
        BoneHandler Upperarm, Forearm;
    };

    struct Spine {
        Ref<SceneObject> spineTransform, chestTransform;
        Vec3 zeroSpinePosition, maxSpinePosition, zeroChestPosition, maxChestPosition;  ///< Local angles.
    };

    Ref<SceneObject> SteeringWheel;  ///< Its local roll, in 0..360, is what is read.
    float MaxSteeringAngle = 0, ZeroSteeringAngle = 0;
    Arm LeftArm, RightArm;
    Spine spine;

    std::array<BoneHandler*, 4> ArmBones();
    /// Poses the arms, and returns how far the handlebar is turned, in -1..1.
    float BendArms();
};

class MotorcicleHandsPositionController : public Component, public RiderPose {
private:
    void OnFrame() override { BendArms(); }
};

/// A tool for a test model: it records the poses, previews them, and copies them to a controller.
class MotorcicleHandsPositionEditor : public Component, public RiderPose {
public:
    Ref<MotorcicleHandsPositionController> motorcicleHandsPositionController;
    bool isStart = false;  ///< Whether it previews.

    void StartPreview() { isStart = true; }
    void OnStop() { isStart = false; }
    void OnGetRotation_Default();
    void OnGetRotation_TurnLeft();
    void OnGetRotation_TurnRight();
    void Load_Default();
    void ApplyData();

private:
    void OnFrame() override;
};

}  // namespace Veltrane
