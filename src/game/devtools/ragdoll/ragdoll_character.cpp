/*
 * Balances the doll by comparing its centre of mass with its feet along z. Each frame applies the
 * keys, recomputes the centre of mass, and from it sets the walking and falling flags, the chest
 * and arm targets and the pelvis and arm drives; that order matters, because Balance reads the COM
 * just computed. Physics steps then read those flags to swing the legs in turn. The two sides
 * share the flags and the step state, which a frame without walking resets.
 */
#include "game/devtools/ragdoll/ragdoll_character.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/frame_time.h"

namespace Quenfel::Framework {
namespace {

// Targets are changed by the x of their quaternion. Rates are per second of physics steps; in a frame they go as far as
// they went in a frame at 60 a second, and so do the amounts that a frame adds.
constexpr float kFollowRate = 2, kLeanRate = 6, kThighReturnRate = 8, kShinReturnRate = 17;
constexpr float kUprightChest = -0.1f;
constexpr float kHopFactor = 5, kFallingLegsHeight = 5;
constexpr float kFallenMargin = 0.1f;  ///< Metres that the chest must be above the pelvis.
constexpr float kArmReach = 1.7f, kArmPushForward = 0.07f, kArmPushBack = 0.09f;
constexpr float kThighLift = 0.07f, kShinTuckForward = -0.08f, kShinTuckBack = -0.12f, kStandingThighPush = 0.01f;

Vec3 PositionOf(const Ref<Body>& bone) { return bone->Object().Position(); }

void EaseTarget(SixAxisJoint& joint, Quat goal, float rate) {
    joint.targetRotation = Lerp(joint.targetRotation, goal, rate * Clock::kStep);
}

/// In a frame.
void LeanTarget(SixAxisJoint& joint, float x) {
    // Only x is replaced, and y, z and w stay as they are, so repeated calls move x toward the
    // wanted value without touching the other parts. The result is not normalised.
    Quat goal = joint.targetRotation;
    goal.x = x;
    const float share = Clock::EaseShare(kLeanRate * Clock::kStep, Clock::Delta());
    joint.targetRotation = Lerp(joint.targetRotation, goal, share);
}

void SetDrives(SixAxisJoint& joint, JointDrive drive) { joint.twistDrive = joint.swingDrive = drive; }

}  // namespace

void RagdollCharacter::Init() {
    arm_r->Get<Collider>()->Ignore(*leg_r_1->Get<Collider>());
    arm_l->Get<Collider>()->Ignore(*leg_l_1->Get<Collider>());
    // The legs ease back to these targets whenever they are not stepping, so they must be read
    // before any step has changed them.
    StartLegR1 = leg_r_1_Joint->targetRotation;
    StartLegR2 = leg_r_2_Joint->targetRotation;
    StartLegL1 = leg_l_1_Joint->targetRotation;
    StartLegL2 = leg_l_2_Joint->targetRotation;
    jointSpring_1 = {positionSpring_1, positionDamper_1, kInfinity};
    jointSpring_2 = {positionSpring_2, positionDamper_2, kInfinity};
    jointSpring_3 = {positionSpring_3, positionDamper_3, kInfinity};
    jointSpring_4 = {positionSpring_4, positionDamper_4, kInfinity};
}

void RagdollCharacter::OnFrame() {
    tfCamTarget->SetPosition(Lerp(tfCamTarget->Position(), PositionOf(arm_r), kFollowRate * Clock::RealDelta()));
    OnInput();
    OnCalculatorCOM();
    Balance();
    tfCam->FacePoint(tfCom->Position());
    // Standing forgets which foot was stepping and that a first step was chosen, so that the next
    // walk picks its foot afresh.
    if (WalkForward || WalkBack) return;
    StepR = StepL = Flag_Leg_R = Flag_Leg_L = false;
    Step_R_Time = Step_L_Time = 0;
    LeanTarget(*body_Joint, kUprightChest);
}

// The speed that a key gives is that of a frame at 60 a second, whatever the frame rate.
void RagdollCharacter::OnInput() {
    const float speed = TouchForce / Clock::kTunedFramesPerSecond;
    // The keys exclude one another, with W before S before Space. Each replaces the whole velocity
    // of the body: at a TouchForce of 200 walking gives 200 / 60, about 3.3, and a hop five times
    // that.
    if (Input::Held(Key::W)) {
        rb->SetVelocity(kForward * speed);
    } else if (Input::Held(Key::S)) {
        rb->SetVelocity(-kForward * speed);
    } else if (Input::Pressed(Key::Space)) {
        rb->SetVelocity(kUp * speed * kHopFactor);
    }
}

void RagdollCharacter::OnCalculatorCOM() {
    Vec3 moment;
    float mass = 0;
    // A mean weighted by mass over ten of the bodies; arm_r_2 and arm_l_2 do not count toward the
    // balance.
    for (const Ref<Body>& bone :
         {body, pelvis, arm_r, arm_l, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l}) {
        moment += PositionOf(bone) * bone->Mass();
        mass += bone->Mass();
    }
    COM = moment / mass;
    tfCom->SetPosition(COM);
}

void RagdollCharacter::Balance() {
    // The braces matter: given a list, std::minmax returns values, whereas its form for two
    // arguments would return references to temporaries that are gone by the next line.
    const auto [rearFoot, frontFoot] = std::minmax({PositionOf(leg_foot_r).z, PositionOf(leg_foot_l).z});
    WalkBack = COM.z < rearFoot;
    if (WalkBack) LeanTarget(*body_Joint, slerpBackX);
    WalkForward = COM.z > frontFoot;
    if (WalkForward) LeanTarget(*body_Joint, slerpForwardX);

    // With feet at z 0 and 0.3 and a FallFactor of 0.4, a centre of mass at 0.35 walks forward and
    // one at 0.75 is also falling. Between the feet neither walking flag is set.
    Falling = COM.z > frontFoot + FallFactor || COM.z < rearFoot - FallFactor;
    LegsHeight = Falling ? kFallingLegsHeight : 1;
    SetDrives(*pelvis_Joint, Falling ? jointSpring_1 : jointSpring_3);
    if (Falling) {
        for (const Ref<SixAxisJoint>& arm : {arm_r_Joint, arm_l_Joint}) {
            arm->twistDrive = jointSpring_1;
            arm->swingDrive = jointSpring_2;
            LeanTarget(*arm, 0);
        }
    }

    // A pelvis at 0.5 and a chest at 0.58 count as fallen, since the chest is less than 0.1
    // higher. This comes after the choice of drives above because it overrides the pelvis drive.
    Fall = PositionOf(pelvis).y >= PositionOf(body).y - kFallenMargin;
    if (!Fall) return;
    SetDrives(*pelvis_Joint, jointSpring_1);
    StandUping();
}

void RagdollCharacter::StandUping() {
    if (WalkForward) LeanTarget(*body_Joint, kUprightChest);
    for (const Ref<SixAxisJoint>& arm : {arm_r_Joint, arm_l_Joint}) {
        if (WalkForward || WalkBack) SetDrives(*arm, jointSpring_4);
        float& x = arm->targetRotation.x;
        // The limit is tested before the push is added, so x may end slightly beyond it: in a
        // frame at 60 a second, 1.69 becomes 1.76 and then stays.
        if (WalkForward && x < kArmReach) x += kArmPushForward * Clock::TunedFrames(Clock::Delta());
        if (WalkBack && x > -kArmReach) x -= kArmPushBack * Clock::TunedFrames(Clock::Delta());
    }
}

void RagdollCharacter::LegsMoving() {
    const float rightFootAhead = PositionOf(leg_foot_r).z - PositionOf(leg_foot_l).z;
    if (WalkForward) ChooseFirstStep(rightFootAhead);
    // The sign is flipped because the trailing foot is the one ahead in z when walking back. With
    // the right foot at 0.1 and the left at 0.4, the right steps first going forward and the left
    // going back.
    if (WalkBack) ChooseFirstStep(-rightFootAhead);
    const Leg right{*leg_r_1_Joint, *leg_r_2_Joint, StepR, Step_R_Time, StartLegR1, StartLegR2};
    const Leg left{*leg_l_1_Joint, *leg_l_2_Joint, StepL, Step_L_Time, StartLegL1, StartLegL2};
    // Both legs refer to the same members, so a step that the right leg finishes here starts the
    // left one in this same physics step. A handover from left to right waits for the next.
    MoveLeg(right, left);
    MoveLeg(left, right);
}

/// The foot that trails steps first.
void RagdollCharacter::ChooseFirstStep(float rightFootLead) {
    // Setting both flags allows one choice per walk; after that MoveLeg alternates the legs. Feet
    // exactly level choose nothing yet.
    if (rightFootLead < 0 && !StepL && !Flag_Leg_R) StepR = Flag_Leg_R = Flag_Leg_L = true;
    if (rightFootLead > 0 && !StepR && !Flag_Leg_L) StepL = Flag_Leg_R = Flag_Leg_L = true;
}

void RagdollCharacter::MoveLeg(const Leg& leg, const Leg& other) {
    if (!leg.stepping) {
        EaseTarget(leg.thigh, leg.restThigh, kThighReturnRate);
        EaseTarget(leg.shin, leg.restShin, kShinReturnRate);
        return;
    }
    leg.stepTime += Clock::kStep;
    if (WalkForward) {
        leg.thigh.targetRotation.x += kThighLift * LegsHeight;
        leg.shin.targetRotation.x += kShinTuckForward * LegsHeight;
        other.thigh.targetRotation.x -= kStandingThighPush * LegsHeight;
    }
    if (WalkBack) {
        leg.shin.targetRotation.x += kShinTuckBack * LegsHeight;
        other.thigh.targetRotation.x += kStandingThighPush * LegsHeight;
    }
    if (leg.stepTime <= TimeStep) return;
    leg.stepTime = 0;
    leg.stepping = false;
    // Once the walk is over no step is handed on, and both legs ease back to rest.
    if (WalkForward || WalkBack) other.stepping = true;
}

}  // namespace Quenfel::Framework
