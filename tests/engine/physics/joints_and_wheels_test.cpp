/*
 * Hangs limbs from joints and puts a car on four wheels, then checks angles, speeds and resting
 * places against worked-out values. Limb builds a body whose origin is the joint's pivot, with its
 * collider centred 0.25 m below; a joint that is not connected holds its body to the world.
 * WheelTest lets its car settle in the constructor, so its tests start from rest.
 */
#include "engine/physics/joint.h"
#include "engine/physics/wheel.h"
#include "physics_test.h"

namespace Engine {
namespace {

class JointTest : public PhysicsTest {
protected:
    /// Half a metre long, hanging from its origin.
    static Body& Limb(SceneObject& object) {
        object.Add<CapsuleCollider>(0.08f, 0.5f, Vec3{0, -0.25f, 0});
        return object.Add<Body>(5);
    }
};

TEST_F(JointTest, AHingeSwingsToItsLimitAboutItsAxisOnly) {
    Body& door = Limb(Place("Door", {0, 5, 0}));
    door.SetGravity(false);
    door.Object().Add<HingeJoint>().SetLimits(-10, 40);
    for (int step = 0; step < 60; ++step) {
        // The torque pushes on all three axes alike; the hinge may let through only the turn about
        // x, up to 40 degrees, and must hold the origin in place.
        door.AddTorque({5, 5, 5});
        RunSteps(1);
    }
    EXPECT_LT(AngleBetween(door.Object().Rotation(), Quat::FromAngles(40, 0, 0)), 2);
    EXPECT_TRUE(Near(door.Object().Position(), {0, 5, 0}, 0.01f));
}

TEST_F(JointTest, ANestedChainThrownAtTheGroundHoldsTogetherAndComesToRest) {
    Ground();
    SceneObject& root = Place("Chain", {0, 8, 0});
    root.SetActive(false);
    std::vector<Ref<Body>> limbs = {Limb(root)};
    for (int i = 0; i < 5; ++i) {
        SceneObject& next = limbs.back()->Object().AddChild("Limb", {0, -0.5f, 0});
        Body& body = Limb(next);
        ConeJoint& joint = next.Add<ConeJoint>();
        joint.axis = -kUp;
        // The parent is still last in the list, as this limb is added only below. Turning the limb
        // after connecting it starts the chain bent by 60 degrees at each joint, outside the 43
        // degrees it must settle within.
        joint.Connect(limbs.back());
        next.SetLocalAngles({60, 0, 0});
        limbs.push_back(body);
    }
    for (const Ref<Body>& limb : limbs) limb->SetVelocity({12, -25, 3});
    root.SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return limbs[0]->Asleep(); }, 15));
    for (size_t i = 1; i < limbs.size(); ++i) {
        const SceneObject& limb = limbs[i]->Object();
        EXPECT_TRUE(Near(limb.LocalPosition(), {0, -0.5f, 0}, 0.02f));
        EXPECT_LT(AngleBetween(limb.LocalRotation() * kUp, kUp), 43);
        EXPECT_GT(limb.Position().y, -0.02f);
    }
}

TEST_F(JointTest, ADriveHoldsAnUnnormalisedTargetAgainstGravityLikeASpring) {
    Body& arm = Limb(Place("Arm", {0, 5, 0}));
    SixAxisJoint& joint = arm.Object().Add<SixAxisJoint>();
    joint.twistDrive = joint.swingDrive = {.spring = 300, .damper = 10};
    // This has length 1.41 and means 90 degrees about x. The drive must normalise it for its own
    // use but leave the field as written; the arm turns the opposite way, to -90.
    joint.targetRotation = {1, 0, 0, 1};
    RunSeconds(3);
    // Weight times lever over spring: 5 * 9.81 * 0.25 / 300 = 0.041 rad, so the level arm sags 2.3
    // degrees from its target.
    const float sag = Degrees(5 * 9.81f * 0.25f / 300);
    EXPECT_LT(AngleBetween(arm.Object().Rotation(), Quat::FromAngles(-90 + sag, 0, 0)), 1.5f);
    EXPECT_EQ(joint.targetRotation, (Quat{1, 0, 0, 1}));
}

TEST_F(JointTest, ALimitStopsBouncesOrCatchesLateAsItsFeelSays) {
    struct Case {
        LimitFeel feel;
        float lowestRebound, mostDegrees;
    };
    // The arm swings into its 10 degree limit within two steps.
    for (const auto& [feel, lowestRebound, mostDegrees] :
         {Case{{}, -1, 11.5f}, Case{{.bounciness = 0.8f}, 4, 11.5f}, Case{{.contactDistance = 1}, -1, 90}}) {
        Body& arm = Limb(Place("Arm", {0, 5, 0}));
        arm.SetGravity(false);
        SixAxisJoint& joint = arm.Object().Add<SixAxisJoint>();
        joint.twist = Freedom::Limited;
        joint.swingY = joint.swingZ = Freedom::Locked;
        joint.lowTwist = -10;
        joint.highTwist = 10;
        joint.lowTwistFeel = joint.highTwistFeel = feel;
        RunSteps(1);
        arm.SetSpin({20, 0, 0});
        // The centre of mass must move with the spin, here at 20 * 0.25 = 5 m/s, or the pivot
        // would not stand still and the joint would take up part of the swing.
        arm.SetVelocity(Cross(arm.Spin(), arm.WorldCenterOfMass() - arm.Object().Position()));
        float furthest = 0, rebound = 0;
        for (int step = 0; step < 5; ++step) {
            RunSteps(1);
            furthest = std::max(furthest, AngleBetween(arm.Object().Rotation(), Quat{}));
            // The arm swings in with positive spin about x, so a rebound shows as negative spin.
            rebound = std::max(rebound, -arm.Spin().x);
        }
        EXPECT_LT(furthest, mostDegrees) << feel.bounciness << " " << feel.contactDistance;
        if (lowestRebound > 0) {
            EXPECT_GT(rebound, lowestRebound);
        } else if (feel.contactDistance > 0) {
            EXPECT_GT(furthest, 14);
        } else {
            EXPECT_LT(rebound, 1.5f);
        }
        arm.Object().DestroyNow();
    }
}

TEST_F(JointTest, AJointThatProjectsItsTurnIsTurnedBackFromFarPastItsRules) {
    // The allowed ranges, 0 to 31 and 60 to 90 degrees, do not overlap, so the two settings must
    // differ clearly within two steps.
    for (const auto [projection, fewestDegrees, mostDegrees] :
         {std::tuple{JointProjection::PositionAndRotation, 0.f, 31.f}, {JointProjection::PositionOnly, 60.f, 90.f}}) {
        Body& arm = Limb(Place("Arm", {0, 5, 0}));
        arm.SetGravity(false);
        SixAxisJoint& joint = arm.Object().Add<SixAxisJoint>();
        joint.twist = joint.swingY = joint.swingZ = Freedom::Locked;
        joint.projection = projection;
        RunSteps(1);
        arm.Object().SetRotation(Quat::Around(kRight, 90));
        arm.Wake();
        RunSteps(2);  // The turn reaches the body in the first.
        const float degrees = AngleBetween(arm.Object().Rotation(), Quat{});
        EXPECT_GE(degrees, fewestDegrees);
        EXPECT_LE(degrees, mostDegrees);
        arm.Object().DestroyNow();
    }
}

class WheelTest : public PhysicsTest {
protected:
    WheelTest() {
        ground = Ground();
        SceneObject& car = Place("Car", {0, 0.3f, 0});
        car.Add<BoxCollider>(Vec3{1.8f, 0.8f, 4}, Vec3{0, 0.7f, 0});
        body = car.Add<Body>(1500);
        // The front pair comes first, left before right: wheels 0 and 1 are the ones steered
        // below, and the axles are 2.6 m apart.
        for (const float z : {1.3f, -1.3f})
            for (const float x : {-0.8f, 0.8f}) wheels.push_back(car.AddChild("Wheel", {x, 0.475f, z}).Add<Wheel>());
        RunSeconds(3);
    }

    void SetTorques(float motor, float brake) const {
        for (const Ref<Wheel>& wheel : wheels) {
            wheel->motorTorque = motor;
            wheel->brakeTorque = brake;
        }
    }

    Ref<Collider> ground;
    Ref<Body> body;
    std::vector<Ref<Wheel>> wheels;
};

TEST_F(WheelTest, ACarRestsDrivesStraightAndStopsDeadUnderAHugeBrake) {
    EXPECT_TRUE(body->Asleep());
    EXPECT_TRUE(Near(wheels[0]->HubPose().position, {-0.8f, 0.35f, 1.3f}, 0.01f));

    // The car is asleep, so torque alone must wake it. Four wheels push with 4 * 500 / 0.35 = 5714
    // N, which would bring 1500 kg to 15.2 m/s in 4 s; the expected speed lies a little under
    // that.
    SetTorques(500, 0);
    RunSeconds(4);
    const float speed = body->Velocity().z;
    EXPECT_NEAR(speed, 14.3f, 0.5f);
    EXPECT_NEAR(wheels[0]->Rpm(), speed / 0.35f * 30 / kPi, 2);
    EXPECT_NEAR(body->Object().Position().x, 0, 0.05f);

    // The motor still pulls. A brake 1600 times as strong must stop the wheels dead without
    // driving them backwards or tipping the car.
    SetTorques(500, 800'000);
    RunSeconds(3);
    EXPECT_TRUE(Near(body->Velocity(), {}, 0.01f));
    EXPECT_EQ(wheels[0]->Rpm(), 0);
    EXPECT_GT(body->Object().Up().y, 0.999f);
}

TEST_F(WheelTest, SteeringFollowsTheWheelbaseAndBrakesHoldOnASlope) {
    body->SetVelocity({0, 0, 5});
    wheels[0]->steerDegrees = wheels[1]->steerDegrees = 15;
    RunSeconds(1);
    // Yaw rate over speed is tan(steer) / wheelbase: 0.268 / 2.6 = 0.103 per metre, a circle of
    // about 9.7 m radius.
    EXPECT_NEAR(body->Spin().y / body->Velocity().Length(), std::tan(Radians(15)) / 2.6f, 0.01f);

    SetTorques(0, 2000);
    // Tilting gravity by about 17 degrees at its usual strength acts like a slope. After 3 s to
    // stop, the car may not creep more than 1 cm in 5 s.
    Physics::SetGravity({2, -9.4f, 2});
    RunSeconds(3);
    const Vec3 parked = body->Object().Position();
    RunSeconds(5);
    EXPECT_TRUE(Near(body->Object().Position(), parked, 0.01f));
}

}  // namespace
}  // namespace Engine
