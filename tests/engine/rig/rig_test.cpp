#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/drawn_shape.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "engine/rig/close_up_fade.h"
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

// The followed object stands with its back to a wall; its aim point is 1.5 m up.
class CloseRigTest : public RigTest {
protected:
    OrbitRig& AddCloseRig() {
        OrbitRig& rig = AddRig(6, 50);
        rig.wallLayers = LayerBit(kWallLayer);
        rig.fixtureLayers = LayerBit(kFixtureLayer);
        rig.aimOffset = kUp * 1.5f;
        rig.overheadRise = 0.9f;
        rig.wallClearance = 0.3f;
        return rig;
    }

    /// Set up as the hero's rig is for his ragdoll: following his hips, with its orbits brought down for a body lying.
    OrbitRig& AddFallenRig() {
        OrbitRig& rig = AddCloseRig();
        rig.middle = {2.15f, 4.6f};
        rig.aimOffset = kUp * 1.55f;
        rig.lift = -1;
        rig.overheadRise = 1;
        rig.shoulderSide = 0.65f;
        rig.shoulderRise = 0.3f;
        rig.framedRadius = 0.4f;
        rig.steepestDownBeside = 35;
        rig.Object().Add<RigOffset>().offset = {0.55f, 0.25f, 0};
        return rig;
    }

    /// Set up as the hero's rig is to come in beside his head past a shoulder, with his body, 2 m tall and 0.35 m
    /// round, on its own layer.
    OrbitRig& AddShoulderRig() {
        OrbitRig& rig = AddCloseRig();
        rig.shoulderSide = 1;
        rig.shoulderRise = 0.45f;
        rig.shoulderDrop = 0.3f;
        rig.framedRadius = 0.3f;
        rig.framedAside = 0.4f;
        rig.framedHigh = 0.6f;
        rig.framedTop = 0.8f;
        rig.steepestDownBeside = 35;
        rig.steepestOverHead = 75;
        rig.bottom = {0.4f, 2.2f, 35};
        target.SetLayer(kBodyLayer);
        target.Add<CapsuleCollider>(0.35f, 2, kUp);
        return rig;
    }

    bool InView(Vec3 point) const {
        const Vec3 seen = camera.WorldToViewport(point);
        return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > camera.nearClip;
    }

    /// His head or a shoulder, as the rig set up by `AddShoulderRig` frames him, lies within the picture.
    bool SeesHim() const { return InView(kHead) || InView(kShoulders[0]) || InView(kShoulders[1]); }

    /// A corner of the camera's near plane lies inside a wall.
    bool NearPlaneInWalls() const {
        for (const float x : {0.f, 1.f})
            for (const float y : {0.f, 1.f})
                if (Physics::AnyInSphere(camera.ViewportToWorld({x, y, camera.nearClip}), 0.002f,
                                         Physics::Solids(LayerBit(kWallLayer))))
                    return true;
        return false;
    }

    /// The followed object made a vehicle, 2 m each way, on the wall layer: its hull.
    const Collider& AddVehicle() {
        target.SetLayer(kWallLayer);
        target.Add<Body>().SetGravity(false);
        return target.Add<BoxCollider>(Vec3{2, 2, 2}, kUp);
    }

    /// Looking from straight behind and a little to each side, the camera keeps as far off the drawn part of the
    /// vehicle and off its hull as off a wall; `also` checks more where it stands.
    void ExpectOffAtEachHeading(OrbitRig& rig, const MeshView& drawn, const Collider& hull,
                                const std::function<void(Vec3, const std::string&)>& also) {
        for (const float heading : {0.f, 3.f, 357.f}) {
            rig.heading = heading;
            RunSeconds(0.5f);
            const Vec3 at = eye.Position();
            const std::string where = Format("heading {}, the camera at {}", heading, testing::PrintToString(at));
            EXPECT_GT(DrawnDistance(drawn, at, kInfinity).value_or(0), rig.wallClearance - brain.nearPlaneSkin)
                << where;
            EXPECT_GT(Distance(at, hull.NearestPoint(at)), rig.wallClearance - brain.nearPlaneSkin) << where;
            also(at, where);
        }
    }

    /// A box between two corners.
    static SceneObject& AddBox(Vec3 corner, Vec3 opposite, int layer = kWallLayer) {
        SceneObject& box = SceneObject::Create("Box");
        box.SetLayer(layer);
        box.Add<BoxCollider>(Abs(opposite - corner), (corner + opposite) / 2);
        return box;
    }

    /// How far the view may look off the level, and how far the camera may move and turn from one sample to the next.
    struct Glide {
        float mostPitch, mostStep, mostTurn;  ///< Degrees; metres and degrees.
        /// Degrees that the view may look off the level with the camera within `overHeadWithin` metres of his middle
        /// across the ground, as over his head on the way to the other shoulder: none more than `mostPitch` if 0.
        float mostPitchOverHead = 0, overHeadWithin = 0;
    };

    /// Turning the view a full circle with his back to a wall 3 m thick.
    void ExpectGlidesWhileTurning(OrbitRig& rig, const Glide& glide) {
        AddBox({-10, 0, -0.35f}, {10, 10, -3});
        constexpr float kFrom = -180, kTurn = 360, kTurnSeconds = 9, kSampleRate = 30, kWallBehindWithin = 75;
        std::vector<Pose> atFirstRate;
        for (const int rate : {30, 60, 120}) {
            rig.heading = kFrom;
            RunSeconds(1);
            std::vector<std::pair<float, Pose>> samples;
            const int frames = RoundInt(kTurnSeconds * static_cast<float>(rate)),
                      perSample = rate / RoundInt(kSampleRate);
            for (int frame = 1; frame <= frames; ++frame) {
                rig.Steer({kTurn / static_cast<float>(frames), 0});
                Loop::RunFrame(1.f / static_cast<float>(rate));
                if (frame % perSample != 0) continue;
                const float heading = kFrom + kTurn * static_cast<float>(frame) / static_cast<float>(frames);
                samples.emplace_back(heading, eye.WorldPose());
                const std::string where = Format("{} fps, heading {}", rate, heading);
                const bool overHead = eye.Position().Flat().Length() < glide.overHeadWithin;
                EXPECT_LT(AngleBetween(eye.Forward(), eye.Forward().Flat()),
                          overHead ? glide.mostPitchOverHead : glide.mostPitch)
                    << where;
                EXPECT_FALSE(Physics::AnyInSphere(eye.Position(), rig.wallClearance - brain.nearPlaneSkin)) << where;
                if (!atFirstRate.empty()) {
                    const Pose& first = atFirstRate[samples.size() - 1];
                    EXPECT_LT(Distance(eye.Position(), first.position), 0.1f) << where;
                    EXPECT_LT(AngleBetween(eye.WorldPose().rotation, first.rotation), 2) << where;
                }
            }
            for (size_t i = 1; i < samples.size(); ++i) {
                const auto& [heading, pose] = samples[i];
                if (std::abs(heading) > kWallBehindWithin) continue;
                const Pose& last = samples[i - 1].second;
                EXPECT_LT(Distance(pose.position, last.position), glide.mostStep)
                    << rate << " fps, heading " << heading;
                EXPECT_LT(AngleBetween(pose.rotation, last.rotation), glide.mostTurn)
                    << rate << " fps, heading " << heading;
            }
            if (atFirstRate.empty())
                for (const auto& [heading, pose] : samples) atFirstRate.push_back(pose);
        }
    }

    /// The share of the joints of his upper body, as the rig set up by `AddShoulderRig` frames him, that lie within
    /// the picture.
    float UpperBodyInView() const {
        return static_cast<float>(std::ranges::count_if(kUpperBody, [&](Vec3 joint) { return InView(joint); })) /
               static_cast<float>(std::size(kUpperBody));
    }

    static constexpr int kWallLayer = 9, kFixtureLayer = 10, kBodyLayer = 11;
    static constexpr Vec3 kHead{0, 1.65f, 0}, kShoulders[] = {{-0.22f, 1.42f, 0}, {0.22f, 1.42f, 0}};
    /// His hips, spine, chest, neck, head and either shoulder, upper arm, forearm and hand, as he stands.
    static constexpr Vec3 kUpperBody[] = {{0, 1, 0},        {0, 1.2f, 0},     {0, 1.35f, 0},      {0, 1.55f, 0},
                                          {0, 1.65f, 0},    {-0.1f, 1.5f, 0}, {-0.22f, 1.42f, 0}, {-0.27f, 1.15f, 0},
                                          {-0.3f, 0.9f, 0}, {0.1f, 1.5f, 0},  {0.22f, 1.42f, 0},  {0.27f, 1.15f, 0},
                                          {0.3f, 0.9f, 0}};
};

TEST_F(CloseRigTest, PulledInByAWallTheCameraRisesOverTheAimPointAsFarAsTheCeilingLets) {
    AddCloseRig();
    AddBox({-10, 0, -0.5f}, {10, 10, -1.5f});
    RunFrames();
    EXPECT_NEAR(eye.Position().y, 2.4f, 0.05f);
    EXPECT_NEAR(eye.Position().z, -0.2f, 0.03f);
    AddBox({-10, 2.5f, -0.5f}, {10, 3, 5});
    RunFrames();
    EXPECT_NEAR(eye.Position().y, 2.2f, 0.05f);
    EXPECT_NEAR(eye.Position().z, -0.2f, 0.03f);
}

TEST_F(CloseRigTest, AWallWithinReachOfTheAimPointStillStopsTheCamera) {
    // It overhangs the object's feet, and comes to within 0.2 m of the aim point.
    const OrbitRig& rig = AddCloseRig();
    AddBox({-10, 1.3f, -0.2f}, {10, 10, -1.2f});
    RunFrames();
    EXPECT_GT(eye.Position().z, -0.2f);
    EXPECT_FALSE(Physics::AnyInSphere(eye.Position(), rig.wallClearance - brain.nearPlaneSkin));
}

TEST_F(CloseRigTest, APostWhereTheCameraWouldStandMovesItAside) {
    AddCloseRig();
    for (const float x : {0.f, 0.3f, -0.3f}) {
        SceneObject& post = AddBox({x - 0.2f, 0, -5.8f}, {x + 0.2f, 10, -6.2f}, kFixtureLayer);
        RunFrames();
        EXPECT_FALSE(Physics::AnyInSphere(eye.Position(), 0.29f, LayerBit(kFixtureLayer))) << x;
        EXPECT_LT(Distance(eye.Position(), {0, 2, -6}), 0.6f) << x;
        EXPECT_NEAR(eye.Position().y, 2, 0.05f) << x;
        post.DestroyNow();
    }
}

// Two posts stand where the camera would, each within its reach, one beside it and one ahead of it on the far side:
// moved out of the first, the camera comes against the corner of the second, which would move it back toward the
// first. It comes out of both at once.
TEST_F(CloseRigTest, TwoPostsWhereTheCameraWouldStandMoveItOutOfBoth) {
    AddCloseRig();
    AddBox({-0.35f, 0, -6.1f}, {-0.15f, 10, -5.9f}, kFixtureLayer);
    AddBox({0.3f, 0, -6.3f}, {0.5f, 10, -6.1f}, kFixtureLayer);
    RunFrames();
    EXPECT_FALSE(Physics::AnyInSphere(eye.Position(), 0.29f, LayerBit(kFixtureLayer)))
        << ::testing::PrintToString(eye.Position());
    EXPECT_LT(Distance(eye.Position(), {0, 2, -6}), 0.6f);
}

// A person 2 m tall and 0.35 m round, with a wall a metre behind him, a step behind him or at his back, seen from
// behind him and from either side of behind: the camera comes in beside his head, past a shoulder and a little over
// it, and looks down on him only so far that the street ahead stays in the picture. A metre from the wall it looks on
// the way it was steered. Closer, where he would stand beside the picture, it stands further along the wall, further
// from him than a metre out, and turns toward him until he stands well within the picture, his head and shoulders
// whole and his head in its upper half, and no further than still looks away from the wall; he is still steered along
// the heading. Whatever is in view of him is drawn whole, and nothing of him within reach of the near plane, which
// keeps out of the wall. The street 8 m ahead is in the picture but in three cases, where it is 3 m ahead. Flat
// against the wall looking straight out, from where the camera stands along it his head and that street lie 75
// degrees apart, and no view some 82 degrees wide shows both with his head well within it: that is geometry, and so
// is the turn of over 60 degrees toward him. A step from the wall looking straight out, and a metre from it turned
// 35 degrees, they lie 67 and 65 degrees apart, which a view with his head nearer its edge would show: there the
// framing turn puts him further in than leaves the street in the picture.
TEST_F(CloseRigTest, AWallRightBehindPutsTheCameraBesideHisHeadWithHimInThePicture) {
    OrbitRig& rig = AddShoulderRig();
    const Collider& body = *target.Get<CapsuleCollider>();
    MeshView& look = target.AddChild("Look").Add<MeshView>(Primitives::Quad());
    look.Object().SetLayer(kBodyLayer);
    eye.Add<CloseUpFade>().layers = LayerBit(kBodyLayer);
    constexpr float kSettleSeconds = 3;
    struct Case {
        float gap, heading, streetMetres, mostTurn;
    };
    constexpr Case kCases[] = {{1, 0, 8, 60},      {1, 35, 3, 60}, {1, -35, 8, 60}, {0.3f, 0, 3, 60}, {0.3f, 35, 8, 60},
                               {0.3f, -35, 8, 60}, {0, 0, 3, 69},  {0, 35, 8, 60},  {0, -35, 8, 60}};

    for (const auto [gap, heading, streetMetres, mostTurn] : kCases) {
        SceneObject& wall = AddBox({-10, 0, -0.35f - gap}, {10, 10, -4});
        rig.heading = heading;
        RunSeconds(kSettleSeconds);
        const std::string where = Format("{} m behind, heading {}", gap, heading);
        const Vec3 view = eye.Forward(), along = Quat::FromYaw(heading) * kForward;
        const float turn = std::abs(TurnBetween(heading, Heading(view)));
        EXPECT_LT(AngleBetween(view, view.Flat()), 25) << where << ": pitched so far";
        EXPECT_LT(turn, mostTurn) << where << ": turned so far";
        const Vec3 steered = OrbitRig::Steered(eye.Rotation()) * kForward;
        EXPECT_NEAR(TurnBetween(heading, Heading(steered)), 0, 0.5f) << where << ": steered by the framing turn";
        EXPECT_LT(eye.Position().y, 2.1f) << where << ": high over his head";
        EXPECT_GT(Distance(eye.Position(), kHead), 1.1f) << where << ": looking at him from too close";
        EXPECT_TRUE(InView(along * streetMetres + kUp)) << where << ": the street " << streetMetres << " m ahead";

        const Vec3 head = camera.WorldToViewport(kHead);
        EXPECT_TRUE(head.x > 0.2f && head.x < 0.8f) << where << ": his head across the picture at " << head.x;
        EXPECT_TRUE(head.y > 0.5f && head.y < 0.8f) << where << ": his head up the picture at " << head.y;
        EXPECT_TRUE(InView(kShoulders[0]) && InView(kShoulders[1])) << where << ": his shoulders out of view";
        EXPECT_TRUE(InView(kUp)) << where << ": his middle out of view";
        EXPECT_EQ(look.opacity, 1) << where << ": thinned out";
        const float nearReach = Distance(eye.Position(), camera.ViewportToWorld({0, 0, camera.nearClip}));
        if (Distance(eye.Position(), body.NearestPoint(eye.Position())) < nearReach)
            EXPECT_EQ(look.opacity, 0) << where << ": drawn within the near plane";
        for (const float x : {0.f, 1.f})
            for (const float y : {0.f, 1.f})
                EXPECT_FALSE(Physics::AnyInSphere(camera.ViewportToWorld({x, y, camera.nearClip}), 0.002f,
                                                  Physics::Solids(LayerBit(kWallLayer))))
                    << where;
        wall.DestroyNow();
    }
}

// With his back to a wall, steered to look up, the camera beside his head comes down and looks up past him rather than
// into the sky over him; turned on away from the wall all at once, it holds him in the picture in every frame of the
// turn, where the ease of its framing turn alone would lose him for most of a second.
TEST_F(CloseRigTest, BesideHisHeadHeStaysInThePictureLookingUpAndTurningAway) {
    OrbitRig& rig = AddShoulderRig();
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    constexpr int kFrames = 120;

    RunSeconds(3);
    rig.elevation = 0.1f;
    for (int frame = 0; frame < kFrames; ++frame) {
        RunFrames();
        EXPECT_TRUE(SeesHim()) << "looking up, frame " << frame;
    }
    EXPECT_GT(Degrees(std::asin(eye.Forward().y)), 5) << "looking up";
    // Beside the same shoulder all the way.
    rig.elevation = 0.5f;
    rig.heading = -45;
    RunSeconds(3);
    ASSERT_TRUE(SeesHim());
    rig.heading = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        RunFrames();
        EXPECT_TRUE(SeesHim()) << "turning, frame " << frame;
    }
}

// With his back to a wall, the view steered slowly from the middle orbit down to the bottom one, from looking down
// past his shoulder to looking up past it: the pitch eases over from the one to the other, with no jump where the
// steered view crosses the level.
TEST_F(CloseRigTest, BesideHisHeadTheViewPitchesUpEvenlyAsItIsSteeredUp) {
    OrbitRig& rig = AddShoulderRig();
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    constexpr float kFrameSeconds = 1.f / 60, kMostStepDegrees = 1.5f;
    RunSeconds(3);
    float last = Degrees(std::asin(eye.Forward().y));
    for (float elevation = 0.5f; elevation >= 0.1f; elevation -= 0.002f) {
        rig.elevation = elevation;
        Loop::RunFrame(kFrameSeconds);
        const float pitch = Degrees(std::asin(eye.Forward().y));
        EXPECT_LT(std::abs(pitch - last), kMostStepDegrees) << "elevation " << elevation;
        last = pitch;
    }
    EXPECT_GT(last, 5) << "looking up";
}

// With his back to a wall and a car parked nose to it beside him, the view steered to look up past him, whichever
// way: turned the car's way, the car pushes the camera up and out over its roof, well past his shoulder, and looking up
// from there it lost him (none of his upper body in view turned 60 degrees, the camera at 1.8 m over the roof); turned
// 15 degrees toward the wall on the car's far side, the way past the shoulder away from the car runs into the wall at a
// slant and the way past the other one into the car, and the camera rose over his head, where looking up it lost him.
// He stays in the picture.
TEST_F(CloseRigTest, BesideACarAlongTheWallAtHisBackHeStaysInThePictureLookingUp) {
    OrbitRig& rig = AddShoulderRig();
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    AddBox({-20, -1, -20}, {20, 0, 20});
    for (const float carSide : {1.f, -1.f}) {
        SceneObject& car = AddBox({0.45f * carSide, 0, -0.35f}, {2.25f * carSide, 1.5f, 4.2f});
        for (float heading = -90; heading <= 90; heading += 15)
            for (const float elevation : {0.1f, 0.5f, 0.9f}) {
                rig.heading = heading;
                rig.elevation = elevation;
                RunSeconds(2);
                EXPECT_GT(UpperBodyInView(), 0.5f)
                    << Format("the car on side {}, heading {}, elevation {}, the camera at {}", carSide, heading,
                              elevation, testing::PrintToString(eye.Position()));
                EXPECT_FALSE(NearPlaneInWalls());
            }
        car.DestroyNow();
    }
}

// Looking up beside his head with his back to a wall, the view is steered on to look level along the wall past his
// other shoulder, at once or in a quick turn: the camera goes over his head to that shoulder, looking down on him as it
// passes over him, and comes down beside him as the view turns onto him there. Steered at once, the view is turned off
// him by more than its eases follow: it is held on him, more than half of his upper body in the picture all the way
// over (he was out of it for 0.19-0.2 s and less than half of him in it for 0.4-0.47 s), while the player still steers
// by the view that he turned to. In the quick turn, which its
// eases follow, he stays in it all the way, and less than half of him is in it only for a fifth of a second, as the
// camera rises from beside his head and comes down beside the other shoulder. Alike at any frame rate.
TEST_F(CloseRigTest, GoingOverToHisOtherShoulderHeStaysInThePicture) {
    OrbitRig& rig = AddShoulderRig();
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    constexpr float kTo = 45, kSeconds = 3, kLeastShare = 0.5f;
    struct Steer {
        float turnSeconds, longestThinSeconds;
    };
    for (const int rate : {30, 60, 120})
        for (const auto [turnSeconds, longestThinSeconds] : {Steer{0, 0}, Steer{0.6f, 0.25f}}) {
            rig.heading = 0;
            rig.elevation = 0.1f;
            RunSeconds(3);
            ASSERT_TRUE(SeesHim());
            const float frameSeconds = 1.f / static_cast<float>(rate);
            float lostSeconds = 0, thinSeconds = 0;
            for (float time = frameSeconds; time <= kSeconds; time += frameSeconds) {
                const float turned = turnSeconds > 0 ? Saturate(time / turnSeconds) : 1;
                rig.heading = kTo * turned;
                rig.elevation = Mix(0.1f, 0.5f, turned);
                Loop::RunFrame(frameSeconds);
                if (UpperBodyInView() < kLeastShare) thinSeconds += frameSeconds;
                if (!SeesHim()) lostSeconds += frameSeconds;
                const Vec3 steered = OrbitRig::Steered(eye.Rotation()) * kForward;
                ASSERT_NEAR(TurnBetween(rig.heading, Heading(steered)), 0, 0.5f)
                    << Format("{} fps, turned in {} s, {} s on: steered by the hold", rate, turnSeconds, time);
            }
            const std::string where = Format("{} fps, turned in {} s", rate, turnSeconds);
            EXPECT_EQ(lostSeconds, 0) << where;
            EXPECT_LE(thinSeconds, longestThinSeconds) << where;
        }
}

// Under a shop's awning with his back to the front, steered to look steeply down: the camera stands along the front
// beside his head and looks down on him only so far that the top of his head stays under the top fifth of the
// picture, where the bars over the picture lie, and he is whole in it, whichever way along the street it looks.
TEST_F(CloseRigTest, UnderAnAwningLookingDownHisHeadStaysUnderTheTopOfThePicture) {
    OrbitRig& rig = AddShoulderRig();
    rig.fieldOfView = 55;
    rig.aimOffset = kUp * 1.55f;
    rig.framedRadius = 0.4f;
    rig.elevation = 0.95f;
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    AddBox({-10, 2.8f, -0.35f}, {10, 3, 1.5f});
    const Vec3 topOfHead = kHead + kUp * 0.15f;
    for (const float heading : {0.f, 20.f, -20.f}) {
        rig.heading = heading;
        RunSeconds(3);
        const std::string where = Format("heading {}", heading);
        EXPECT_LT(camera.WorldToViewport(topOfHead).y, rig.framedTop) << where;
        EXPECT_EQ(UpperBodyInView(), 1) << where;
        EXPECT_LT(Degrees(std::asin(eye.Forward().y)), -15) << where << ": looking down";
    }
}

// A step off a shop front under an awning whose underside slopes down away from the front, as the city's do, with the
// camera past his other shoulder as it looks straight out from the front: turned at once to look along the front, the
// way over his shoulder runs into the awning's underside on either side, and the camera stayed over his head (a sixth
// of his upper body in the picture a second on). It comes down beside his head, under the awning's low edge, and
// keeps more than half of him in the picture all along.
TEST_F(CloseRigTest, UnderASlopingAwningTurnedAlongTheFrontHeStaysInThePicture) {
    OrbitRig& rig = AddShoulderRig();
    rig.fieldOfView = 55;
    rig.aimOffset = kUp * 1.55f;
    rig.framedRadius = 0.4f;
    constexpr float kGap = 0.4f, kSlopeDegrees = 21, kSampleSeconds = 0.1f, kSeconds = 3;
    AddBox({-10, 0, -0.35f - kGap}, {10, 10, -4});
    // 1.4 m deep and 0.2 m thick, its underside 2.27 m up at its outer edge.
    SceneObject& awning = SceneObject::Create("Awning");
    awning.SetLayer(kWallLayer);
    awning.SetPosition({0, 2.62f, 0.3f - kGap});
    awning.SetRotation(Quat::FromAngles(kSlopeDegrees, 0, 0));
    awning.Add<BoxCollider>(Vec3{20, 0.2f, 1.4f});
    for (const float from : {10.f, -10.f})
        for (const float heading : {60.f, -60.f}) {
            rig.heading = from;
            RunSeconds(3);
            rig.heading = heading;
            for (float time = kSampleSeconds; time <= kSeconds; time += kSampleSeconds) {
                RunSeconds(kSampleSeconds);
                const std::string where = Format("from {} to heading {}, {} s on, the camera at {}", from, heading,
                                                 time, testing::PrintToString(eye.Position()));
                EXPECT_GT(UpperBodyInView(), 0.5f) << where;
                EXPECT_FALSE(NearPlaneInWalls()) << where;
            }
        }
}

// In a doorway's recess, both shoulders cramped by its sides and nearly alike, he sways by a few centimetres from one
// side to the other: the camera goes over to the shoulder with more room once at most and stays past it, rather than
// going back and forth over his head as the one side or the other has a little more room (over from one side of his
// head to the other 8 times in 6 s).
TEST_F(CloseRigTest, BothShouldersCrampedAlikeTheCameraStaysPastOneAsHeSways) {
    AddShoulderRig();
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    AddBox({-1.05f, 0, -0.35f}, {-2, 10, 3});
    AddBox({1.05f, 0, -0.35f}, {2, 10, 3});
    constexpr float kSway = 0.03f, kSwaysPerSecond = 0.6f, kSeconds = 6, kFrameSeconds = 1.f / 60, kBeside = 0.1f;
    RunSeconds(3);
    int crossings = 0;
    float lastSide = Sign(eye.Position().x);
    for (float time = 0; time < kSeconds; time += kFrameSeconds) {
        target.SetPosition({kSway * std::sin(2 * kPi * kSwaysPerSecond * time), 0, 0});
        Loop::RunFrame(kFrameSeconds);
        const float off = eye.Position().x - target.Position().x;
        if (std::abs(off) > kBeside && Sign(off) != lastSide) {
            ++crossings;
            lastSide = Sign(off);
        }
    }
    EXPECT_LE(crossings, 1);
}

// In the open, steered from the middle orbit to look up from the bottom one, which lies low and close behind him and
// whose tilt raises the view by 35 degrees over his head: the view looks up steeply, but only so far that his head and
// chest stay in the picture, his middle no lower than halfway up its lower third, rather than leaving him under its
// bottom edge, at every elevation on the way.
TEST_F(CloseRigTest, LookingUpInTheOpenHeStaysInTheLowerPartOfThePicture) {
    OrbitRig& rig = AddShoulderRig();
    rig.fieldOfView = 55;
    rig.aimOffset = kUp * 1.55f;
    rig.bottom = {0.15f, 1.4f, 35};
    rig.middleHeight = 1.3f;
    rig.Object().Add<RigOffset>().offset = {0.55f, 0.25f, 0};
    const Vec3 middle{0, rig.middleHeight, 0};
    for (float elevation = 0.5f; elevation >= 0; elevation -= 0.05f) {
        rig.elevation = elevation;
        RunSeconds(1);
        const std::string where = Format("elevation {}", elevation);
        EXPECT_TRUE(InView(kHead)) << where;
        EXPECT_TRUE(InView(middle)) << where;
        EXPECT_GT(camera.WorldToViewport(middle).y, 0.16f) << where << ": his middle low in the picture";
    }
    EXPECT_GT(Degrees(std::asin(eye.Forward().y)), 35) << "looking up";
}

// Steered to look steeply down, the camera looks down as steered in the open; backed against a wall under an awning,
// where it stands beside his head, it looks down only so far, rather than onto his own shoulder and body, and less
// where that would leave him over the picture; it turns on toward him until he stands nearer the middle of the picture
// than its edge, looking straight out from the wall or along it either way.
TEST_F(CloseRigTest, BesideHisHeadTheViewLooksDownOnlySoSteeply) {
    OrbitRig& rig = AddCloseRig();
    rig.shoulderSide = 0.65f;
    rig.shoulderRise = 0.3f;
    rig.framedRadius = 0.3f;
    rig.steepestDownBeside = 35;
    rig.elevation = 0.95f;
    target.SetLayer(kBodyLayer);
    target.Add<CapsuleCollider>(0.35f, 2, kUp);
    const auto down = [&] { return -Degrees(std::asin(eye.Forward().y)); };
    RunSeconds(1);
    EXPECT_GT(down(), 60);
    AddBox({-10, 0, -0.35f}, {10, 10, -4});
    AddBox({-10, 2.8f, -0.35f}, {10, 3, 1.5f});
    for (const float heading : {0.f, 20.f, -20.f}) {
        rig.heading = heading;
        RunSeconds(3);
        const std::string where = Format("heading {}", heading);
        EXPECT_LT(down(), 35.5f) << where;
        EXPECT_GT(down(), 15) << where;
        EXPECT_LT(eye.Position().y, 2.1f) << where;
        // Nearer the middle of the picture than its edge, which what he looks down on is about.
        for (const Vec3 his : {kHead, Vec3{0, 1, 0}}) {
            const float across = camera.WorldToViewport(his).x;
            EXPECT_GT(across, 0.25f) << where;
            EXPECT_LT(across, 0.75f) << where;
        }
    }
}

// Turning the view a full circle with his back to the wall, the camera keeps looking ahead with its near plane out of
// the wall, and alike at any frame rate. While the wall is behind him it glides from one shoulder to the other.
TEST_F(CloseRigTest, TurningWithHisBackToAWallTheCameraGlidesAlikeAtAnyFrameRate) {
    OrbitRig& rig = AddCloseRig();
    rig.shoulderSide = 0.65f;
    rig.shoulderRise = 0.3f;
    rig.framedRadius = 0.3f;
    ExpectGlidesWhileTurning(rig, {.mostPitch = 20, .mostStep = 0.2f, .mostTurn = 4});
}

// The same with the hero's own set-up, which stands further aside and higher and looks down on him: it looks down no
// further than its steepest beside him, and only over his head on the way to the other shoulder further, no further
// than its steepest there and as smoothly, never turning the view about.
TEST_F(CloseRigTest, TurningWithHisBackToAWallTheHerosCameraGlidesAlikeAtAnyFrameRate) {
    ExpectGlidesWhileTurning(
        AddShoulderRig(),
        {.mostPitch = 36, .mostStep = 0.3f, .mostTurn = 6, .mostPitchOverHead = 76, .overHeadWithin = 1.3f});
}

// A bus stop's back screen runs along the view, just past where the camera stops beside his head: the way out from
// there starts against the screen's end, and must not run on inside it.
TEST_F(CloseRigTest, TheWayOutFromBesideHisHeadDoesNotRunIntoAScreenItStartsAgainst) {
    OrbitRig& rig = AddCloseRig();
    rig.shoulderSide = 0.65f;
    rig.shoulderRise = 0.3f;
    rig.Object().Add<RigOffset>().offset = {0.55f, 0.25f, 0};
    const Collider& screen = *AddBox({0.94f, 0, 0.45f}, {4.54f, 2.5f, 0.63f}, kFixtureLayer).Get<BoxCollider>();
    for (const float elevation : {0.1f, 0.3f, 0.5f}) {
        rig.heading = -90;
        rig.elevation = elevation;
        RunSeconds(1);
        EXPECT_GT(Distance(eye.Position(), screen.NearestPoint(eye.Position())),
                  rig.wallClearance - brain.nearPlaneSkin)
            << "at elevation " << elevation << ", from " << testing::PrintToString(eye.Position());
    }
}

// He lies on the ground, seen from close by, when a car lands on him: its body takes in his aim point, the close-up
// that the camera came from and the camera's own place. The camera looks for walls from over the car rather than from
// within it, where no cast would see it.
TEST_F(CloseRigTest, ACarLandingOnHimLeavesTheCameraOutsideIt) {
    OrbitRig& rig = AddCloseRig();
    rig.middle = {1, 3};
    rig.overheadRise = 0;
    rig.aimOffset = kUp * 0.55f;
    target.SetPosition({0, 0.15f, 0});
    AddBox({-10, -1, -10}, {10, 0, 10});
    RunSeconds(1);
    const Collider& car = *AddBox({-0.9f, 0.2f, -3.5f}, {0.9f, 1.7f, 1}).Get<BoxCollider>();
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        EXPECT_GT(Distance(eye.Position(), car.NearestPoint(eye.Position())), rig.wallClearance - brain.nearPlaneSkin)
            << "frame " << frame << " at " << testing::PrintToString(eye.Position());
        for (const float x : {0.f, 1.f})
            for (const float y : {0.f, 1.f})
                EXPECT_FALSE(Physics::AnyInSphere(camera.ViewportToWorld({x, y, camera.nearClip}), 0.002f,
                                                  Physics::Solids(kAllLayers)))
                    << "frame " << frame;
    }
}

// He stands a hand's breadth from a broad fixture, as a screen or the side of a container, with the camera's orbit on
// its far side: the camera stays on his side of it.
TEST_F(CloseRigTest, ABroadFixtureRightBesideHimKeepsTheCameraOnHisSide) {
    OrbitRig& rig = AddCloseRig();
    rig.heading = 180;
    const Collider& screen = *AddBox({-10, 0, 0.15f}, {10, 3, 0.65f}, kFixtureLayer).Get<BoxCollider>();
    RunSeconds(1);
    EXPECT_LT(eye.Position().z, 0.15f);
    EXPECT_GT(Distance(eye.Position(), screen.NearestPoint(eye.Position())), rig.wallClearance - brain.nearPlaneSkin)
        << testing::PrintToString(eye.Position());
}

// He lies in a heap before a tall shop front, the rig following his hips 0.2 m up with its orbits brought down for a
// body lying, as the hips settle toward the front to within a ball's reach of it. The close-up that the camera came
// from sits against the front, and the way from there to the aim point runs a hair into it: the camera must neither
// climb the front, nor go into it, from any side.
TEST_F(CloseRigTest, LyingAgainstAShopFrontTheCameraNeitherClimbsNorEntersIt) {
    OrbitRig& rig = AddFallenRig();
    AddBox({40, -1, -60}, {90, 0.1f, 0});
    // The hips' way as they settle, frame by frame at 120 a second, and on along the front.
    const Vec3 settle[] = {{73.5f, 0.258f, -30.446f}, {73.405f, 0.209f, -30.297f}, {73.4f, 0.209f, -30.296f}};
    constexpr int kLegFrames = 15;
    // Where a ball stops against the front lies a hair either side of touching it: fronts a hair apart see both.
    for (const float hair : {0.f, 0.0001f, 0.0002f, 0.0003f, 0.0005f, 0.0007f}) {
        SceneObject& front = AddBox({50, 0.1f, -30 - hair}, {77, 45.9f, -3});
        for (float heading = -180; heading < 180; heading += 15) {
            rig.heading = heading;
            target.SetPosition(settle[0]);
            RunSeconds(1);
            for (int frame = 0; frame <= 2 * kLegFrames; ++frame) {
                const int leg = std::min(frame / kLegFrames, 1);
                const float along = static_cast<float>(frame - leg * kLegFrames) / kLegFrames;
                target.SetPosition(Mix(settle[leg], settle[leg + 1], along));
                Loop::RunFrame(1.f / 120);
                const std::string where = Format("front {} m out, heading {}, frame {}, the camera at {}", hair,
                                                 heading, frame, testing::PrintToString(eye.Position()));
                ASSERT_FALSE(NearPlaneInWalls()) << where;
                ASSERT_LT(eye.Position().y, 2.5f) << where;
            }
        }
        front.DestroyNow();
    }
}

// Knocked down beside a building, he is thrown into it, as a ragdoll's limbs may pass through a wall: the aim point
// lies inside the building, higher than a pile on him could be, and no cast from there would see its walls. The camera
// that stood outside stays outside, whichever way it was turned, near him at the front: it neither climbs the front
// onto the roof nor goes round the row. It comes back to him once he is out again.
TEST_F(CloseRigTest, ThrownIntoABuildingHeLeavesTheCameraOutsideIt) {
    OrbitRig& rig = AddFallenRig();
    AddBox({-20, -1, -20}, {20, 0.1f, 20});
    AddBox({-12, 0.1f, 0}, {0, 7.5f, 12});
    AddBox({0, 0.1f, 0}, {12, 10.7f, 12});
    const Vec3 outside{-0.1f, 0.3f, -0.3f}, thrownIn{-0.135f, 0.9f, 0.6f};
    // Over his head beside the front, and as far as the orbit.
    constexpr float kHighest = 3, kFurthest = 5.5f;
    for (float heading = -180; heading < 180; heading += 15) {
        rig.heading = heading;
        target.SetPosition(outside);
        RunSeconds(1);
        const Vec3 before = eye.Position();
        for (int frame = 0; frame < 60; ++frame) {
            target.SetPosition(Mix(outside, thrownIn, std::min(frame / 10.f, 1.f)));
            Loop::RunFrame(1.f / 60);
            ASSERT_FALSE(NearPlaneInWalls()) << "heading " << heading << ", frame " << frame << ", the camera at "
                                             << testing::PrintToString(eye.Position());
            if (frame < 10) continue;
            ASSERT_LT(eye.Position().y, kHighest) << "climbed the front, heading " << heading << ", frame " << frame;
            ASSERT_LT(Distance(eye.Position(), target.Position()), kFurthest)
                << "went round the row, heading " << heading << ", frame " << frame;
        }
        target.SetPosition(outside);
        RunSeconds(2);
        EXPECT_LT(Distance(eye.Position(), before), 0.2f) << "heading " << heading;
    }
}

// He is put into a building of a row from a street away, as by a teleport: his body and aim point lie within it, no
// close-up of the camera lies near him, the nearest side of the building is the one that it shares with the next, and
// the side that the camera last stood toward is the far one. The camera comes out across the nearest open side of the
// row, over the ground and near him, rather than staying within the buildings, going out into the next one or into
// the ground, or looking for him from the far side; with its orbit out in the street, he is in the picture.
TEST_F(CloseRigTest, PutIntoABuildingOfARowTheCameraComesOutOfTheRowNearHim) {
    OrbitRig& rig = AddCloseRig();
    AddBox({-40, -1, -40}, {40, 0.1f, 40});
    AddBox({-12, 0.1f, 0}, {0, 7.5f, 12});
    AddBox({0, 0.1f, 0}, {12, 10.7f, 12});
    const Vec3 street{-30, 0.1f, 6}, within{-0.4f, 0.1f, 2.5f}, aim = within + rig.aimOffset;
    // As far as its orbit, out in the street; the side of the row that it last stood toward is further.
    constexpr float kNear = 6.1f;
    for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
        rig.heading = 90;
        target.SetPosition(street);
        RunSeconds(1);
        target.SetPosition(within);
        rig.ForcePose(within, Quat::FromYaw(heading));
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            const std::string where = Format("heading {}, frame {}, the camera at {}", heading, frame,
                                             testing::PrintToString(eye.Position()));
            ASSERT_FALSE(NearPlaneInWalls()) << where;
            ASSERT_LT(Distance(eye.Position(), aim), kNear) << where;
        }
        if (heading == 0) {
            const Vec3 seen = camera.WorldToViewport(aim);
            EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0)
                << testing::PrintToString(seen);
        }
    }
}

// His aim point lies within a slab that hangs lower than his head, as the deck of a building raised on piers that he
// has crawled under, with less room under it than a ball of the clearance takes and tens of metres of it about him: no
// point near him is clear of both the deck and the ground. The camera stays in the gap as far from both as it can,
// rather than within the deck at his aim point.
TEST_F(CloseRigTest, WithItsAimPointWithinASlabTheCameraStaysInTheGapUnderIt) {
    OrbitRig& rig = AddCloseRig();
    AddBox({-30, -1, -30}, {30, 0, 30});
    AddBox({-30, 0.55f, -30}, {30, 30, 30});
    for (const float heading : {0.f, 90.f, 200.f}) {
        rig.heading = heading;
        RunFrames();
        const Vec3 at = eye.Position();
        EXPECT_GT(at.y, 0.1f) << "heading " << heading << ", the camera at " << testing::PrintToString(at);
        EXPECT_LT(at.y, 0.45f) << "heading " << heading << ", the camera at " << testing::PrintToString(at);
    }
}

// He drives a van through a tunnel that leaves less than the clearance beside and over it, and the camera is steered
// to look from the side: the way out there runs into the tunnel's wall, and the van's top into its roof. The camera
// goes out past the van's end instead, rather than staying within the van, and keeps out of the tunnel.
TEST_F(CloseRigTest, AVanFillingATunnelKeepsTheCameraOutOfBothPastItsEnd) {
    target.Add<Body>().SetGravity(false);
    const Collider& van = target.Add<BoxCollider>(Vec3{2, 2.5f, 4}, Vec3{0, 1.25f, 0});
    target.SetLayer(kWallLayer);
    const Ref<BoxCollider> tunnel[] = {AddBox({-5, 0, -30}, {-1.1f, 10, 30}).Get<BoxCollider>(),
                                       AddBox({1.1f, 0, -30}, {5, 10, 30}).Get<BoxCollider>(),
                                       AddBox({-5, 2.6f, -30}, {5, 10, 30}).Get<BoxCollider>(),
                                       AddBox({-5, -1, -30}, {5, 0, 30}).Get<BoxCollider>()};
    OrbitRig& rig = AddCloseRig();
    for (const float heading : {90.f, 270.f, 60.f}) {
        rig.heading = heading;
        RunSeconds(1);
        const Vec3 at = eye.Position();
        const std::string where = Format("heading {}, the camera at {}", heading, testing::PrintToString(at));
        EXPECT_GT(Distance(at, van.NearestPoint(at)), rig.wallClearance - brain.nearPlaneSkin) << where;
        for (const Ref<BoxCollider>& wall : tunnel)
            EXPECT_GT(Distance(at, wall->NearestPoint(at)), rig.wallClearance - brain.nearPlaneSkin) << where;
    }
}

// The same van shut in a garage that it fills, with less than the clearance at its ends as well: no way past any of
// its sides is clear. The camera goes out of the garage by its thinnest wall rather than staying within the van or
// the walls.
TEST_F(CloseRigTest, AVanShutInAGarageThatItFillsLeavesTheCameraOutOfBoth) {
    target.Add<Body>().SetGravity(false);
    target.Add<BoxCollider>(Vec3{2, 2.5f, 4}, Vec3{0, 1.25f, 0});
    target.SetLayer(kWallLayer);
    AddBox({-5, -1, -30}, {5, 0, 30});
    AddBox({-2.1f, 0, -30}, {-1.1f, 2.6f, 30});
    AddBox({1.1f, 0, -30}, {2.1f, 2.6f, 30});
    AddBox({-5, 2.6f, -30}, {5, 10, 30});
    AddBox({-5, 0, -30}, {5, 2.6f, -2.1f});
    AddBox({-5, 0, 2.1f}, {5, 2.6f, 30});
    OrbitRig& rig = AddCloseRig();
    for (const float heading : {90.f, 270.f, 0.f}) {
        rig.heading = heading;
        RunSeconds(1);
        const Vec3 at = eye.Position();
        EXPECT_FALSE(Physics::AnyInSphere(at, rig.wallClearance - brain.nearPlaneSkin, LayerBit(kWallLayer)))
            << "heading " << heading << ", the camera at " << testing::PrintToString(at);
    }
}

// Getting into a van from its left, the camera blends to its rig's shot on the right: the straight way there runs
// through the van, which the rigs, following it, look past.
TEST_F(CloseRigTest, ABlendToTheRigOfAVanKeepsOutOfTheVan) {
    target.Add<Body>().SetGravity(false);
    const Collider& van = target.Add<BoxCollider>(Vec3{2, 2.5f, 4}, Vec3{0, 1.25f, 0});
    target.SetLayer(kWallLayer);
    AddCloseRig().heading = 90;
    RunSeconds(1);
    AddCloseRig().heading = 270;
    for (int frame = 0; frame < 60; ++frame) {
        Loop::RunFrame(brain.blendSeconds / 60);
        ASSERT_GT(Distance(eye.Position(), van.NearestPoint(eye.Position())), 0.25f)
            << "frame " << frame << " at " << testing::PrintToString(eye.Position());
    }
}

// The same blend with the van parked along a building, closer to it than the camera's clearance: the way out of the van
// that the blend passes through leads toward the building, which the camera keeps out of as well.
TEST_F(CloseRigTest, ABlendThroughAVanParkedAlongABuildingKeepsOutOfBoth) {
    target.Add<Body>().SetGravity(false);
    const Collider& van = target.Add<BoxCollider>(Vec3{2, 2.5f, 4}, Vec3{0, 1.25f, 0});
    target.SetLayer(kWallLayer);
    for (const float gap : {0.05f, 0.15f, 0.25f}) {
        SceneObject& building = AddBox({1 + gap, 0, -20}, {12, 30, 20});
        const Collider& front = *building.Get<BoxCollider>();
        OrbitRig& from = AddCloseRig();
        from.heading = 90;
        RunSeconds(1);
        OrbitRig& to = AddCloseRig();
        to.heading = 270;
        for (int frame = 0; frame < 60; ++frame) {
            Loop::RunFrame(brain.blendSeconds / 60);
            const Vec3 at = eye.Position();
            const std::string where =
                Format("{} m from the building, frame {}, the camera at {}", gap, frame, testing::PrintToString(at));
            ASSERT_GT(Distance(at, van.NearestPoint(at)), to.wallClearance - brain.nearPlaneSkin) << where;
            ASSERT_GT(Distance(at, front.NearestPoint(at)), to.wallClearance - brain.nearPlaneSkin) << where;
        }
        from.Object().DestroyNow();
        to.Object().DestroyNow();
        building.DestroyNow();
    }
}

// He falls beside a shop front, his body a hand's breadth from it, and the camera blends from over his shoulder to the
// rig that looks down on him from far out, whose aim point lies low by his body: at no heading does the blend, or the
// rig's close-up, come within the clearance of the front.
TEST_F(CloseRigTest, ABlendToTheRigOfTheFallenKeepsClearOfTheFrontHeLiesBy) {
    const Collider& front = *AddBox({-20, 0, 0.35f}, {20, 30, 10}).Get<BoxCollider>();
    target.Add<Body>().SetGravity(false);
    target.Add<BoxCollider>(Vec3{1.8f, 0.3f, 0.5f}, Vec3{0, 0.15f, 0});
    target.SetLayer(kWallLayer);
    for (float heading = -180; heading < 180; heading += 30) {
        OrbitRig& standing = AddCloseRig();
        standing.heading = heading;
        RunSeconds(1);
        OrbitRig& fallen = AddCloseRig();
        fallen.aimOffset = kUp * 0.4f;
        fallen.top = fallen.middle = fallen.bottom = {4.2f, 3};
        fallen.inheritsView = true;
        for (int frame = 0; frame < 60; ++frame) {
            Loop::RunFrame(brain.blendSeconds / 40);
            const Vec3 at = eye.Position();
            ASSERT_GT(Distance(at, front.NearestPoint(at)), fallen.wallClearance - brain.nearPlaneSkin)
                << "heading " << heading << ", frame " << frame << ", the camera at " << testing::PrintToString(at);
        }
        standing.Object().DestroyNow();
        fallen.Object().DestroyNow();
    }
}

// He stands with his back to a van, which pulls the camera in beside him, and gets in: the van is his own body now, as
// it would be for its own rig. Rather than go out through the van to its orbit, to look at him through it from the far
// side, the camera cuts to his side of it, and keeps out of it and on that side.
TEST_F(CloseRigTest, AVehicleThatHeGetsIntoTurnsTheCameraToHisSideOfIt) {
    OrbitRig& rig = AddCloseRig();
    target.Add<Body>().SetGravity(false);
    const Vec3 aim = kUp * 1.5f;
    for (const float back : {3.f, 7.f}) {
        rig.heading = 0;
        SceneObject& van = AddBox({-1, 0, -0.4f}, {1, 2.5f, -back});
        van.Add<Body>().SetGravity(false);
        const Collider& side = *van.Get<BoxCollider>();
        RunSeconds(1);
        ASSERT_GT(eye.Position().z, -0.4f) << "the van pulls the camera in while he stands outside it";
        target.SetParent(van);
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            const Vec3 at = eye.Position();
            const std::string where =
                Format("{} m long, frame {}, the camera at {}", back + 0.4f, frame, testing::PrintToString(at));
            EXPECT_GT(Distance(at, side.NearestPoint(at)), rig.wallClearance - brain.nearPlaneSkin) << where;
            const std::optional<CastHit> through = Physics::CastLine(at, aim, Physics::Solids(LayerBit(kWallLayer)));
            EXPECT_FALSE(through && through->collider.Ptr() == &side) << "seen through the van, " << where;
        }
        EXPECT_NEAR(rig.heading, 180, 1) << "looking past him at the van";
        EXPECT_NEAR(eye.Position().z, 6, 0.1f) << "on his side, as far out as its orbit";
        target.SetParent(nullptr);
        van.DestroyNow();
    }
}

// He gets into a van that stands between the camera and him: the part of it that hides him thins out while it does,
// with what lies within it, its other parts and he stay whole, and it is whole again once it no longer stands between,
// or once he is out of it. A part that he is seen through anyway, as glass, stays whole.
TEST_F(CloseRigTest, APartOfAVehicleThatHeGetsIntoThinsOutWhileItHidesHim) {
    auto& fade = eye.Add<CloseUpFade>();
    fade.layers = LayerBit(kBodyLayer);
    fade.carrierOpacity = 0.4f;
    OrbitRig& rig = AddCloseRig();
    target.Add<Body>().SetGravity(false);
    const MeshView& his = target.Add<MeshView>(Primitives::Quad());
    SceneObject& van = AddBox({-1, 0, -3}, {1, 2.5f, -1});
    van.Add<Body>().SetGravity(false);
    const auto addPart = [&](Vec3 corner, Vec3 opposite) -> MeshView& {
        SceneObject& part = van.AddChild("Part", (corner + opposite) / 2);
        part.SetLocalScale(Abs(opposite - corner));
        return part.Add<MeshView>(Primitives::Cube());
    };
    MeshView& hull = addPart({-1, 0, -3}, {1, 2.5f, -1});
    const MeshView& mirror = addPart({2, 1, -1.2f}, {2.3f, 1.2f, -1});
    const MeshView& seat = addPart({-0.5f, 0.5f, -2.5f}, {0.5f, 1, -2});
    RunSeconds(1);
    EXPECT_EQ(hull.opacity, 1) << "a van that he is not in";
    target.SetParent(van);
    RunFrames();
    rig.Steer({-rig.heading, 0});  // Back to where it looks at him through the van.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(hull.opacity, fade.carrierOpacity);
    EXPECT_EQ(mirror.opacity, 1) << "off the way to him";
    EXPECT_FLOAT_EQ(seat.opacity, fade.carrierOpacity) << "within what is thinned out, it would show through it";
    EXPECT_EQ(his.opacity, 1);
    hull.SetMaterial(Material::Unlit({1, 1, 1, 0.3f}, nullptr, Blend::Alpha));
    RunSeconds(1);
    EXPECT_EQ(hull.opacity, 1) << "he is seen through it anyway";
    hull.SetMaterial(nullptr);
    RunSeconds(1);
    ASSERT_FLOAT_EQ(hull.opacity, fade.carrierOpacity);
    rig.heading = 180;
    RunSeconds(1);
    EXPECT_EQ(hull.opacity, 1) << "the camera looks at him from the other side, where the van is not in the way";
    rig.heading = 0;
    RunSeconds(1);
    target.SetParent(nullptr);
    RunSeconds(1);
    EXPECT_EQ(hull.opacity, 1) << "out of it";
}

// A drawn part of a vehicle that stands out of its colliders, as a boom, lies where its camera would be: the camera
// keeps as far off it as off the colliders, from every side, and keeps its distance from the vehicle's colliders too. A
// part that is not solid, as a rider's, is left to the close-up fade.
TEST_F(CloseRigTest, ADrawnPartOutsideAVehiclesCollidersKeepsTheCameraOffIt) {
    OrbitRig& rig = AddCloseRig();
    const Collider& hull = AddVehicle();
    SceneObject& boom = target.AddChild("Boom", {0, 2, -4});
    boom.SetLayer(kWallLayer);
    boom.SetLocalScale({0.2f, 0.2f, 4});
    const MeshView& drawn = boom.Add<MeshView>(Primitives::Cube());
    ExpectOffAtEachHeading(rig, drawn, hull, [&](Vec3 at, const std::string& where) {
        EXPECT_GT(Distance(at, target.Position()), 5) << "near its orbit still, " << where;
    });
    boom.SetLayer(kBodyLayer);
    rig.heading = 0;
    RunSeconds(0.5f);
    EXPECT_TRUE(Near(eye.Position(), {0, 2, -6}, 0.01f)) << "not solid";
}

// A vehicle backed up to a wall, its drawn body standing out of its colliders toward it: the way off the body leads
// into the wall. The camera comes in over the body until it is clear of both, whichever way it looks.
TEST_F(CloseRigTest, BetweenAWallAndADrawnBodyThatStandsOutOfItsCollidersTheCameraComesIn) {
    OrbitRig& rig = AddCloseRig();
    rig.middle = {1, 6};
    rig.overheadRise = 1.2f;
    const Collider& hull = AddVehicle();
    SceneObject& look = target.AddChild("Look", {0, 1.05f, -0.2f});
    look.SetLayer(kWallLayer);
    look.SetLocalScale({2.4f, 2.1f, 2.8f});
    const MeshView& drawn = look.Add<MeshView>(Primitives::Cube());
    AddBox({-10, 0, -2.5f}, {10, 10, -2});
    ExpectOffAtEachHeading(rig, drawn, hull,
                           [&](Vec3, const std::string& where) { EXPECT_FALSE(NearPlaneInWalls()) << where; });
}

// A van driving under a low fixture, its drawn body standing out of its colliders up to just under it: no point near
// is as far off the body as off the fixture, and the camera comes to rest in the gap. Its near plane is brought in to
// the room left there, rather than reaching into the body.
TEST_F(CloseRigTest, UnderALowFixtureOverADrawnRoofTheNearPlaneKeepsWithinTheRoomLeft) {
    OrbitRig& rig = AddCloseRig();
    const Collider& hull = AddVehicle();
    SceneObject& look = target.AddChild("Look", {0, 0.95f, -5});
    look.SetLayer(kWallLayer);
    look.SetLocalScale({12, 1.9f, 14});
    const MeshView& drawn = look.Add<MeshView>(Primitives::Cube());
    AddBox({-10, 2.35f, -20}, {10, 3.5f, 20}, kFixtureLayer);
    for (const float heading : {0.f, 20.f, 340.f}) {
        rig.heading = heading;
        RunSeconds(0.5f);
        const Vec3 at = eye.Position();
        const float reach = Distance(at, camera.ViewportToWorld({0, 0, camera.nearClip}));
        const std::string where = Format("heading {}, the camera at {}", heading, testing::PrintToString(at));
        EXPECT_GT(DrawnDistance(drawn, at, kInfinity).value_or(0), reach) << where;
        EXPECT_GT(Distance(at, hull.NearestPoint(at)), reach) << where;
        for (const float x : {0.f, 1.f})
            for (const float y : {0.f, 1.f})
                EXPECT_FALSE(Physics::AnyInSphere(camera.ViewportToWorld({x, y, camera.nearClip}), 0.002f,
                                                  Physics::Solids(kAllLayers)))
                    << where;
    }
}

// Fallen beside a low wall, with a car stopped along its far side: the way out of the car's end leads back into the
// wall, and the way round the wall is shut by the car. The camera keeps out of the wall, whichever way it looks.
TEST_F(CloseRigTest, FallenByALowWallWithACarAlongItTheCameraKeepsOutOfTheWall) {
    AddBox({-20, -1, -20}, {20, 0, 20});
    target.Add<Body>().SetGravity(false);
    target.Add<BoxCollider>(Vec3{1.8f, 0.3f, 0.5f}, Vec3{0, 0.15f, 0});
    target.SetLayer(kWallLayer);
    for (const float nearFace : {-0.3f, -0.4f, -0.5f}) {
        SceneObject& wall = AddBox({-20, 0, nearFace - 0.5f}, {20, 0.9f, nearFace}, kFixtureLayer);
        SceneObject& car = AddBox({-2.2f, 0, nearFace - 2.5f}, {2.2f, 1.5f, nearFace - 0.5f});
        for (float heading = -60; heading <= 60; heading += 15) {
            OrbitRig& rig = AddFallenRig();
            rig.heading = heading;
            for (int frame = 0; frame < 30; ++frame) {
                Loop::RunFrame(1 / 30.f);
                const Vec3 at = eye.Position();
                ASSERT_GT(Distance(at, wall.Get<BoxCollider>()->NearestPoint(at)),
                          rig.wallClearance - brain.nearPlaneSkin)
                    << "the wall's near face at " << nearFace << ", heading " << heading << ", frame " << frame
                    << ", the camera at " << testing::PrintToString(at);
            }
            rig.Object().DestroyNow();
        }
        wall.DestroyNow();
        car.DestroyNow();
    }
}

// A pickup drives past him at speed, close enough to pass through the ball of clearance about his body, as one that
// has just knocked him down does. Between two steps it is shown where it was part of the way there, behind where the
// last step put it and where every search finds it: the camera keeps out of it there, not only out of what is shown.
TEST_F(CloseRigTest, APickupDrivingPastHimAtSpeedLeavesTheCameraOutOfItBetweenSteps) {
    AddCloseRig();
    for (const float side : {0.1f, 0.25f, 0.5f}) {
        SceneObject& pickup = SceneObject::Create("Pickup");
        pickup.SetLayer(kWallLayer);
        pickup.SetPosition({-12, 0, side + 1});
        pickup.Add<BoxCollider>(Vec3{4.5f, 2, 2}, kUp);
        Body& body = pickup.Add<Body>();
        body.SetGravity(false);
        RunSeconds(1);
        body.SetVelocity(kRight * 27);
        for (int frame = 0; frame < 60; ++frame) {
            Loop::RunFrame(1.f / 60);
            ASSERT_FALSE(NearPlaneInWalls()) << side << " m off his middle, frame " << frame << ", the camera at "
                                             << testing::PrintToString(eye.Position()) << ", the pickup at "
                                             << testing::PrintToString(pickup.Position());
        }
        pickup.DestroyNow();
    }
}

// A camera shown between two physics steps, as a vehicle's is, goes round a post in its way as each step's shot did.
TEST_F(CloseRigTest, BetweenStepsTheCameraKeepsOutOfAPostAsEachStepDid) {
    OrbitRig& rig = AddCloseRig();
    brain.timing = RigBrain::Timing::PhysicsStep;
    Body& body = target.Add<Body>();
    body.SetGravity(false);
    RunFrames();
    const Collider& post = *AddBox({5.9f, 0, -6.1f}, {6.1f, 10, -5.9f}, kFixtureLayer).Get<BoxCollider>();
    body.SetVelocity(kRight * 15);
    float nearest = kInfinity;
    for (int frame = 0; frame < 144; ++frame) {
        Loop::RunFrame(1.f / 144);
        nearest = std::min(nearest, Distance(eye.Position(), post.NearestPoint(eye.Position())));
    }
    EXPECT_GT(nearest, rig.wallClearance - brain.nearPlaneSkin);
}

// Beside a tree, with a wreck lying across the way to the camera's orbit and along the trunk's other side: the camera
// stops against the wreck within reach of the trunk, and the way round the trunk leads into the wreck. The camera
// keeps out of the trunk and the wreck at once, whichever side of the way the trunk stands on.
TEST_F(CloseRigTest, HemmedInByATreeAndAWreckTheCameraKeepsOutOfBoth) {
    for (const float side : {1.f, -1.f}) {
        OrbitRig& rig = AddCloseRig();
        const auto mirrored = [&](Vec3 corner) { return Vec3{corner.x * side, corner.y, corner.z}; };
        const std::array solids{
            AddBox(mirrored({0.1f, 0, -3.6f}), mirrored({0.5f, 8, -2.4f}), kFixtureLayer).Get<BoxCollider>(),
            AddBox(mirrored({-3, 0, -5}), mirrored({3, 3, -3.3f})).Get<BoxCollider>(),
            AddBox(mirrored({-3, 0, -3.3f}), mirrored({-0.35f, 3, -2.6f})).Get<BoxCollider>()};
        constexpr const char* kNames[] = {"the trunk", "the wreck", "the wreck's side"};
        for (int frame = 0; frame < 30; ++frame) {
            Loop::RunFrame(1 / 30.f);
            const Vec3 at = eye.Position();
            for (size_t i = 0; i < solids.size(); ++i)
                ASSERT_GT(Distance(at, solids[i]->NearestPoint(at)), rig.wallClearance - brain.nearPlaneSkin)
                    << "within reach of " << kNames[i] << ", the trunk on side " << side << ", frame " << frame
                    << ", the camera at " << testing::PrintToString(at);
        }
        for (const Ref<BoxCollider>& solid : solids) solid->Object().DestroyNow();
        rig.Object().DestroyNow();
    }
}

// A low rail, as on a quay, running across the place of a camera on its lowest orbit: the camera is put on the near
// side of it, not at its end.
TEST_F(CloseRigTest, ACutShowsAtOnceTheShotThatTheRigSettlesOnWhereHeIsPut) {
    // He is put 12 m on, with his back to a wall, as another rig gives way to his: the first shot is the one that his
    // rig settles on there, in close past a shoulder and turned onto him, with nothing of a blend from the other rig's
    // view, of its heading, or of a chase after him.
    OrbitRig& rig = AddShoulderRig();
    rig.inheritsView = true;
    AddBox({-5, 0, -0.35f}, {10, 10, -3});
    for (const RigBrain::Timing timing : {RigBrain::Timing::LateFrame, RigBrain::Timing::PhysicsStep}) {
        brain.timing = timing;
        target.SetPosition({-12, 0, 0});
        OrbitRig& other = AddRig(3, 70);
        other.heading = 90;
        RunSeconds(1);
        other.Object().SetActive(false);
        target.SetPosition({});
        brain.Cut();
        RunFrames();
        const Pose cut = eye.WorldPose();
        const std::string where = Format("timing {}", int(timing));
        EXPECT_FALSE(brain.IsBlending()) << where;
        EXPECT_EQ(camera.fieldOfView, 50) << where;
        RunSeconds(3);
        EXPECT_LT(Distance(cut.position, eye.Position()), 0.01f) << where;
        EXPECT_LT(AngleBetween(cut.rotation, eye.WorldPose().rotation), 0.5f) << where;
        EXPECT_LT(eye.Position().z, 0) << where << ": behind him, as steered";
        EXPECT_GT(UpperBodyInView(), 0.9f) << where;
    }
}

TEST_F(CloseRigTest, ARailWhereTheCameraWouldStandPutsItOnTheNearSide) {
    OrbitRig& rig = AddCloseRig();
    rig.elevation = 0;
    const Collider& rail = *AddBox({-10, 0, -2.15f}, {30, 0.9f, -1.85f}, kFixtureLayer).Get<BoxCollider>();
    RunSeconds(1);
    EXPECT_GT(Distance(eye.Position(), rail.NearestPoint(eye.Position())), rig.wallClearance - brain.nearPlaneSkin);
    EXPECT_LT(std::abs(eye.Position().x), 0.1f);
    EXPECT_GT(eye.Position().z, -1.85f);
}

TEST_F(CloseRigTest, TheNearPlaneIsBroughtInWhileItsCornersWouldReachPastTheClearance) {
    OrbitRig& rig = AddCloseRig();
    rig.fieldOfView = 90;
    camera.nearClip = 0.3f;
    const auto reach = [&] { return Distance(eye.Position(), camera.ViewportToWorld({0, 0, camera.nearClip})); };
    RunFrames();
    EXPECT_NEAR(reach(), rig.wallClearance - brain.nearPlaneSkin, 0.001f);
    rig.wallClearance = 2;
    RunFrames();
    EXPECT_FLOAT_EQ(camera.nearClip, 0.3f) << "the plane as it was set";
    camera.nearClip = 0.05f;
    RunFrames();
    EXPECT_FLOAT_EQ(camera.nearClip, 0.05f);
}

TEST_F(RigTest, PeopleThinOutAsTheCameraComesCloseAndAreHiddenBeforeItsNearPlaneReachesThem) {
    constexpr int kPeople = 13;
    auto& fade = eye.Add<CloseUpFade>();
    fade.layers = LayerBit(kPeople);
    SceneObject& person = SceneObject::Create("Person");
    person.Add<CapsuleCollider>(0.35f, 2, kUp);
    MeshView& look = person.AddChild("Look").Add<MeshView>(Primitives::Quad());
    person.SetLayerOfTree(kPeople);
    const float hiddenWithin = Distance({}, camera.ViewportToWorld({0, 0, camera.nearClip})) + fade.marginMetres;
    const auto opacityAt = [&](float gap) {
        eye.SetPosition({0, 1, -0.35f - gap});
        RunFrames();
        return look.opacity;
    };
    EXPECT_EQ(opacityAt(3), 1);
    EXPECT_NEAR(opacityAt(hiddenWithin + fade.fadeMetres / 2), 0.5f, 0.02f);
    EXPECT_EQ(opacityAt(hiddenWithin - 0.01f), 0);
    EXPECT_EQ(opacityAt(3), 1) << "given back";
}

// A passer-by who stops between the camera and the hero it follows, a step in front of it, is hidden within a fifth of
// a second, at any frame rate, and comes back as quickly once he walks on; one beside the way to the hero, or further
// off than the fade reaches, stays whole.
TEST_F(RigTest, APasserByInFrontOfTheFollowedObjectIsHidden) {
    constexpr int kPeople = 13;
    auto& fade = eye.Add<CloseUpFade>();
    fade.layers = LayerBit(kPeople);
    fade.screenMetres = 2.5f;
    OrbitRig& rig = AddRig(4, 50);
    rig.aimOffset = kUp * 1.5f;
    target.Add<CapsuleCollider>(0.35f, 2, kUp);
    target.SetLayerOfTree(kPeople);
    SceneObject& person = SceneObject::Create("Person");
    person.Add<CapsuleCollider>(0.3f, 2, kUp);
    MeshView& look = person.AddChild("Look").Add<MeshView>(Primitives::Quad());
    person.SetLayerOfTree(kPeople);
    RunFrames();
    const Vec3 camera = eye.Position(), ahead = (rig.AimPoint() - camera).Flat().Normalized();
    const Vec3 across = Cross(kUp, ahead);
    for (const int rate : {30, 60, 120}) {
        const auto after = [&](Vec3 at, float seconds) {
            person.SetPosition(at);
            for (int frame = 0; frame < RoundInt(seconds * static_cast<float>(rate)); ++frame)
                Loop::RunFrame(1.f / static_cast<float>(rate));
            return look.opacity;
        };
        const Vec3 inFront = camera.Flat() + ahead * 1.5f;
        EXPECT_EQ(after(inFront + across * 1.5f, 0.5f), 1) << rate << " fps, beside the way to him";
        EXPECT_EQ(after(camera.Flat() + ahead * 3.2f + across * 0.6f, 0.5f), 1) << rate << " fps, by him";
        EXPECT_GT(after(inFront, 0.1f), 0.25f) << rate << " fps, at once";
        EXPECT_EQ(after(inFront, 0.15f), 0) << rate << " fps, in front of him";
        EXPECT_EQ(after(inFront + across * 1.5f, 0.25f), 1) << rate << " fps, given back";
    }
}

TEST_F(RigTest, AMarkedThingWithoutAColliderThinsOutByItsBoundsAsAPersonDoes) {
    auto& fade = eye.Add<CloseUpFade>();
    fade.layers = LayerBit(13);
    SceneObject& guide = SceneObject::Create("Guide");
    guide.SetPosition({0, 1, 0});
    MeshView* look = &guide.AddChild("Model").Add<MeshView>(Primitives::Quad());
    guide.Add<CloseUpFaded>();
    const float hiddenWithin = Distance({}, camera.ViewportToWorld({0, 0, camera.nearClip})) + fade.marginMetres;
    const float halfDepth = look->WorldBounds().HalfSize().z;
    const auto opacityAt = [&](float gap) {
        eye.SetPosition({0, 1, -halfDepth - gap});
        RunFrames();
        return look->opacity;
    };
    EXPECT_EQ(opacityAt(3), 1);
    EXPECT_NEAR(opacityAt(hiddenWithin + fade.fadeMetres / 2), 0.5f, 0.02f);
    EXPECT_EQ(opacityAt(hiddenWithin - 0.01f), 0);
    EXPECT_EQ(opacityAt(3), 1) << "given back";
    guide.At("Model").Destroy();
    RunFrames();
    look = &guide.AddChild("Swapped").Add<MeshView>(Primitives::Quad());
    EXPECT_EQ(opacityAt(hiddenWithin - 0.01f), 0) << "a look swapped in";
    guide.Get<CloseUpFaded>()->SetEnabled(false);
    EXPECT_EQ(opacityAt(0.01f), 1) << "no longer marked";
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
