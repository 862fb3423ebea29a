#include "engine/render/cloth.h"
#include "engine/render/lines.h"
#include "engine/render/view.h"
#include "game/hero/motion/flight_walls.h"
#include "game/hero/motion/hero_anim_controller.h"
#include "game/hero/motion/physics_support.h"
#include "game/hero/motion/rope.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

using enum WallObstacleTypeGame;

SceneObject& AddBlock(Vec3 low, Vec3 high) {
    SceneObject& block = SceneObject::Create("Block");
    block.Add<BoxCollider>(high - low, (low + high) / 2);
    return block;
}

using MotionTest = EngineTest;

TEST_F(MotionTest, ObstaclesAreSortedByHeightAndNeedRoomAbove) {
    const auto probe = [] { return WallObstacleHelperGame::FindObstacle({}, kForward, 3, 3, kAllLayers); };
    for (const auto& [height, kind] :
         {std::pair{0.4f, None}, {0.9f, ObstacleLow}, {1.2f, ObstacleMedium}, {2.f, ObstacleHigh}, {3.2f, None}}) {
        SceneObject& wall = AddBlock({-1, 0, 2}, {1, height, 3});
        EXPECT_EQ(probe().Type, kind) << height;
        wall.DestroyNow();
    }
    AddBlock({-1, 0, 2}, {1, 1.4f, 3});
    EXPECT_TRUE(Near(probe().WallPoint, {0, 1.4f, 2.25f}));
    AddBlock({-1, 3.2f, 2}, {1, 4, 3});
    EXPECT_EQ(probe().Type, None);
}

// A top with no room for him on it is no obstacle to vault: a low wall against a front, or a low solid inside a
// building, which the probe for the top finds as it starts within the building. The vault put him inside it.
TEST_F(MotionTest, ATopWithoutRoomForHisBodyIsNoObstacleToVault) {
    const auto probe = [] { return WallObstacleHelperGame::FindObstacle({}, kForward, 3, 3, kAllLayers); };
    for (const float wallDepth : {0.4f, 1.f}) {
        SceneObject& low = AddBlock({-1, 0, 2}, {1, 0.9f, 2 + wallDepth});
        EXPECT_EQ(probe().Type, ObstacleLow) << wallDepth;
        SceneObject& building = AddBlock({-1, 0, wallDepth < 1 ? 2 + wallDepth : 2}, {1, 8, 6});
        EXPECT_EQ(probe().Type, None) << wallDepth;
        low.DestroyNow();
        building.DestroyNow();
    }
}

TEST_F(MotionTest, TheWallSensorsForgiveTenChecksAndRestAfterAJump) {
    auto& sensors = Spawn<ClimbingSensors>([](ClimbingSensors& fresh) {
        fresh.TopPoint = fresh.Object().AddChild("Top", kUp * 1.5f);
        fresh.BottomPoint = fresh.Object().AddChild("Bottom", kUp * 0.5f);
        fresh.playerTransform = fresh.Object();
        fresh.HookLayerMask = kAllLayers;
    });
    AddBlock({-1, 0, 0.5f}, {1, 2, 1});
    EXPECT_TRUE(sensors.CheckWall().hasWall);
    sensors.Object().Move(kUp);
    int forgiven = 0;
    while (forgiven < 20 && sensors.CheckWall().hasWall) ++forgiven;
    EXPECT_EQ(forgiven, 10);
    EXPECT_TRUE(sensors.CheckWall().shouldClimbToTop);

    sensors.Object().SetPosition({});
    sensors.DisableSensorsForJumpOffTheWall();
    RunSeconds(0.9f);
    EXPECT_FALSE(sensors.CheckWall().hasWall);
    RunSeconds(0.2f);
    EXPECT_TRUE(sensors.CheckWall().hasWall);
}

TEST_F(MotionTest, TheWallSensorsReadAWallAsIfTheClimberStoodUpright) {
    // A spell cast in the air turns the hero to look along its aim, down at the ground as likely as not. Rays pitched
    // with him saw the wall with the lower one only and took it for its top edge, and the pull-up went into the wall.
    AddBlock({-3, 0, 0.5f}, {3, 2, 1});
    const struct {
        float height, pitch, yaw;
        bool climbToTop;
    } cases[] = {{0, 0, 0, false}, {0, 65, 0, false}, {0, 65, 40, false}, {1, 0, 0, true}, {1, 65, 40, true}};
    for (const auto& [height, pitch, yaw, climbToTop] : cases) {
        auto& sensors = Spawn<ClimbingSensors>([&](ClimbingSensors& fresh) {
            fresh.Object().SetPose(kUp * height, Quat::FromAngles(pitch, yaw, 0));
            fresh.TopPoint = fresh.Object().AddChild("Top", kUp * 1.5f);
            fresh.BottomPoint = fresh.Object().AddChild("Bottom", kUp * 0.5f);
            fresh.playerTransform = fresh.Object();
            fresh.HookLayerMask = kAllLayers;
        });
        const ClimbingSensors::Reading reading = sensors.CheckWall();
        EXPECT_EQ(reading.hasWall, !climbToTop) << height << " " << pitch << " " << yaw;
        EXPECT_EQ(reading.shouldClimbToTop, climbToTop) << height << " " << pitch << " " << yaw;
        EXPECT_TRUE(Near(sensors.UprightPoint(kForward), Vec3{kUp * height + Quat::FromYaw(yaw) * kForward}));
        sensors.Object().DestroyNow();
    }
}

TEST_F(MotionTest, TweensEndOnTheirTargetAndReportOnce) {
    SceneObject& object = SceneObject::Create("Mover");
    int reports = 0;
    GameTweenerCore::Instance()->MoveTo(object, kUp, 0.2f, [&] { ++reports; });
    GameTweenerCore::Instance()->RotateTo(object, Quat::FromYaw(90), 0, [&] { reports += 10; });
    RunSeconds(0.1f);
    EXPECT_EQ(reports, 10);
    EXPECT_NEAR(object.Position().y, 0.5f, 0.11f);
    RunSeconds(0.5f);
    EXPECT_EQ(reports, 11);
    EXPECT_TRUE(Near(object.Position() + object.Forward(), {1, 1, 0}));
}

TEST_F(MotionTest, TheStepLifterMeasuresFromItsBodyWhereverThatIsMade) {
    auto& stairs = Spawn<StairClimb>([](StairClimb& fresh) {
        fresh.Object().SetPosition(kUp * 50);
        fresh.stepRayLower = fresh.Object().AddChild("Lower", kUp * 0.05f);
        fresh.stepRayUpper = fresh.Object().AddChild("Upper");
    });
    SceneObject& wall = AddBlock({-1, 50, 0.05f}, {1, 52, 1});
    RunSeconds(0.2f);
    EXPECT_EQ(stairs.Object().Position().y, 50);
    wall.Move(kUp * -1.8f);
    RunSeconds(0.2f);
    EXPECT_NEAR(stairs.Object().Position().y, 50.17f, 0.03f);
}

// Beyond about 99 m, and within about 1 m, the curve of the pull turns negative: a yank would throw its target away.
TEST_F(MotionTest, ARopeYankPullsMostAtFiftyMetresAndNeverPushes) {
    for (const auto& [metres, pull] :
         {std::pair{10.f, 8.f}, {50.f, 24.f}, {98.f, 0.96f}, {120.f, 0.f}, {141.f, 0.f}, {0.5f, 0.f}})
        EXPECT_NEAR(HeroAnimController::ForceScale(metres), pull, 1e-3) << metres;
}

TEST_F(MotionTest, ARopeReportsItsArrivalOnceAndCanBeShotAgainAfterItWasHidden) {
    auto& rope = Spawn<Rope>([](Rope& fresh) {
        fresh.Object().Add<LineView>();
        fresh.HookPlaceholder = SceneObject::Create("Hand");
        fresh.grapplingRope = fresh.Object().Add<GrapplingRope>();
        fresh.grapplingRope->moveCurve = Curve::Straight({{0, 0}, {200, 200}});
    });
    int arrivals = 0, cancels = 0;
    const auto shoot = [&](float distance) {
        rope.ShootTarget(kForward * distance, 0.2f, 0.2f, false, [&] { ++arrivals; }, [&] { ++cancels; });
    };
    shoot(0.9f);
    EXPECT_EQ(cancels, 1);
    shoot(20);
    RunSeconds(0.3f);
    rope.Object().SetActive(false);
    rope.Object().SetActive(true);
    shoot(20);
    RunSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(rope.grapplingRope->Lr()->points.size(), 201u);
    EXPECT_TRUE(Near(rope.grapplingRope->Lr()->points.back(), kForward * 20, 0.01f));
    rope.Decrease();
    RunSeconds(0.2f);
    EXPECT_FALSE(rope.RopeEnabled());
}

TEST_F(MotionTest, AThinRoofCatchesAFallAndAThinWallAPassWithoutLiftingIt) {
    // The probe rides a metre above the feet: a pass through a wall must not raise the body to the probe's height.
    AddBlock({-5, 10, -5}, {5, 10.05f, 5});
    AddBlock({20, -5, -5}, {20.05f, 30, 5});
    const struct {
        Vec3 from, to, caught;
    } cases[] = {{kUp * 20, {}, {0, 10.5f, 0}}, {{18, 5, 0}, {23, 4.9f, 0}, {19.55f, 4.9f, 0}}};
    for (const auto& [from, to, caught] : cases) {
        auto& guard = Spawn<GameDontGoThroughThings>([&](GameDontGoThroughThings& fresh) {
            fresh.Object().SetPosition(from);
            fresh.Object().Add<Body>().SetKinematic(true);
            fresh.Object().Add<CapsuleCollider>(0.5f, 2, kUp);
            fresh.Object().Add<HeroAnimController>();
        });
        RunSeconds(0.1f);
        guard.Object().SetPosition(to);
        RunSeconds(0.1f);
        EXPECT_TRUE(Near(guard.Object().Position(), caught, 0.01f))
            << ::testing::PrintToString(guard.Object().Position());
        guard.Object().Destroy();
    }
}

TEST_F(MotionTest, ABodyLeftInsideASolidIsPutOutByItsNearestSideAndNeverDown) {
    // The ground's top is at 0 and a wall stands on it from x = 10 on; the next wall from x = 12 on.
    AddBlock({-20, -7, -20}, {20, 0, 20});
    AddBlock({10, 0, -5}, {12, 20, 5});
    AddBlock({12, 0, -5}, {14, 20, 5});
    const struct {
        Vec3 from, to;
    } cases[] = {
        {{0, -1.5f, 0}, {0, 0.05f, 0}},         // Sunk in the ground: up onto it, not down through its floor.
        {{0, -6.5f, 0}, {0, 0.05f, 0}},         // Near the ground's floor all the same.
        {{10.2f, 0, 0}, {9.45f, 0, 0}},         // Into a wall: back out by the side it came in by.
        {{11.9f, 0, 0}, {9.45f, 0, 0}},         // Nearer the next wall, which that side leads into.
        {{10.2f, 0, 4.9f}, {10.2f, 0, 5.55f}},  // Near its end: out round the end.
    };
    for (const auto& [from, to] : cases) {
        auto& keeper = Spawn<KeepOutOfSolids>([&](KeepOutOfSolids& fresh) {
            fresh.layerMask = kAllLayers;
            fresh.Object().SetPosition(from);
            fresh.Object().Add<Body>().SetKinematic(true);
            fresh.Object().Add<CapsuleCollider>(0.5f, 2, kUp);
        });
        RunSeconds(0.1f);
        EXPECT_TRUE(Near(keeper.Object().Position(), from)) << "put out before its patience ran out";
        RunSeconds(0.2f);
        EXPECT_TRUE(Near(keeper.Object().Position(), to, 0.01f))
            << ::testing::PrintToString(from) << " -> " << ::testing::PrintToString(keeper.Object().Position());
        keeper.Object().Destroy();
    }
}

// A front faces -z from z = 0 with an awning over the pavement, and a climber holds it under the awning. However a pull
// or a spell has turned him, he goes round the awning out from the front and onto its top, never into the building:
// the way out was taken from behind his back, so turned along the front he found none, and turned away from it his
// way round went through the front with his body let through.
TEST_F(MotionTest, AClimberGoesRoundAnOverhangOutFromTheWallHowEverHeIsTurned) {
    constexpr float kRadius = 0.3f, kHeight = 1.8f, kAwningTop = 2.9f;
    AddBlock({-20, -1, -20}, {20, 0, 20});
    AddBlock({-10, 0, 0}, {10, 10, 2});
    AddBlock({-2.7f, 2.65f, -1.3f}, {2.7f, kAwningTop, 0});
    const Vec3 feet{1.5f, 0.8f, -kRadius - 0.01f}, front = -kForward, slant = (kRight + front).Normalized();
    const struct {
        Vec3 forward, lastWallNormal;
    } cases[] = {
        {-front, {}},      // Facing the front before he has touched it.
        {-front, front},   // Facing it, as he climbs.
        {kRight, front},   // Turned along it.
        {slant, front},    // Turned half away from it.
        {front, front},    // His back to it.
        {kRight, slant},   // His last touch at a slant.
        {-front, kRight},  // His last touch elsewhere, facing it.
    };
    for (const auto& [forward, lastWallNormal] : cases) {
        const WallObstacleHelperGame::Climber climber{.feet = feet,
                                                      .forward = forward,
                                                      .lastWallNormal = lastWallNormal,
                                                      .height = kHeight,
                                                      .radius = kRadius,
                                                      .climbable = 0.5f};
        const auto way = WallObstacleHelperGame::FindWayRound(climber, Physics::Solids(kAllLayers));
        const std::string turned = ::testing::PrintToString(forward) + " " + ::testing::PrintToString(lastWallNormal);
        EXPECT_TRUE(way) << turned;
        if (!way) continue;
        for (const Vec3 point : *way) EXPECT_LE(point.z, -kRadius) << turned << " " << ::testing::PrintToString(point);
        EXPECT_GT(way->back().y, kAwningTop) << turned;
        EXPECT_GT(way->back().z, -1.3f) << turned;
        EXPECT_NEAR(way->back().x, feet.x, 0.01f) << turned;
    }

    // Turned along the front or away from it before he has touched it, he finds no wall to go round from.
    for (const Vec3 forward : {kRight, front}) {
        const WallObstacleHelperGame::Climber climber{
            .feet = feet, .forward = forward, .height = kHeight, .radius = kRadius, .climbable = 0.5f};
        EXPECT_FALSE(WallObstacleHelperGame::FindWayRound(climber, Physics::Solids(kAllLayers)));
    }
}

// A face stands ahead of a climber who hangs too low on it to cling to it, as the rope leaves him under a sign. He goes
// up over its top edge onto the nearest top past it that bears him across his width with room to stand: past a sign's
// thin board onto the roof it stands on, or onto a deep ledge just past its edge; never onto the board's edge itself
// or a ledge narrower than he is, over a face that goes on up past his reach, nor under a ceiling. The rope had dropped
// him from under the sign.
TEST_F(MotionTest, AClimberTooLowOnAShortFaceGoesOverItsTopOntoWhatBearsHim) {
    constexpr float kRadius = 0.35f, kHeight = 2, kFace = 1;  // The face's plane is z = kFace.
    const Vec3 feet{0, 5.6f, kFace - 0.5f};
    const WallObstacleHelperGame::Climber climber{
        .feet = feet, .forward = kForward, .height = kHeight, .radius = kRadius, .climbable = 0.5f};
    const struct Case {
        const char* what;
        std::vector<std::pair<Vec3, Vec3>> blocks;
        std::optional<Vec3> onTop;  ///< Where his feet end up, to a step; none for no way.
    } cases[] = {
        {"a sign on a roof",
         {{{-7, 5, kFace}, {7, 6, kFace + 9}}, {{-3, 6, kFace}, {3, 7.1f, kFace + 0.2f}}},
         Vec3{0, 6, kFace + 0.2f + kRadius}},
        {"a deep ledge", {{{-3, 5, kFace}, {3, 7, kFace + 3}}}, Vec3{0, 7, kFace + kRadius}},
        {"a sign with nothing behind it", {{{-3, 6, kFace}, {3, 7.1f, kFace + 0.2f}}}, std::nullopt},
        {"a ledge narrower than he is thick", {{{-3, 6, kFace}, {3, 7.1f, kFace + 0.45f}}}, std::nullopt},
        {"a face past his reach", {{{-3, 5, kFace}, {3, 7.8f, kFace + 3}}}, std::nullopt},
        {"a wall going on up", {{{-3, 0, kFace}, {3, 30, kFace + 3}}}, std::nullopt},
        {"a ledge under a ceiling",
         {{{-3, 5, kFace}, {3, 7, kFace + 3}}, {{-3, 8, kFace}, {3, 9, kFace + 3}}},
         std::nullopt},
    };
    for (const Case& each : cases) {
        std::vector<Ref<SceneObject>> blocks;
        for (const auto& [low, high] : each.blocks) blocks.emplace_back(AddBlock(low, high));
        const auto way = WallObstacleHelperGame::FindWayOnTop(climber, {0, 6.6f, kFace}, Physics::Solids(kAllLayers));
        EXPECT_EQ(way.has_value(), each.onTop.has_value()) << each.what;
        if (way && each.onTop) {
            const Vec3 end = way->back();
            EXPECT_NEAR(end.y, each.onTop->y, 0.15f) << each.what;
            EXPECT_GE(end.z, each.onTop->z) << each.what;
            EXPECT_LT(end.z, each.onTop->z + 0.1f) << each.what;
            // Up beside the face, then in over the highest top on the way.
            EXPECT_LT((*way)[0].z, kFace - kRadius) << each.what;
            for (const Vec3 point : {(*way)[0], (*way)[1]}) EXPECT_GT(point.y, 7) << each.what;
        }
        for (const Ref<SceneObject>& block : blocks) block->DestroyNow();
    }
}

// Walls stand ahead (+z) and to the right (+x), each normal facing the flier.
TEST_F(MotionTest, AFlightSlidesAlongEveryWallItTouchesAtFullSpeed) {
    constexpr Vec3 ahead = -kForward, right = -kRight, ceiling = -kUp;
    const float off = std::sin(Radians(5.f));
    const Vec3 wedge = Vec3{-1, 0, 1}.Normalized();  // Meets the wall ahead at 45 degrees, out to the right.
    const struct {
        const char* name;
        Vec3 direction;
        std::vector<Vec3> walls;
        Vec3 slide;
    } cases[] = {
        {"head-on", kForward, {ahead}, {}},
        {"nearly head-on", Vec3{off, 0, std::cos(Radians(5.f))}, {ahead}, kRight},
        {"at 45 degrees", Vec3{1, 0, 1}.Normalized(), {ahead}, kRight},
        {"along the wall", kRight, {ahead}, kRight},
        {"away from the wall", -kForward, {ahead}, -kForward},
        {"into a corner and up", Vec3{1, 1, 1}.Normalized(), {ahead, right}, kUp},
        {"into a corner, either wall first", Vec3{1, 1, 1}.Normalized(), {right, ahead}, kUp},
        {"along one wall of a corner", Vec3{-1, 0, 1}.Normalized(), {ahead, right}, -kRight},
        {"into a wedge", Vec3{0.2f, 0.5f, 1}.Normalized(), {ahead, wedge}, kUp},
        {"into a corner under a ceiling", Vec3{1, 1, 1}.Normalized(), {ahead, right, ceiling}, {}},
    };
    for (const auto& [name, direction, walls, slide] : cases) {
        const Vec3 result = SlideAlongWalls(direction, walls);
        EXPECT_TRUE(Near(result, slide)) << name << ": " << ::testing::PrintToString(result);
        for (const Vec3 wall : walls) EXPECT_GE(Dot(result, wall), -1e-4f) << name;
    }
}

// The faces come from the contacts that physics reports, as a capsule flies into the corner of two buildings.
TEST_F(MotionTest, AFlierKeepsTheFacesOfEachWallItTouchesUntilItLetsGo) {
    struct Flier : Component {
        FlightWalls walls;
        void OnContactBegin(const Contact& contact) override { walls.Touch(contact); }
        void OnContactStay(const Contact& contact) override { walls.Touch(contact); }
        void OnContactEnd(const Contact& contact) override { walls.Leave(contact); }
    };
    AddBlock({-5, 0, 2}, {2, 10, 3});
    AddBlock({2, 0, -5}, {3, 10, 3});
    auto& flier = Spawn<Flier>([](Flier& fresh) {
        fresh.Object().SetPosition({0, 4, 0});
        fresh.Object().Add<CapsuleCollider>(0.5f, 2, kUp);
        fresh.Object().Add<Body>().SetGravity(false);
    });
    Body& body = *flier.Object().Get<Body>();
    const Vec3 intoTheCorner = Vec3{1, 0.5f, 1}.Normalized();
    for (int step = 0; step < 60; ++step) {
        body.SetVelocity(intoTheCorner * 5);
        RunFrames();
    }
    EXPECT_TRUE(Near(flier.walls.Slide(intoTheCorner), kUp, 0.01f))
        << ::testing::PrintToString(flier.walls.Slide(intoTheCorner));
    body.SetVelocity(-intoTheCorner.Flat() * 5);
    RunSeconds(0.5f);
    EXPECT_TRUE(flier.walls.Empty());
}

TEST_F(MotionTest, ADanglingPartSnapsBackToItsDistance) {
    SceneObject& part = SceneObject::Create("Belt").AddChild("Pouch", kUp * -0.2f);
    part.Add<RigidBodySlowDown>();
    RunFrames();
    part.SetPosition(kRight * 0.29f);
    RunFrames();
    EXPECT_TRUE(Near(part.Position(), kRight * 0.29f));
    part.SetPosition(kRight * 0.31f);
    RunFrames();
    EXPECT_TRUE(Near(part.Position(), kRight * 0.2f));
}

TEST_F(MotionTest, TheArmSolverKeepsThePoseOrBringsTheHandToItsTarget) {
    // The root faces away from the world's axes in the second pair: the solve turns it back to them meanwhile.
    constexpr Vec3 kTarget{0.9f, 0.6f, 0.5f};
    for (const float heading : {0.f, 120.f}) {
        for (const auto& [transition, hand] : {std::pair{0.f, kRight * 2}, {1.f, kTarget}}) {
            SceneObject& body = SceneObject::Create("Body");
            auto& arm = body.AddChild("UpperArm").Add<GameRealFixedJoint>();
            arm.Forearm = arm.Object().AddChild("Forearm", kRight);
            arm.Hand = arm.Forearm->AddChild("Hand", kRight);
            arm.Target = body.AddChild("Target", kTarget);
            arm.RooTransform = body;
            arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = {};
            arm.Transition = transition;
            body.SetRotation(Quat::FromYaw(heading));
            RunFrames();
            EXPECT_TRUE(Near(body.ToLocal(arm.Hand->Position()), hand, 0.01f)) << heading << " " << transition;
            EXPECT_LT(AngleBetween(body.Rotation(), Quat::FromYaw(heading)), 0.1f) << heading;
        }
    }
}

TEST_F(MotionTest, ACloakRestsForAFrameEachTimeItIsShown) {
    SceneObject& cloak = SceneObject::Create("Cloak");
    cloak.Add<MeshView>();
    const Cloth& cloth = cloak.Add<Cloth>();
    cloak.Add<CloakResetter>();
    RunFrames();
    cloak.SetActive(false);
    cloak.SetActive(true);
    RunFrames();
    EXPECT_FALSE(cloth.Enabled());
    RunFrames();
    EXPECT_TRUE(cloth.Enabled());
}

}  // namespace
}  // namespace Veltrane
