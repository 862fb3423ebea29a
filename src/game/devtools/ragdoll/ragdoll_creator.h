#pragma once

#include "game/devtools/ragdoll/ragdoll_character.h"

namespace Quenfel::Framework {

/// The settings of one kind of joint. Limits are degrees. Of the limits only the angles are applied, and of the drives
/// only spring and damper: a joint keeps the bounciness and contact distance of its limits and the strength of its
/// drives.
struct RagdollConfigurableConfig {
    using enum Freedom;

    bool autoConfigureConnectedAnchor = true;
    Freedom xMotion = Locked, yMotion = Locked, zMotion = Locked;
    Freedom angularXMotion = Free, angularYMotion = Free, angularZMotion = Free;
    float lowAngularXLimit = 0, highAngularXLimit = 0, angularYLimit = 0, angularZLimit = 0;
    JointDrive angularXDrive, angularYZDrive;
    Quat targetRotation;  ///< Not normalised.
    JointProjection projectionMode = JointProjection::PositionAndRotation;
};

/// Chains and tunes the twelve joints of the RagdollCharacter on its object, which must stand in its rest pose.
class RagdollCreator : public Component {
public:
    using enum Freedom;

    RagdollConfigurableConfig body{
        .angularXDrive = {500, 10}, .angularYZDrive = {500, 10}, .targetRotation = {-0.1f, 0, 0, 1}};
    RagdollConfigurableConfig pelvis{.xMotion = Free,
                                     .yMotion = Free,
                                     .zMotion = Free,
                                     .angularYMotion = Locked,
                                     .angularZMotion = Locked,
                                     .angularXDrive = {300, 100}};
    RagdollConfigurableConfig arm_1{.angularXMotion = Limited,
                                    .angularYMotion = Locked,
                                    .angularZMotion = Limited,
                                    .lowAngularXLimit = -90,
                                    .highAngularXLimit = 170,
                                    .angularYLimit = 10,
                                    .angularZLimit = 45,
                                    .angularXDrive = {50, 0},
                                    .angularYZDrive = {320, 0}};
    RagdollConfigurableConfig arm_2{
        .angularYMotion = Locked, .angularZMotion = Locked, .angularXDrive = {50, 0}, .angularYZDrive = {320, 0}};
    RagdollConfigurableConfig leg_1{.autoConfigureConnectedAnchor = false,
                                    .angularXDrive = {300, 0},
                                    .angularYZDrive = {600, 10},
                                    .targetRotation = {0.18f, 0, 0, 1}};
    RagdollConfigurableConfig leg_2{.autoConfigureConnectedAnchor = false,
                                    .angularXMotion = Limited,
                                    .angularYMotion = Locked,
                                    .angularZMotion = Locked,
                                    .lowAngularXLimit = -170,
                                    .highAngularXLimit = -10,
                                    .angularXDrive = {300, 0},
                                    .angularYZDrive = {300, 0},
                                    .targetRotation = {-0.3f, 0, 0, 1}};
    RagdollConfigurableConfig foot{
        .angularXDrive = {50, 0}, .angularYZDrive = {50, 0}, .targetRotation = {0.11f, 0, 0, 1}};

    /// Stops, changing no joint, if one is missing.
    void GenerateRagdoll();
    /// Fills the character's joint slots. False, after naming them in the log, if any are missing.
    bool InitComponent();
    void InitRigidBody();
    void InitConfigurationData();
    static void OnInitConfiguration(SixAxisJoint& joint, const RagdollConfigurableConfig& record);

private:
    Ref<RagdollCharacter> ragdollCharacter;
};

}  // namespace Quenfel::Framework
