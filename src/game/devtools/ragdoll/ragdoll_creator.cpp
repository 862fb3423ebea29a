/*
 * Finds, connects and configures the joints of a ragdoll from one table that ties each bone to its
 * joint, its parent and its settings. GenerateRagdoll runs three passes over that table: the first
 * fills the character's joint slots, the second chains the joints to their parents, and the third
 * copies the settings onto them. The later passes dereference the slots without a test, so they
 * depend on the first having succeeded.
 */
#include "game/devtools/ragdoll/ragdoll_creator.h"

namespace Quenfel::Framework {
namespace {

using Doll = RagdollCharacter;

// Members are named by pointers to members rather than by address, so that the table can be
// constant and serve any pair of character and creator.
struct Slot {
    const char* name;
    Ref<Body> Doll::* bone;
    Ref<SixAxisJoint> Doll::* joint;
    Ref<Body> Doll::* parent;  ///< Null leaves the joint connected as it is.
    RagdollConfigurableConfig RagdollCreator::* record;
};

// The left and right limbs point at the same record, so an edit to arm_1 changes both upper arms.
// The pelvis has no parent here, being the root that the chest and both thighs hang from.
constexpr Slot kSlots[] = {
    {"body_Joint", &Doll::body, &Doll::body_Joint, &Doll::pelvis, &RagdollCreator::body},
    {"pelvis_Joint", &Doll::pelvis, &Doll::pelvis_Joint, nullptr, &RagdollCreator::pelvis},
    {"arm_r_Joint", &Doll::arm_r, &Doll::arm_r_Joint, &Doll::body, &RagdollCreator::arm_1},
    {"arm_r_2_Joint", &Doll::arm_r_2, &Doll::arm_r_2_Joint, &Doll::arm_r, &RagdollCreator::arm_2},
    {"arm_l_Joint", &Doll::arm_l, &Doll::arm_l_Joint, &Doll::body, &RagdollCreator::arm_1},
    {"arm_l_2_Joint", &Doll::arm_l_2, &Doll::arm_l_2_Joint, &Doll::arm_l, &RagdollCreator::arm_2},
    {"leg_r_1_Joint", &Doll::leg_r_1, &Doll::leg_r_1_Joint, &Doll::pelvis, &RagdollCreator::leg_1},
    {"leg_r_2_Joint", &Doll::leg_r_2, &Doll::leg_r_2_Joint, &Doll::leg_r_1, &RagdollCreator::leg_2},
    {"leg_foot_r_Joint", &Doll::leg_foot_r, &Doll::leg_foot_r_Joint, &Doll::leg_r_2, &RagdollCreator::foot},
    {"leg_l_1_Joint", &Doll::leg_l_1, &Doll::leg_l_1_Joint, &Doll::pelvis, &RagdollCreator::leg_1},
    {"leg_l_2_Joint", &Doll::leg_l_2, &Doll::leg_l_2_Joint, &Doll::leg_l_1, &RagdollCreator::leg_2},
    {"leg_foot_l_Joint", &Doll::leg_foot_l, &Doll::leg_foot_l_Joint, &Doll::leg_l_2, &RagdollCreator::foot},
};

}  // namespace

void RagdollCreator::GenerateRagdoll() {
    if (!InitComponent()) return;
    // Connecting comes before configuring, because a change of the anchor setting reconnects a
    // joint to whatever it is connected to at that moment.
    InitRigidBody();
    InitConfigurationData();
}

bool RagdollCreator::InitComponent() {
    ragdollCharacter = Get<RagdollCharacter>();
    Doll& doll = *ragdollCharacter;
    bool whole = true;
    for (const Slot& slot : kSlots) {
        // The slot is written even when nothing is found, which clears a joint left from an
        // earlier run. The loop then goes on, so one run logs every missing joint.
        doll.*slot.joint = doll.*slot.bone ? (doll.*slot.bone)->Get<SixAxisJoint>() : nullptr;
        if (doll.*slot.joint) continue;
        Log::Error("Cant find {}", slot.name);
        whole = false;
    }
    if (whole) Log::Error("Generate Ragdoll Success");
    return whole;
}

void RagdollCreator::InitRigidBody() {
    Doll& doll = *ragdollCharacter;
    for (const Slot& slot : kSlots) {
        if (slot.parent) (doll.*slot.joint)->Connect(doll.*slot.parent);
    }
}

void RagdollCreator::InitConfigurationData() {
    for (const Slot& slot : kSlots) OnInitConfiguration(*(*ragdollCharacter.*slot.joint), this->*slot.record);
}

void RagdollCreator::OnInitConfiguration(SixAxisJoint& joint, const RagdollConfigurableConfig& record) {
    // Reconnecting is needed only when the setting changes. With the default records, leg_1 and
    // leg_2 turn it off and the others leave it on.
    if (joint.autoAnchor != record.autoConfigureConnectedAnchor) {
        joint.autoAnchor = record.autoConfigureConnectedAnchor;
        joint.Connect(joint.Connected());  // Anchors are read on connecting.
    }
    joint.moveX = record.xMotion;
    joint.moveY = record.yMotion;
    joint.moveZ = record.zMotion;
    joint.twist = record.angularXMotion;
    joint.swingY = record.angularYMotion;
    joint.swingZ = record.angularZMotion;
    joint.lowTwist = record.lowAngularXLimit;
    joint.highTwist = record.highAngularXLimit;
    joint.swingYLimit = record.angularYLimit;
    joint.swingZLimit = record.angularZLimit;
    joint.twistDrive = {record.angularXDrive.spring, record.angularXDrive.damper, joint.twistDrive.maxTorque};
    joint.swingDrive = {record.angularYZDrive.spring, record.angularYZDrive.damper, joint.swingDrive.maxTorque};
    // For thighs and shins this becomes the rest pose: RagdollCharacter::Init reads it back from
    // the joints, for example an x of 0.18 for both thighs.
    joint.targetRotation = record.targetRotation;
    joint.projection = record.projectionMode;
}

}  // namespace Quenfel::Framework
