#pragma once

#include "engine/physics/body.h"
#include "engine/physics/joint.h"
#include "game/devtools/fwd.h"

namespace Quenfel::Framework {

/// Keeps a simulated humanoid of twelve bodies on its feet through its joints' targets and drives alone, stepping along
/// the world's z toward wherever it leans. W and S push it, and Space makes it hop. Generate its joints before it is
/// created: it takes its rest pose then.
class RagdollCharacter : public Component {
public:
    Ref<Body> rb;                  ///< What the keys push.
    Ref<SceneObject> tfCom;        ///< Put on the centre of mass.
    Ref<SceneObject> tfCam;        ///< Turned toward that.
    Ref<SceneObject> tfCamTarget;  ///< Trails the right upper arm.

    Ref<Body> body, pelvis, arm_r, arm_r_2, arm_l, arm_l_2, leg_r_1, leg_r_2, leg_foot_r, leg_l_1, leg_l_2, leg_foot_l;
    Ref<SixAxisJoint> body_Joint, pelvis_Joint, arm_r_Joint, arm_r_2_Joint, arm_l_Joint, arm_l_2_Joint, leg_r_1_Joint,
        leg_r_2_Joint, leg_foot_r_Joint, leg_l_1_Joint, leg_l_2_Joint, leg_foot_l_Joint;

    float TouchForce = 200;
    float slerpBackX = -0.1f, slerpForwardX = 0;  ///< The x of the chest's target while it leans back and forward.
    float FallFactor = 0.4f;                      ///< Metres beyond both feet at which it is falling.
    float TimeStep = 0.2f;                        ///< Seconds of one step.
    float LegsHeight = 1;                         ///< Scales the swing of the legs.
    // Four drives, read at creation: limp, loose arms, a firm pelvis, and arms that push up.
    float positionSpring_1 = 0, positionSpring_2 = 150, positionSpring_3 = 300, positionSpring_4 = 320;
    float positionDamper_1 = 0, positionDamper_2 = 0, positionDamper_3 = 100, positionDamper_4 = 0;

    Vec3 COM;
    bool WalkBack = false, WalkForward = false, Falling = false, Fall = false;
    bool StepR = false, StepL = false;

    void Init();
    void OnInput();
    void OnCalculatorCOM();
    void Balance();
    void StandUping();
    void LegsMoving();

private:
    /// One leg's share of the state.
    struct Leg {
        SixAxisJoint &thigh, &shin;
        bool& stepping;
        float& stepTime;
        Quat restThigh, restShin;
    };

    void OnCreate() override { Init(); }
    void OnFrame() override;
    void OnPhysicsStep() override { LegsMoving(); }

    void ChooseFirstStep(float rightFootLead);
    void MoveLeg(const Leg& leg, const Leg& other);

    JointDrive jointSpring_1, jointSpring_2, jointSpring_3, jointSpring_4;
    bool Flag_Leg_R = false, Flag_Leg_L = false;  ///< The first step of this walk has been chosen.
    float Step_R_Time = 0, Step_L_Time = 0;
    Quat StartLegR1, StartLegR2, StartLegL1, StartLegL2;
};

}  // namespace Quenfel::Framework
