#include <gmock/gmock.h>

#include "physics_test.h"

namespace Engine {
namespace {

using NoticesTest = PhysicsTest;
using Names = std::vector<std::string>;

TEST_F(NoticesTest, BothSidesOfAContactSeeAPositiveClosingSpeed) {
    Witness& wall = Block("Wall", {5, 0, 0}, {1, 10, 10}).Object().Add<Witness>();
    SceneObject& car = Place("Car", {});
    BoxCollider& bumper = car.AddChild("Bumper", {1, 0, 0}).Add<BoxCollider>();
    Body& body = car.Add<Body>(100);
    Witness& striker = car.Add<Witness>();
    body.SetGravity(false);
    body.SetVelocity({10, 0, 0});
    RunSeconds(0.6f);

    ASSERT_EQ(striker.begun.size(), 1u);
    ASSERT_EQ(wall.begun.size(), 1u);
    EXPECT_TRUE(Near(striker.begun[0].Normal(), -kRight));
    EXPECT_TRUE(Near(striker.begun[0].impulse, {-1000, 0, 0}, 20));
    EXPECT_NEAR(striker.begun[0].ClosingSpeed(), 10, 1e-3f);
    EXPECT_NEAR(wall.begun[0].ClosingSpeed(), 10, 1e-3f);
    EXPECT_TRUE(Near(wall.begun[0].relativeVelocity, {10, 0, 0}));
    EXPECT_TRUE(wall.begun[0].other == &bumper && wall.begun[0].otherObject == &car);
    EXPECT_GT(striker.stays, 0);

    body.SetVelocity({-5, 0, 0});
    RunSteps(4);
    EXPECT_EQ(striker.ends, 1);
}

TEST_F(NoticesTest, LayersAndIgnoredPairsCountForEachColliderOfABody) {
    constexpr int kGhostLayer = 9;
    Physics::SetLayersMeet(kGhostLayer, Layers::kDefault, false);
    BoxCollider& ground = Ground();
    Body& body = Crate({0, 3, 0});
    SceneObject& leg = body.Object().AddChild("Leg", {0, -1, 0});
    leg.SetLayer(kGhostLayer);
    leg.Add<BoxCollider>();
    RunSeconds(2);
    EXPECT_NEAR(body.Object().Position().y, 0.5f, 0.02f);

    body.Get<Collider>()->Ignore(ground);
    RunSeconds(1);
    EXPECT_LT(body.Object().Position().y, -2);
}

TEST_F(NoticesTest, ATriggerSeesSleepersButNeitherStaticsNorItsOwnBody) {
    Ground();
    Body& sleeper = Crate({0, 0.5f, 0});
    RunSeconds(2);
    ASSERT_TRUE(sleeper.Asleep());

    Collider& zone = Block("Zone", {}, kOne * 4).SetTrigger();
    Witness& witness = zone.Object().Add<Witness>();
    SceneObject& feeler = sleeper.Object().AddChild("Feeler");
    feeler.Add<SphereCollider>(1.f).SetTrigger();
    Witness& felt = feeler.Add<Witness>();
    RunSteps(10);
    EXPECT_EQ(witness.entered, (Names{"Crate", "Feeler"}));
    EXPECT_EQ(witness.triggerStays, 20);
    EXPECT_EQ(felt.entered, (Names{"Ground", "Zone"}));

    zone.SetEnabled(false);
    zone.SetEnabled(true);
    RunSteps(1);
    EXPECT_EQ(witness.entered.size(), 4u);
    zone.Object().Move({20, 0, 0});
    RunSteps(1);
    EXPECT_EQ(witness.left, (Names{"Crate", "Feeler"}));
}

// A collider that has moved is due to look for the triggers it is in; switched off before the step, it is passed over.
TEST_F(NoticesTest, AColliderSwitchedOffWhileDueToLookIsPassedOver) {
    Collider& zone = Block("Zone", {}, kOne * 4).SetTrigger();
    Witness& witness = zone.Object().Add<Witness>();
    Body& crate = Crate({});
    crate.SetGravity(false);
    RunSteps(2);
    ASSERT_EQ(witness.entered, (Names{"Crate"}));

    crate.Object().Move({0.5f, 0, 0});
    ASSERT_TRUE(Physics::CastRay({0.5f, 5, 0}, -kUp));  // Catches up with the move.
    crate.Get<Collider>()->SetEnabled(false);
    const int stays = witness.triggerStays;
    RunSteps(2);
    EXPECT_EQ(witness.triggerStays, stays);
    EXPECT_TRUE(witness.left.empty());
}

// Things that have not moved do not look for their triggers again; each of these must still be noticed.
TEST_F(NoticesTest, VisitsOfStillThingsLastAndChangeWhenAnythingAboutThemDoes) {
    Ground();
    Body& sleeper = Crate({0, 0.5f, 0});
    SceneObject& feeler = sleeper.Object().AddChild("Feeler");
    feeler.Add<SphereCollider>(1.5f).SetTrigger();
    Witness& felt = feeler.Add<Witness>();
    Collider& zone = Block("Zone", {}, kOne * 4).SetTrigger();
    RunSeconds(2);
    ASSERT_TRUE(sleeper.Asleep());
    ASSERT_EQ(felt.entered, (Names{"Ground", "Zone"}));

    // Nothing moves: the visits hold, step after step.
    const int staysBefore = felt.triggerStays;
    RunSteps(5);
    EXPECT_EQ(felt.triggerStays, staysBefore + 10);
    EXPECT_TRUE(felt.left.empty());

    // A ball rolls into the sleeper's trigger without touching the sleeper, and out again.
    Body& ball = Ball({6, 0.5f, 0}, 0.25f);
    ball.SetGravity(false);
    ball.SetVelocity({-10, 0, 0});
    RunSteps(24);
    ball.SetVelocity({});
    RunSteps(1);
    ASSERT_TRUE(sleeper.Asleep());
    EXPECT_EQ(felt.entered.back(), "Ball");
    ball.SetVelocity({10, 0, 0});
    RunSteps(24);
    EXPECT_EQ(felt.left, Names{"Ball"});

    // Somebody starts listening at a trigger that a sleeper has been in all along.
    Witness& zoneWitness = zone.Object().Add<Witness>();
    RunSteps(1);
    EXPECT_EQ(zoneWitness.entered, Names{"Crate"});  // The feeler, which listens, was known to be in it.

    // Two still colliders come to ignore each other.
    zone.Ignore(*sleeper.Get<Collider>());
    RunSteps(1);
    EXPECT_EQ(zoneWitness.left, Names{"Crate"});
}

// A sleeper's visits are kept while it lies still; whatever way it next moves or goes, they follow.
TEST_F(NoticesTest, ASleepersVisitsFollowItWhenItWakesIsCarriedOrGoes) {
    Ground();
    Collider& zone = Block("Zone", {}, kOne * 4).SetTrigger();
    Witness& witness = zone.Object().Add<Witness>();
    Body& rolled = Crate({0, 0.5f, 0});
    Body& carried = Crate({1.2f, 0.5f, 0});
    Body& removed = Crate({-1.2f, 0.5f, 0});
    RunSeconds(2);
    ASSERT_TRUE(rolled.Asleep() && carried.Asleep() && removed.Asleep());
    ASSERT_THAT(witness.entered, testing::UnorderedElementsAre("Crate", "Crate", "Crate"));

    // One is woken and slides out of the zone by itself.
    rolled.SetGravity(false);
    rolled.SetVelocity({0, 0, 10});
    RunSteps(15);
    EXPECT_EQ(witness.left, Names{"Crate"});

    // One is put far away without moving through the space between, and put back.
    carried.Object().SetPosition({40, 0.5f, 0});
    RunSteps(1);
    EXPECT_EQ(witness.left.size(), 2u);
    carried.Object().SetPosition({1.2f, 0.5f, 0});
    RunSteps(1);
    EXPECT_EQ(witness.entered.size(), 4u);
    // A move that stays inside is the same visit.
    carried.Object().Move({0, 0, 0.5f});
    RunSteps(1);
    EXPECT_EQ(witness.entered.size(), 4u);
    EXPECT_EQ(witness.left.size(), 2u);

    // One is taken out of the world while inside: its visit goes with it, and only the other still stays.
    removed.Object().Destroy();
    RunSteps(1);
    const int staysBefore = witness.triggerStays;
    RunSteps(4);
    EXPECT_EQ(witness.triggerStays, staysBefore + 4);
}

TEST_F(NoticesTest, APickUpThatSwitchesItselfOffIsTakenOnce) {
    struct PickUp : Component {
        int taken = 0;
        void OnTriggerEnter(Collider&) override {
            ++taken;
            Object().SetActive(false);
        }
    };
    PickUp& pickUp = Block("PickUp", {}, kOne).SetTrigger().Object().Add<PickUp>();
    Crate({}).Object().AddChild("Second").Add<BoxCollider>();
    RunSteps(2);
    EXPECT_EQ(pickUp.taken, 1);
}

TEST_F(NoticesTest, AFastTriggerIsSwept) {
    Block("Post", {0, 0, 9}, {1, 4, 0.1f});
    Body& fireball = Ball({}, 0.2f);
    fireball.Get<Collider>()->SetTrigger();
    fireball.SetVelocity({0, 0, 100});
    Witness& witness = fireball.Object().Add<Witness>();
    RunSteps(10);
    EXPECT_EQ(witness.entered, Names{"Post"});
    EXPECT_EQ(witness.left, Names{"Post"});

    // A kinematic one that stops just past what it swept leaves it at the next step, though it no longer moves.
    Block("Wire", {0, 0, -10}, {4, 4, 0.1f});
    SceneObject& dart = Place("Dart", {0, 0, -8});
    dart.Add<SphereCollider>(0.2f).SetTrigger().swept = true;
    dart.Add<Body>().SetKinematic(true);
    Witness& struck = dart.Add<Witness>();
    RunSteps(1);
    dart.Move({0, 0, -4});
    RunSteps(1);
    EXPECT_EQ(struck.entered, Names{"Wire"});
    RunSteps(1);
    EXPECT_EQ(struck.left, Names{"Wire"});
}

// The watcher and all about it drift, so that every one of them looks for its visits, from either side, in each step.
TEST_F(NoticesTest, ATriggerThatOverlooksItsKinNoticesAllBodiesButThoseOfItsKin) {
    const auto drifter = [](std::string name, Vec3 position, int kin) -> Body& {
        Body& body = Block(std::move(name), position, kOne * 0.5f).Object().Add<Body>();
        body.kin = kin;
        body.SetGravity(false);
        body.SetVelocity({0.1f, 0, 0});
        return body;
    };
    Body& watcher = drifter("Watcher", {}, 1);
    const auto eye = [&](std::string name, bool overlooksKin) -> Witness& {
        SceneObject& sight = watcher.Object().AddChild(std::move(name));
        sight.Add<SphereCollider>(3.f).SetTrigger().overlooksKin = overlooksKin;
        return sight.Add<Witness>();
    };
    Witness &picky = eye("Picky", true), &plain = eye("Plain", false);
    SceneObject& friendly = drifter("Friend", {1.5f, 0, 0}, 1).Object();
    friendly.AddChild("FriendsAura").Add<SphereCollider>(0.3f).SetTrigger();
    drifter("Stranger", {-1.5f, 0, 0}, 2);
    drifter("Loner", {0, 0, 1.5f}, 0);
    RunSteps(3);
    EXPECT_THAT(picky.entered, testing::UnorderedElementsAre("Stranger", "Loner"));
    EXPECT_THAT(plain.entered, testing::UnorderedElementsAre("Friend", "FriendsAura", "Stranger", "Loner"));

    watcher.Object().Move({20, 0, 0});
    RunSteps(1);
    EXPECT_THAT(picky.left, testing::UnorderedElementsAre("Stranger", "Loner"));
}

// A wide sight that lags its body by a metre looks again only once it has gone that far, but whatever moves into it or
// out of it is noticed at once.
TEST_F(NoticesTest, ATriggerThatMayLagLooksAgainOnlyOnceItHasMovedFurther) {
    const auto still = [](std::string name, Vec3 position) -> SceneObject& {
        SceneObject& object = Block(std::move(name), position, kOne).Object();
        object.Add<Body>().SetKinematic(true);
        return object;
    };
    SceneObject& watcher = Place("Watcher", {});
    watcher.Add<Body>().SetKinematic(true);
    watcher.Add<SphereCollider>(3.f).SetTrigger().lagAllowed = 1;
    Witness& witness = watcher.Add<Witness>();
    still("Ahead", {3.6f, 0, 0});
    SceneObject& behind = still("Behind", {-2.9f, 0, 0});
    RunSteps(1);
    EXPECT_EQ(witness.entered, Names{"Behind"});

    for (const float metres : {0.3f, 0.3f, 0.3f}) {
        watcher.Move({metres, 0, 0});
        RunSteps(1);
    }
    EXPECT_EQ(witness.entered, Names{"Behind"}) << "0.9 m on, it still sees what it saw";
    EXPECT_TRUE(witness.left.empty());

    SceneObject& passer = still("Passer", {0.9f, 0, 5});
    RunSteps(1);
    passer.Move({0, 0, -5});
    behind.Move({-5, 0, 0});
    RunSteps(1);
    EXPECT_EQ(witness.entered, (Names{"Behind", "Passer"}));
    EXPECT_EQ(witness.left, Names{"Behind"});

    watcher.Move({0.2f, 0, 0});
    RunSteps(1);
    EXPECT_EQ(witness.entered, (Names{"Behind", "Passer", "Ahead"})) << "1.1 m on, it looks again";
}

}  // namespace
}  // namespace Engine
