#include "engine/physics/capsule_mover.h"
#include "engine/physics/detail/bounds_tree.h"
#include "physics_test.h"

namespace Engine {
namespace {

using Dynamics::RaySlabs;
using Dynamics::RaySpan;
using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, RaysAreExactAndMissWhatTheyStartIn) {
    Ground();
    Place("Person", {0, 5, 0}).Add<CapsuleCollider>(0.5f, 2.f);
    Block("Water", {0, 1, 0}, {4, 2, 4}).SetTrigger();

    const auto hits = Physics::CastRayAll({0, 10, 0}, -kUp);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_NEAR(hits[0].distance, 4, 1e-4f);
    EXPECT_EQ(hits[1].Object().Name(), "Water");
    EXPECT_EQ(Physics::CastRay({0, 5, 0}, -kUp, kInfinity, Physics::Solids())->Object().Name(), "Ground");
    EXPECT_TRUE(Near(Physics::CastRay({-9, 5.2f, 0}, kRight)->normal, -kRight));
    EXPECT_TRUE(Near(Physics::CastRay({700, 30, 700}, {1, -1, 0})->point, {730, 0, 700}));
    EXPECT_FALSE(Physics::CastRay({0, 10, 0}, Vec3{}));
    EXPECT_FALSE(Physics::CastLine({9, 10, 0}, {9, 1, 0}));
}

TEST_F(QueriesTest, QueriesSeeChangesAtOnceEvenInAPause) {
    Clock::SetTimeScale(0);
    BoxCollider& box = Block("Box", {0, 0, 5}, kOne);
    EXPECT_NEAR(Physics::CastRay({}, kForward)->distance, 4.5f, 1e-4f);
    box.Object().Move({0, 0, 5});
    box.Object().SetLocalScale(kOne * 4);
    EXPECT_NEAR(Physics::CastRay({}, kForward)->distance, 8, 1e-4f);
    box.Object().SetLayer(Layers::kIgnoreRays);
    EXPECT_FALSE(Physics::CastRay({}, kForward));
    EXPECT_TRUE(Physics::CastRay({}, kForward, 20, LayerBit(Layers::kIgnoreRays)));
    box.Object().SetActive(false);
    EXPECT_FALSE(Physics::CastRay({}, kForward, 20, kAllLayers));
}

TEST_F(QueriesTest, AColliderBelowItsBodyFollowsTheBodyAndThenItsOwnMoves) {
    Clock::SetTimeScale(0);
    SceneObject& root = Place("Walker", {0, 0, 5});
    root.Add<Body>().SetKinematic(true);
    SceneObject& arm = root.AddChild("Arm", {2, 0, 0});
    arm.Add<BoxCollider>(kOne);
    const auto distanceAlong = [](Vec3 from) {
        const auto hit = Physics::CastRay(from, kForward);
        return hit ? hit->distance : -1;
    };
    EXPECT_NEAR(distanceAlong({2, 0, 0}), 4.5f, 1e-4f);
    // The arm is carried by its body twice and nobody reads its pose in between; then it moves alone.
    root.Move({0, 0, 1});
    EXPECT_NEAR(distanceAlong({2, 0, 0}), 5.5f, 1e-4f);
    root.Move({0, 0, 1});
    arm.SetLocalPosition({-2, 0, 0});
    EXPECT_NEAR(distanceAlong({-2, 0, 0}), 6.5f, 1e-4f);
    EXPECT_LT(distanceAlong({2, 0, 0}), 0);
    root.SetLocalScale(kOne * 2);
    EXPECT_NEAR(distanceAlong({-4, 0, 0}), 6, 1e-4f);
}

// Between two steps a moving body is shown part of the way from the one to the other, and its collider's own nearest
// point and bounds follow what is shown; the searches find it where the last step put it, and so do their measures.
TEST_F(QueriesTest, BetweenStepsTheSearchesMeasureAMovingBoxWhereTheyFindIt) {
    Body& crate = Crate({0, 5, 0});
    crate.SetGravity(false);
    crate.SetVelocity(kRight * 10);
    const BoxCollider& box = *crate.Get<BoxCollider>();
    RunSteps(2);
    Loop::RunFrame(Clock::kStep / 2);
    const Vec3 probe{5, 5, 0};
    const float found = 5 - Physics::CastRay(probe, -kRight)->distance;
    const float shown = box.NearestPoint(probe).x;
    ASSERT_GT(found - shown, 0.05f) << "the crate shown behind where it is found";
    EXPECT_NEAR(Physics::NearestPoint(box, probe).x, found, 1e-4f);
    EXPECT_NEAR(Physics::WorldBounds(box).max.x, found, 1e-4f);
    EXPECT_NEAR(box.WorldBounds().max.x, shown, 1e-4f);
    const Physics::PlacedBox placed = Physics::Placed(box);
    EXPECT_NEAR(placed.pose.position.x + placed.halfSize.x, found, 1e-4f);
    EXPECT_TRUE(Near(placed.halfSize, kOne / 2));
    EXPECT_EQ(Physics::NearestPoint(box, {found - 0.1f, 5, 0}), Vec3(found - 0.1f, 5, 0)) << "inside it";
}

// A body the simulation moves carries its colliders without their refreshing their shapes; each must still hear of
// a move of its own after that, though nothing but the simulation has read its pose.
TEST_F(QueriesTest, AColliderCarriedByAMovingBodyStillHearsItsOwnMoves) {
    SceneObject& root = Place("Walker", {0, 0, 5});
    Body& body = root.Add<Body>();
    body.SetGravity(false);
    body.SetVelocity(kForward);
    SceneObject& arm = root.AddChild("Arm", {2, 0, 0});
    arm.Add<BoxCollider>(kOne);
    const auto distanceAlong = [](Vec3 from) {
        const auto hit = Physics::CastRay(from, kForward);
        return hit ? hit->distance : -1;
    };
    for (int round = 0; round < 3; ++round) {
        RunSteps(10);
        const Vec3 side = root.Right() * (round % 2 == 0 ? -2.f : 2.f);
        arm.SetLocalPosition(side);
        const float front = 4.5f + 0.2f * float(round + 1);  // Where the last step left it, at 1 m/s.
        EXPECT_NEAR(distanceAlong(side), front, 1e-3f) << "round " << round;
        EXPECT_LT(distanceAlong(-side), 0) << "round " << round;
    }
}

// Whatever changes a carried collider's place or size on its body reaches it after showings that nobody read: a move
// of what lies between the two, a new parent, and a scale on the body or above it.
TEST_F(QueriesTest, ACarriedColliderHearsOfEveryChangeToItsPlaceOnItsBody) {
    using Change =
        std::function<void(SceneObject & holder, SceneObject & walker, SceneObject & shoulder, SceneObject & arm)>;
    struct Case {
        const char* name;
        Change change;
        float across;    ///< Where the arm's box now lies across the walk.
        float distance;  ///< Along the walk, from a ray's start to the box's near face.
    };
    // The walker starts at 5 m and walks 0.2 m; its arm's unit box lies 3 m across, and twice as far and as big when
    // the walker or what holds it is scaled by 2. That scale also doubles the walk within the holder, which the body
    // takes as a nudge: the box is then found within a step's walk of it.
    const std::vector<Case> cases = {
        {"the shoulder moves", [](auto&, auto&, SceneObject& shoulder, auto&) { shoulder.SetLocalPosition(-kRight); },
         1, 4.7f},
        {"the shoulder turns",
         [](auto&, auto&, SceneObject& shoulder, auto&) { shoulder.TurnLocal(Quat::FromYaw(180)); }, -1, 4.7f},
        {"the arm is given another parent",
         [](auto&, SceneObject& walker, auto&, SceneObject& arm) {
             arm.SetParent(walker.AddChild("Other", kRight * -2), Keep::LocalPose);
         },
         0, 4.7f},
        {"the walker grows", [](auto&, SceneObject& walker, auto&, auto&) { walker.SetLocalScale(kOne * 2); }, 6, 4.2f},
        {"what holds it grows", [](SceneObject& holder, auto&, auto&, auto&) { holder.SetLocalScale(kOne * 2); }, 6,
         4.4f},
    };
    for (const Case& test : cases) {
        SceneObject& holder = Place("Holder", {0, 0, 5});
        SceneObject& walker = holder.AddChild("Walker");
        Body& body = walker.Add<Body>();
        body.SetGravity(false);
        body.SetVelocity(kForward);
        SceneObject& shoulder = walker.AddChild("Shoulder", kRight);
        SceneObject& arm = shoulder.AddChild("Arm", kRight * 2);
        arm.Add<BoxCollider>(kOne);
        RunSteps(10);
        test.change(holder, walker, shoulder, arm);
        const auto hit = Physics::CastRay(kRight * test.across, kForward);
        ASSERT_TRUE(hit) << test.name;
        EXPECT_NEAR(hit->distance, test.distance, 0.05f) << test.name;
        holder.DestroyNow();
    }
}

// A search catches up only with what it can find. A collider that has only moved, where a search does not look (on
// another layer, or a trigger to a search for solids), waits; the next search that looks there, and the next step,
// find it where its object now is, however often it moved in between.
TEST_F(QueriesTest, AMoveThatASearchCannotSeeWaitsForOneThatCan) {
    struct Case {
        const char* name;
        bool trigger;
        Physics::Filter blind, seeing;
    };
    constexpr int kArmLayer = 9;
    const LayerMask arm = LayerBit(kArmLayer), empty = LayerBit(kArmLayer + 1);
    for (const Case& test : {Case{"another layer", false, Physics::Filter(empty), Physics::Filter(arm)},
                             Case{"a trigger", true, Physics::Solids(arm), Physics::Filter(arm)}}) {
        SCOPED_TRACE(test.name);
        Clock::SetTimeScale(0);
        SceneObject& root = Place("Walker", {0, 0, 5});
        root.Add<Body>().SetKinematic(true);
        SceneObject& limb = root.AddChild("Arm", {2, 0, 0});
        limb.SetLayer(kArmLayer);
        limb.Add<BoxCollider>(kOne).SetTrigger(test.trigger);
        auto& zone = Block("Zone", {-2, 0, 20}, kOne * 2);
        zone.SetTrigger();
        auto& witness = zone.Object().Add<Witness>();
        const auto distanceAlong = [&](Vec3 from, const Physics::Filter& filter) {
            const auto hit = Physics::CastRay(from, kForward, 30, filter);
            return hit ? hit->distance : -1;
        };
        EXPECT_NEAR(distanceAlong({2, 0, 0}, test.seeing), 4.5f, 1e-4f);

        limb.SetLocalPosition({-2, 0, 0});
        EXPECT_LT(distanceAlong({-2, 0, 0}, test.blind), 0);
        root.Move({0, 0, 1});
        EXPECT_LT(distanceAlong({-2, 0, 0}, test.blind), 0);
        EXPECT_NEAR(distanceAlong({-2, 0, 0}, test.seeing), 5.5f, 1e-4f);
        EXPECT_LT(distanceAlong({2, 0, 0}, test.seeing), 0);

        // Gone over to another layer while it waits.
        const Physics::Filter otherLayer(LayerBit(kArmLayer + 2));
        limb.SetLocalPosition({2, 0, 0});
        EXPECT_LT(distanceAlong({2, 0, 0}, test.blind), 0);
        limb.SetLayer(kArmLayer + 2);
        EXPECT_NEAR(distanceAlong({2, 0, 0}, otherLayer), 5.5f, 1e-4f);
        limb.SetLayer(kArmLayer);
        limb.SetLocalPosition({-2, 0, 0});

        // Into the zone, seen only by a blind search before the step.
        root.Move({0, 0, 14});
        EXPECT_LT(distanceAlong({-2, 0, 0}, test.blind), 0);
        Clock::SetTimeScale(1);
        RunSteps(1);
        EXPECT_EQ(witness.entered, std::vector<std::string>{"Arm"});
        root.DestroyNow();
        zone.Object().DestroyNow();
    }
}

TEST_F(QueriesTest, ShapeCastsAndOverlapsUseTheRealShapes) {
    Block("Diamond", {0, 0, 10}, kOne * 2).Object().SetAngles({0, 45, 0});
    const float corner = 10 - std::sqrt(2.f);
    EXPECT_NEAR(Physics::CastSphere({}, 0.5f, kForward)->distance, corner - 0.5f, 2e-3f);
    EXPECT_NEAR(Physics::CastCapsule({0, 0.5f, 0}, {0, 3, 0}, 0.5f, kForward)->distance, corner - 0.5f, 2e-3f);
    EXPECT_NEAR(Physics::CastBox({}, kOne, kForward)->distance, corner - 1, 0.02f);

    const Vec3 insideBoundsOnly{1.2f, 0, 8.8f};
    EXPECT_FALSE(Physics::AnyInSphere(insideBoundsOnly, 0.5f));
    EXPECT_TRUE(Physics::AnyInSphere(insideBoundsOnly, 0.8f));
    EXPECT_TRUE(Physics::InBox({insideBoundsOnly}, kOne * 0.4f).empty());
    EXPECT_EQ(Physics::InBox({insideBoundsOnly}, kOne * 0.6f).size(), 1u);
}

TEST_F(QueriesTest, SearchesAgreeWithLookingAtEverythingWhileCollidersComeAndGo) {
    Dice dice(3);
    std::vector<Ref<Collider>> all;
    for (int i = 0; i < 500; ++i) all.push_back(Block("Block", dice.InBall() * 50, kOne * dice.Float(1, 5)));
    for (int round = 0; round < 200; ++round) {
        dice.Pick(all)->Object().SetPosition(dice.InBall() * 50);
        dice.Pick(all)->SetEnabled(dice.Chance(0.5f));
        const Vec3 center = dice.InBall() * 40;
        const auto expected = std::ranges::count_if(all, [&](const Ref<Collider>& block) {
            return block->Enabled() && Distance(block->NearestPoint(center), center) <= 12;
        });
        ASSERT_EQ(Count(Physics::InSphere(center, 12)), expected);
    }
}

// Statics are kept by square of the ground, and a box that reaches into several squares is in each of them.
TEST_F(QueriesTest, SearchesOverAWideWorldFindEachStaticOnce) {
    Dice dice(5);
    std::vector<Ref<BoxCollider>> all;
    for (const float largest : {2.f, 40.f, 150.f, 700.f}) {
        for (int i = 0; i < 60; ++i) {
            const Vec3 size{dice.Float(0.5f, largest), dice.Float(0.5f, 10), dice.Float(0.5f, largest)};
            all.push_back(Block("Block", Vec3{dice.Float(-400, 400), 0, dice.Float(-400, 400)}, size));
        }
    }
    const auto boundsOf = [](const Ref<BoxCollider>& block) {
        return Bounds::Around(block->Object().Position(), block->Size());
    };
    for (int round = 0; round < 300; ++round) {
        dice.Pick(all)->Object().SetPosition({dice.Float(-400, 400), 0, dice.Float(-400, 400)});
        dice.Pick(all)->SetEnabled(dice.Chance(0.7f));
        const Vec3 center{dice.Float(-450, 450), dice.Float(-2, 2), dice.Float(-450, 450)};
        const Vec3 half = kOne * std::array{0.5f, 20.f, 90.f, 500.f}[round % 4];
        const auto inside = [&](const Ref<BoxCollider>& block) {
            return block->Enabled() && boundsOf(block).Overlaps({center - half, center + half});
        };
        ASSERT_EQ(Count(Physics::InBox({center}, half)), std::ranges::count_if(all, inside)) << "round " << round;

        const Vec3 direction = Vec3{dice.Float(-1, 1), dice.Float(-0.05f, 0.05f), dice.Float(-1, 1)}.Normalized();
        const float reach = std::array{5.f, 100.f, 400.f, kInfinity}[round % 4];
        const RaySlabs slabs({center, direction});
        const auto crossed = [&](const Ref<BoxCollider>& block) {
            const RaySpan span = slabs.Through(boundsOf(block));
            return block->Enabled() && span.enter > 0 && span.enter <= span.leave && span.enter <= reach;
        };
        std::vector<Collider*> hits;
        const std::vector<CastHit> along = Physics::CastRayAll(center, direction, reach);
        for (const CastHit& hit : along) hits.push_back(hit.collider.Ptr());
        ASSERT_EQ(Count(hits), std::ranges::count_if(all, crossed)) << "round " << round;
        // The first hit's search passes over what lies beyond the nearest found so far.
        const auto first = Physics::CastRay(center, direction, reach);
        ASSERT_EQ(first.has_value(), !along.empty()) << "round " << round;
        if (first) ASSERT_EQ(first->collider, along.front().collider) << "round " << round;
        std::ranges::sort(hits);
        ASSERT_EQ(std::ranges::adjacent_find(hits), hits.end()) << "round " << round;
    }
}

TEST_F(QueriesTest, TheMoverTakesStepsSlidesAlongWallsAndFalls) {
    Ground();
    Block("Step", {0, 0.1f, 5}, {40, 0.2f, 6});
    Block("Wall", {0, 2, 6.5f}, {8, 4, 1});
    SceneObject& walker = Place("Walker", {0, 3, 0});
    walker.Add<CapsuleCollider>(0.4f, 1.8f, Vec3{0, 0.9f, 0});
    CapsuleMover& mover = walker.Add<CapsuleMover>();
    mover.Move({0, -1, 0});
    EXPECT_FALSE(mover.Grounded());
    mover.Move({0, -5, 0});
    EXPECT_TRUE(mover.Grounded());

    for (int i = 0; i < 200; ++i) mover.Move({0.01f, -0.01f, 0.05f});
    EXPECT_TRUE(Near(walker.Position(), {2, 0.2f, 5.6f}, 0.08f));
    EXPECT_TRUE(mover.Grounded());
}

}  // namespace
}  // namespace Engine
