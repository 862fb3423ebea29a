/*
 * Poses a motorcyclist from the angle of the handlebar. BendArms turns that angle into a share
 * from -1 to 1 and blends the four arm bones by it, and the editor also bends the spine and chest
 * by its size, the same way for left and right.
 */
#include "game/vehicles/controllers/rider_pose.h"

namespace Veltrane {
namespace {

void BendTrunk(const Ref<SceneObject>& bone, Vec3 straight, Vec3 bent, float share) {
    // A straight pose of all zeros counts as not set, and the bone is then left alone.
    if (straight != Vec3{}) bone->SetLocalRotation(Lerp(Quat::FromAngles(straight), Quat::FromAngles(bent), share));
}

}  // namespace

void RiderPose::BoneHandler::Lerp(float t) const {
    // The sign picks the side and the size is the weight: -0.25 goes a quarter of the way from the
    // middle pose to the left one.
    const BoneState& side = t < 0 ? TurnLeftState : TurnRightState;
    if (bone) bone->SetLocalRotation(Engine::Lerp(MiddleState.Rotation(), side.Rotation(), std::abs(t)));
}

std::array<RiderPose::BoneHandler*, 4> RiderPose::ArmBones() {
    return {&LeftArm.Upperarm, &LeftArm.Forearm, &RightArm.Upperarm, &RightArm.Forearm};
}

float RiderPose::BendArms() {
    // With a rest angle of 180 and a maximum of 40, a roll of 200 gives 0.5. The maximum must not
    // be zero, and the rest angle has to lie far enough from 0 and 360 that a turn does not wrap
    // round.
    const float turn = Clamp((SteeringWheel->LocalAngles().z - ZeroSteeringAngle) / MaxSteeringAngle, -1.f, 1.f);
    for (const BoneHandler* handler : ArmBones()) handler->Lerp(turn);
    return turn;
}

void MotorcicleHandsPositionEditor::OnFrame() {
    if (!isStart) return;
    const float share = std::abs(BendArms());
    BendTrunk(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition, share);
    BendTrunk(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition, share);
}

void MotorcicleHandsPositionEditor::OnGetRotation_Default() {
    for (BoneHandler* handler : ArmBones()) handler->SetUpRotation_Middle();
}

void MotorcicleHandsPositionEditor::OnGetRotation_TurnLeft() {
    for (BoneHandler* handler : ArmBones()) handler->SetUpRotation_TurnLeft();
}

void MotorcicleHandsPositionEditor::OnGetRotation_TurnRight() {
    for (BoneHandler* handler : ArmBones()) handler->SetUpRotation_TurnRight();
}

void MotorcicleHandsPositionEditor::Load_Default() {
    for (const BoneHandler* handler : ArmBones()) handler->Lerp(0);
}

void MotorcicleHandsPositionEditor::ApplyData() {
    RiderPose& target = *motorcicleHandsPositionController;
    target.LeftArm = LeftArm;
    target.RightArm = RightArm;
    target.spine.spineTransform = spine.spineTransform;
    target.spine.chestTransform = spine.chestTransform;
    target.spine.maxSpinePosition = spine.maxSpinePosition;
    target.spine.maxChestPosition = spine.maxChestPosition;
}

}  // namespace Veltrane
