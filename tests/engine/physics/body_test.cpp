/*
 * Drops, pushes, spins and throws bodies, then checks where they end up and how fast they move.
 * The tests write forces, velocities and poses between steps, let time run and read the bodies
 * back; a Witness, where added, records contacts. The expected numbers rest on a physics step of
 * 0.02 s and a frame of 1/60 s.
 */
#include "physics_test.h"

namespace Engine {
namespace {

using BodyTest = PhysicsTest;

TEST_F(BodyTest, AStackSettlesSleepsAndFallsWhenItsGroundGoes) {
    BoxCollider& ground = Ground();
    std::vector<Ref<Body>> stack;
    for (float height : {0.6f, 1.7f, 2.8f}) stack.push_back(Crate({400, height, 400}));
    RunSeconds(3);
    // The crates settle with centres at 0.5, 1.5 and 2.5. They are asleep when the ground is
    // switched off, so that has to wake them or they would hang in the air.
    EXPECT_TRUE(Near(stack[2]->Object().Position(), {400, 2.5f, 400}, 0.03f));
    EXPECT_TRUE(stack[0]->Asleep() && stack[2]->Asleep());

    ground.SetEnabled(false);
    RunSeconds(1);
    EXPECT_LT(stack[2]->Object().Position().y, -1);
}

TEST_F(BodyTest, PushesAreQueuedAndOutliveAVelocityWrite) {
    // With 100 units on 10 kg for one step, a force gives 100 / 10 * 0.02 = 0.2 m/s. An
    // acceleration leaves out the mass, an impulse the time, and a velocity change both.
    const struct {
        Push kind;
        float speed;
    } cases[] = {{Push::Force, 0.2f}, {Push::Acceleration, 2}, {Push::Impulse, 10}, {Push::VelocityChange, 100}};
    for (const auto& [kind, speed] : cases) {
        Body& body = Crate({0, speed * 10, 0}, 10);
        body.SetGravity(false);
        body.AddForce({100, 0, 0}, kind);
        body.SetVelocity({0, 0, 1});
        EXPECT_EQ(body.Velocity(), (Vec3{0, 0, 1}));
        // The queued push joins at the first step, on top of the velocity written after it, and is
        // spent there: applied in both steps, it would give twice the speed.
        RunSteps(2);
        EXPECT_TRUE(Near(body.Velocity(), {speed, 0, 1}));
    }
}

TEST_F(BodyTest, ForcesAddedInAPauseAreDroppedAndDeactivationStops) {
    Body& body = Crate({});
    body.SetGravity(false);
    Clock::SetTimeScale(0);
    body.AddForce({1000, 0, 0});
    Clock::SetTimeScale(1);
    RunSteps(1);
    EXPECT_EQ(body.Velocity(), Vec3{});

    body.SetVelocity({5, 0, 0});
    body.Object().SetActive(false);
    EXPECT_EQ(body.Velocity(), Vec3{});
    // A velocity written while the object is inactive is kept for when it is active again, unlike
    // the one it had before.
    body.SetVelocity({0, 0, 3});
    body.Object().SetActive(true);
    RunSteps(1);
    EXPECT_TRUE(Near(body.Velocity(), {0, 0, 3}));
}

TEST_F(BodyTest, TurnsFreezeAboutTheBodysOwnAxes) {
    Body& body = Crate({});
    body.SetGravity(false);
    // Yawed by 90 degrees, the body's own z axis points along world x, so the freeze takes the x
    // part of the spin and leaves the z part.
    body.Object().SetAngles({0, 90, 0});
    body.SetFrozen(Freeze::TurnZ);
    body.AddTorque({1, 0, 1}, Push::VelocityChange);
    RunSteps(1);
    EXPECT_TRUE(Near(body.Spin(), {0, 0, 1}, 0.01f));
}

TEST_F(BodyTest, FramesShowEvenMotionEvenWhenCodeTurnsTheBodyInEach) {
    Body& body = Crate({});
    body.SetGravity(false);
    body.angularDrag = 0;
    body.SetVelocity({0, 0, 6});
    body.SetSpin({0, 1, 0});
    RunFrames(5);
    const float startYaw = body.Object().Angles().y;
    for (int frame = 0; frame < 60; ++frame) {
        const float before = body.Object().Position().z;
        // Frames fall between physics steps, so this writes back a shown, in-between rotation. It
        // must neither disturb the even 0.1 m a frame nor use up the spin, which still turns one
        // radian in 60 frames.
        body.Object().SetAngles(body.Object().Angles().WithZ(10));
        RunFrames(1);
        ASSERT_NEAR(body.Object().Position().z - before, 0.1f, 1e-3f);
    }
    EXPECT_NEAR(body.Object().Angles().y - startYaw, Degrees(1), 0.5f);
}

TEST_F(BodyTest, FastBodiesDoNotPassThroughThinWalls) {
    Block("Wall", {0, 0, 20}, {100, 100, 0.1f});
    for (int i = 0; i < 10; ++i) {
        // A step covers 1.2 m, far more than the wall's 0.1 m. Starts staggered by 0.13 m spread
        // over 1.17 m, so the wall is met at nearly every phase of a step.
        const float offset = static_cast<float>(i);
        Body& shell = Ball({offset * 3, 0, offset * 0.13f}, 0.1f);
        SceneObject& compound = Place("Compound", {offset * 3, 10, offset * 0.13f});
        compound.AddChild("Part", {0, 0.3f, 0}).Add<BoxCollider>(kOne * 0.4f);
        for (Body* body : {&shell, &compound.Add<Body>()}) {
            body->SetVelocity({0, 0, 60});
            body->Object().Add<Witness>();
        }
    }
    RunSeconds(1);
    for (const Ref<Witness>& witness : Scenes::FindAll<Witness>()) {
        EXPECT_LT(witness->Object().Position().z, 20);
        ASSERT_FALSE(witness->begun.empty());
        EXPECT_NEAR(witness->begun[0].ClosingSpeed(), 60, 0.5f);
    }
}

TEST_F(BodyTest, ACapsuleRunsOverSeamsWithoutHopping) {
    for (int tile = 0; tile < 40; ++tile) Block("Tile", {0, -0.5f, static_cast<float>(tile) * 1.37f}, {4, 1, 1.37f});
    SceneObject& runner = Place("Runner", {});
    runner.Add<CapsuleCollider>(0.3f, 1.8f, Vec3{0, 0.9f, 0}).surface = kFrictionless;
    Body& body = runner.Add<Body>(80);
    body.SetFrozen(Freeze::Turn);
    body.SetVelocity({0, 0, 9});
    // 250 steps at 9 m/s cover 45 m and over thirty seams; a catch on one would show as vertical
    // speed.
    for (int step = 0; step < 250; ++step) {
        RunSteps(1);
        ASSERT_LT(std::abs(body.Velocity().y), 0.15f) << "at step " << step;
    }
    EXPECT_NEAR(body.Velocity().z, 9, 0.05f);
}

TEST_F(BodyTest, EveryShapeRestsOnAMesh) {
    const std::vector<Vec3> corners = {{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}};
    Place("Floor", {})
        .Add<MeshCollider>(std::make_shared<CollisionMesh>(corners, std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    SceneObject& log = Place("Log", {5, 2, 0});
    log.Add<CapsuleCollider>(0.5f, 3.f, Vec3{}, CapsuleCollider::Along::X);
    const Ref<Body> bodies[] = {Crate({0, 2, 0}), Ball({-5, 2, 0}, 0.5f), log.Add<Body>()};
    RunSeconds(4);
    for (const Ref<Body>& body : bodies) EXPECT_NEAR(body->Object().Position().y, 0.5f, 0.02f) << body->Object().Name();
    EXPECT_NEAR(Physics::CastRay({9, 5, 9}, -kUp)->distance, 5, 1e-3f);
    // The floor is one-sided: the ray from below passes through faces it meets from behind.
    EXPECT_FALSE(Physics::CastRay({9, -5, 9}, kUp));
}

TEST_F(BodyTest, TheSamePileFallsTheSameWayInEveryRun) {
    const auto outcome = [] {
        Ground();
        Dice dice(7);
        std::vector<Ref<Body>> bodies;
        for (int i = 0; i < 40; ++i) {
            const Vec3 position = dice.InBall() + kUp * static_cast<float>(2 + i);
            bodies.push_back(i % 2 ? Crate(position) : Ball(position, 0.4f));
        }
        RunSeconds(5);
        std::vector<Vec3> positions;
        for (const Ref<Body>& body : bodies) positions.push_back(body->Object().Position());
        return positions;
    };
    const std::vector<Vec3> first = outcome();
    RestartRun();
    // Compared without a tolerance, so the second run must repeat the first exactly, with nothing
    // left over by RestartRun.
    EXPECT_EQ(outcome(), first);
    for (const Vec3 position : first) EXPECT_GT(position.y, 0.3f);
}

}  // namespace
}  // namespace Engine
