#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/rig/rig_brain.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class RigTest : public EngineTest {
protected:
    OrbitRig& AddRig(float radius, float fieldOfView) {
        return Spawn<OrbitRig>([&](OrbitRig& rig) {
            rig.follow = target;
            rig.top = {8, 1};
            rig.middle = {2, radius};
            rig.bottom = {0.5f, 2};
            rig.fieldOfView = fieldOfView;
        });
    }

    SceneObject& target = SceneObject::Create("Target");
    SceneObject& eye = SceneObject::Create("Eye");
    Camera& camera = eye.Add<Camera>();
    RigBrain& brain = eye.Add<RigBrain>();
};

TEST_F(RigTest, SteeringMovesTheCameraOverItsOrbitsAndRecenteringBringsItBack) {
    OrbitRig& rig = AddRig(4, 50);
    rig.Steer({90, 0});
    RunFrames();
    EXPECT_TRUE(Near(eye.Position(), {-4, 2, 0}));
    EXPECT_TRUE(Near(eye.Forward(), -eye.Position().Normalized()));
    rig.Steer({0, 9});
    RunFrames();
    EXPECT_TRUE(Near(eye.Position(), {-1, 8, 0}));

    rig.headingRecentering = rig.elevationRecentering = {.enabled = true, .waitSeconds = 1, .seconds = 0.2f};
    RunSeconds(0.9f);
    EXPECT_TRUE(Near(eye.Position(), {-1, 8, 0}));
    RunSeconds(2);
    EXPECT_TRUE(Near(eye.Position(), {0, 2, -4}, 0.01f));
}

TEST_F(RigTest, AWallPullsTheCameraInAtOnceAndLetsItOutSlowly) {
    AddRig(6, 50).wallLayers = kAllLayers;
    SceneObject& wall = SceneObject::Create("Wall");
    wall.Add<BoxCollider>(Vec3{20, 20, 1}, Vec3{0, 0, -3.5f});
    RunFrames();
    EXPECT_NEAR(eye.Position().z, -2.75f, 0.05f);
    wall.SetActive(false);
    RunFrames();
    EXPECT_GT(eye.Position().z, -3.3f);
    RunSeconds(2);
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
}

TEST_F(RigTest, OfTheFixturesOnlyTheBroadPullTheCameraIn) {
    AddRig(6, 50).fixtureLayers = kAllLayers;
    SceneObject::Create("Post").Add<BoxCollider>(Vec3{0.4f, 20, 0.4f}, Vec3{0, 0, -2});
    RunFrames();
    EXPECT_NEAR(eye.Position().z, -6, 0.01f);
    SceneObject::Create("Screen").Add<BoxCollider>(Vec3{4, 20, 0.2f}, Vec3{0, 0, -4.1f});
    RunFrames();
    EXPECT_NEAR(eye.Position().z, -3.75f, 0.05f);
}

TEST_F(RigTest, TheBrainBlendsToTheRigEnabledLastAndInAPauseOnlyOnRealTime) {
    AddRig(4, 50);
    RunFrames();
    AddRig(8, 70);
    Clock::SetTimeScale(0);
    RunSeconds(1);
    EXPECT_NEAR(eye.Position().z, -4, 0.01f);
    brain.realTime = true;
    RunSeconds(brain.blendSeconds / 2);
    EXPECT_NEAR(eye.Position().z, -6, 0.2f);
    RunSeconds(1);
    EXPECT_NEAR(eye.Position().z, -8, 0.01f);
    EXPECT_EQ(camera.fieldOfView, 70);
}

TEST_F(RigTest, TheCameraKeepsASteadyDistanceToAFastBodyWithEitherTiming) {
    Body& body = target.Add<Body>();
    body.SetGravity(false);
    body.SetVelocity(kForward * 30);
    AddRig(5, 50);
    for (const RigBrain::Timing timing : {RigBrain::Timing::LateFrame, RigBrain::Timing::PhysicsStep}) {
        brain.timing = timing;
        RunSeconds(2);
        const float settled = Distance(eye.Position(), target.Position());
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames();
            EXPECT_NEAR(Distance(eye.Position(), target.Position()), settled, 0.01f);
        }
    }
}

}  // namespace
}  // namespace Engine
