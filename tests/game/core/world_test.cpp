/*
 * Exercises the streamed game world: the sector grid, the stash that switches objects by sector,
 * respawn points and their pool, breakable props and several smaller scene tools. The fixture
 * supplies a viewer and a grid centred on it, and each test adds its own objects through the setup
 * callbacks of Spawn. Control then passes to the engine by running frames or seconds, or straight
 * to a method where no frame is needed, and the test reads the resulting scene state. Respawn
 * tests need a pool in the scene before the first point, because a point fills itself as it is
 * spawned.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"
#include "game/core/core.h"
#include "game/core/util/small_components.h"
#include "game/core/world/city_tools.h"
#include "game/core/world/props.h"
#include "game/core/world/respawner.h"
#include "game/core/world/sector_grid.h"
#include "game/core/world/stash.h"
#include "game/hero/actor/game_actor.h"
#include "support/engine_test.h"

namespace Veltrane {
namespace {

class WorldTest : public EngineTest {
protected:
    // Moves in steps of one frame instead of one jump, so that code which derives a speed from
    // positions sees a steady one. At 20 units a second for 4 seconds the viewer covers about 80
    // units.
    void Drive(Vec3 velocity, float seconds) {
        for (float time = 0; time < seconds; time += kFrameSeconds) {
            viewer.Move(velocity * kFrameSeconds);
            RunFrames();
        }
    }

    static SceneObject& At(Vec3 position) {
        SceneObject& object = SceneObject::Create("Object");
        object.SetPosition(position);
        return object;
    }

    // The prop and its control must refer to the same setup asset, so the one made here goes into
    // both.
    static GamePDODynamicObj& Prop(Vec3 position) {
        return Spawn<GamePDODynamicObj>([&](GamePDODynamicObj& prop) {
            prop.m_Config = Library::MakeAsset<GamePDOSetup>();
            prop.Object().SetPosition(position);
            prop.Object().Add<BoxCollider>();
            prop.Object().Add<GamePDOControl>().m_PdoConfigs = {prop.m_Config};
        });
    }

    SceneObject& viewer = At({-50, 0, -50});  // Sector 44.
    // Has to stay declared after viewer: members are initialised in order of declaration, and the
    // setup reads viewer.
    GameSectorControl& grid = Spawn<GameSectorControl>([&](auto& made) { made.dynamicWorldCenter = viewer; });
};

TEST_F(WorldTest, SectorsAndTheirNeighbourhoodsEndAtTheEdge) {
    // The low edge belongs to the grid and the high edge does not: -500 falls in sector 0, 499.9
    // in the last one, and 500 is already outside.
    EXPECT_EQ(grid.GetSector({-500, 0, -500}), 0);
    EXPECT_EQ(grid.GetSector({499.9f, 0, 499.9f}), 99);
    EXPECT_EQ(grid.GetSector({500, 0, 0}), -1);
    // The neighbourhood reaches two sectors each way and is cut at the edge. Sector 55 has 5 x 5 =
    // 25, corner 0 keeps 3 x 3 = 9, 11 keeps 4 x 4 = 16 and 51 keeps 5 x 4 = 20. An index outside
    // 0 to 99 gives an empty list.
    for (const auto& [centre, count] : {std::pair{0, 9}, {55, 25}, {11, 16}, {51, 20}, {100, 0}, {-1, 0}}) {
        const std::vector<int> around = grid.GetAroundSectors(centre);
        EXPECT_EQ(Count(around), count);
        // The centre comes last in the list. The check on count keeps back() from being called on
        // an empty vector.
        if (count > 0) EXPECT_EQ(around.back(), centre);
    }
}

TEST_F(WorldTest, TheStashLooksAheadAtSpeedAndRebuildsAfterADeath) {
    // Sectors are 100 wide, so the viewer in column 4 reaches columns 2 to 6, or x from -300 to
    // 200. That takes in behind and near, leaves out farAhead in column 8, and outside has no
    // sector at all.
    SceneObject &behind = At({-250, 0, -50}), &near = At({0, 0, -50}), &farAhead = At({350, 0, -50}),
                &outside = At({900, 0, 0});
    Spawn<GameStashControl>([&](auto& stash) { stash.ObjectsToManage = {behind, near, farAhead, outside}; });
    RunFrames();
    EXPECT_TRUE(behind.Active() && !farAhead.Active() && !outside.Active());

    Drive({20, 0, 0}, 4);
    // The viewer is now near x = 30, in column 5, where the plain reach would be columns 3 to 7.
    // That farAhead in column 8 is on shows the extra reach in the direction of travel.
    EXPECT_TRUE(!behind.Active() && farAhead.Active());
    EXPECT_EQ(grid.DynamicSectorSize(), 200);

    // The viewer stands still from here on, so the rebuild has no speed to look ahead with and
    // farAhead ends up off.
    RunSeconds(3);
    grid.PlayerDieEvent();
    // The two waits must come in this order: near is on already, so only seeing it go off first
    // proves that the later switch on belongs to the rebuild.
    EXPECT_TRUE(RunUntil([&] { return !near.Active(); }, 2.1f));
    EXPECT_TRUE(RunUntil([&] { return near.Active(); }, 2.1f));
    EXPECT_FALSE(farAhead.Active());
}

TEST_F(WorldTest, TheStashSwitchesAFewObjectsEachStepEachToWhatItWasLastToldToBe) {
    // Two full steps and one object over, so the work cannot finish in one step and the last step
    // is a partial one.
    constexpr int kObjects = 2 * GameStashControl::kSwitchesPerStep + 1;
    std::vector<Ref<SceneObject>> far;
    for (int i = 0; i < kObjects; ++i) far.emplace_back(At({450, 0, -50}));  // Sector 49, beyond the viewer's reach.
    auto& stash = Spawn<GameStashControl>([&](auto& made) { made.ObjectsToManage = far; });
    RunFrames();
    const auto switchedOn = [&] {
        return std::ranges::count_if(far, [](const auto& object) { return object->Active(); });
    };
    ASSERT_EQ(switchedOn(), 0);

    const int sector = grid.GetSector(far.front()->Position());
    // Three opposing requests arrive before any step runs. The last one wins, and each object
    // waits once in the queue, so the count is kObjects and not three times that.
    stash.SectorsToUnstash({sector});
    stash.SectorsToStash({sector});
    stash.SectorsToUnstash({sector});
    EXPECT_EQ(stash.PendingSwitches(), kObjects);
    std::ptrdiff_t most = 0;
    // The limit of 60 frames ends the loop if the queue never drains; the check of switchedOn
    // below then fails.
    for (int frame = 0; frame < 60 && stash.PendingSwitches() > 0; ++frame) {  // One step at most in a frame.
        const std::ptrdiff_t before = switchedOn();
        RunFrames();
        most = std::max(most, switchedOn() - before);
    }
    EXPECT_EQ(switchedOn(), kObjects);
    // Equality, not an upper bound: some step has to use its whole allowance as well as none
    // exceeding it.
    EXPECT_EQ(most, GameStashControl::kSwitchesPerStep);
}

TEST_F(WorldTest, TheStashAddsMarkedObjectsPropsAndHiddenRespawnPointsOnce) {
    SceneObject& city = SceneObject::Create("City");
    SceneObject& marked = city.AddChild("Marked");
    marked.Add<GameCityObj>();
    SceneObject& prop = Prop({}).Object();
    prop.SetParent(&city);
    SceneObject& point = SceneObject::Create("Point");
    // The point is switched off and stands outside the city, so the search has to look at inactive
    // objects in the whole scene.
    point.SetActive(false);
    point.Add<GameObjRespawner>();
    SceneObject& kept = At({});

    auto& stash = Spawn<GameStashControl>([&](GameStashControl& made) {
        made.RootCity = city;
        // The null entry has to be dropped, and marked, which the search also meets under the
        // city, must not be listed twice. Two entries survive and two are found, which makes the
        // four in the log.
        made.ObjectsToManage = {kept, nullptr, marked};
    });
    stash.UpdateObjects();
    EXPECT_EQ(stash.ObjectsToManage, (std::vector<Ref<SceneObject>>{kept, marked, prop, point}));
    EXPECT_TRUE(Logged("Added 2/1 Managing objects found. \nManaging objects: 4"));
}

TEST_F(WorldTest, ARespawnPointRefillsWhenSwitchedOnAndSwapsOnRequest) {
    auto& pool = Spawn<GamePoolControl>();
    auto& point =
        Spawn<GameControlableObjRespawner>([](auto& made) { made.ObjectPrefab = Library::MakeTemplate("Old"); });
    const Ref<SceneObject> first = point.GetControlledObject();
    // Switching the point off leaves its object active. Only the return to the pool makes the
    // point let go of it.
    point.Object().SetActive(false);
    EXPECT_TRUE(first->Active());
    pool.ReturnToPool(first);
    EXPECT_FALSE(point.GetControlledObject());
    point.Object().SetActive(true);
    // The refill hands back the very object that was returned, not a fresh clone.
    EXPECT_EQ(point.GetControlledObject(), first);

    // With true as the last argument the swap happens within the call: the new clone is held at
    // once and the old object is switched off.
    point.SetNewObject(Library::MakeTemplate("New"), GameRespawnedObjType::None, true);
    EXPECT_EQ(point.GetControlledObject()->Name(), "New(Clone)");
    EXPECT_FALSE(first->Active());
}

TEST_F(WorldTest, AKilledNpcIsReplacedOnlyAfterTheWaitAndOneThatWalkedAwayAtOnce) {
    auto& pool = Spawn<GamePoolControl>();
    SceneObject& npc = Library::MakeTemplate("Npc");
    npc.Add<GameActor>().Health->Setup(100, 100);
    auto& point = Spawn<GameObjRespawner>([&](auto& made) { made.ObjectPrefab = npc; });
    // A point looks for a replacement when it is switched on, so going off and on again asks it
    // once and returns what it holds afterwards.
    const auto switchOn = [&] {
        point.Object().SetActive(false);
        point.Object().SetActive(true);
        return point.controlledObject;
    };

    pool.ReturnToPool(point.controlledObject);  // It walked out of the active sectors.
    ASSERT_TRUE(switchOn());
    // The death has to come before the return to the pool, since that is what separates this case
    // from the one above, where a live object was replaced at once.
    point.controlledObject->Get<GameActor>()->Die();
    pool.ReturnToPool(point.controlledObject);
    // The waits add up: nothing after 59 seconds, a replacement after 60.5. The failed attempt at
    // 59 must not start the wait again.
    for (const auto& [wait, replaced] : {std::pair{59.f, false}, {1.5f, true}}) {
        RunSeconds(wait);
        EXPECT_EQ(bool(switchOn()), replaced) << wait;
    }
}

/// Rolls the dice as it is switched on, as a person does who picks a way to walk.
struct Roller : Component {
    float roll = -1;
    void OnEnable() override { roll = Random::Unit(); }
};

TEST_F(WorldTest, WhatARespawnPointDrawsHangsOnItsPlaceAndNotOnOtherDraws) {
    const auto rollAt = [](Vec3 place) {
        SceneObject& rolling = Library::MakeTemplate("Rolling");
        rolling.Add<Roller>();
        auto& point = Spawn<GameObjRespawner>([&](auto& made) {
            made.ObjectPrefab = rolling;
            made.Object().SetPosition(place);
        });
        return point.controlledObject->Get<Roller>()->roll;
    };
    Spawn<GamePoolControl>();
    // A copy of the shared dice, taken before the spawn. It gives the same next number as the
    // original only if the spawn drew nothing from the original.
    Dice shared = Random::Shared();
    const float quiet = rollAt({10, 0, 10});
    EXPECT_EQ(Random::Unit(), shared.Unit()) << "the spawn drew from the shared dice";

    RestartRun();
    Spawn<GamePoolControl>();
    // Five extra draws move the shared dice on. The same place must still give the same roll,
    // while the place 20 units away gives another.
    for (int i = 0; i < 5; ++i) (void)Random::Unit();
    EXPECT_EQ(rollAt({10, 0, 10}), quiet);
    EXPECT_NE(rollAt({30, 0, 10}), quiet);
}

TEST_F(WorldTest, APropStopsASlowCarGivesWayToAFastOneAndStandsAgainLater) {
    for (const float speed : {4.f, 20.f}) {
        // Using the speed as x keeps the two rounds apart, at 4 and at 20, so the first prop is
        // not in the way of the second car.
        const Vec3 place{speed, 0, 0};
        GamePDODynamicObj& prop = Prop(place);
        SceneObject& car = At(place - kForward * 2);
        car.Add<BoxCollider>();
        Body& body = car.Add<Body>(1200.f);
        body.SetGravity(false);
        body.SetVelocity(kForward * speed);
        // Half a second covers the 2 units to the prop even at the slow speed.
        RunSeconds(0.5f);

        const bool fast = speed > 10;
        EXPECT_EQ(bool(prop.OwnBody()), fast);
        // The fast car must keep more than 14 of its 20, and the slow one must fall to 2.8 or less
        // of its 4.
        EXPECT_EQ(body.Velocity().z > speed * 0.7f, fast);
        // The car goes first so that it cannot push the prop again once that stands in its place.
        car.Destroy();
        prop.Object().SetActive(false);
        prop.Object().SetActive(true);
        RunSeconds(0.5f);
        EXPECT_TRUE(Near(prop.Object().Position(), place));
        EXPECT_FALSE(prop.Get<Body>());
    }
}

TEST_F(WorldTest, ALoosePropIsCappedInSpeed) {
    GamePDODynamicObj& prop = Prop({});
    prop.ReplaceOnDynamic(kRight * 190 * 50);
    // This push meets a prop that the first one has already loosened, so the limit has to hold for
    // the speed built up by both.
    prop.ReplaceOnDynamic(kRight * 190 * 50);
    RunSeconds(0.1f);
    EXPECT_NEAR(prop.OwnBody()->Velocity().x, 75, 0.1f);
}

TEST_F(WorldTest, CombiningMeshesBakesTheChildrenIntoOne) {
    const auto& combiner = Spawn<CombineMesh>([](CombineMesh& made) {
        made.Object().Add<MeshView>();
        for (const float x : {-3.f, 5.f}) made.Object().AddChild("Part", {x, 0, 0}).Add<MeshView>(Primitives::Cube());
    });
    RunFrames();
    EXPECT_TRUE(combiner.Object().Active() && !combiner.Object().Child(0).Active());
    // Unit cubes centred at -3 and 5 reach from -3.5 to 5.5, hence a width of 9.
    EXPECT_TRUE(Near(combiner.Get<MeshView>()->mesh->LocalBounds().Size(), {9, 1, 1}));
}

TEST_F(WorldTest, TheTagConverterMarksTheWholeTree) {
    auto& tagger = Spawn<ConvertBuildingTag>([](ConvertBuildingTag& made) {
        made.TagKey = TagKeys::Building;
        // Roof is a child of Wing, so a converter that marked direct children only would miss it.
        made.Object().AddChild("Wing").AddChild("Roof");
    });
    tagger.ConvertBuilding();
    EXPECT_TRUE(tagger.Object().HasTag(TagKeys::Building));
    EXPECT_TRUE(tagger.Object().Child(0).Child(0).HasTag(TagKeys::Building));
}

TEST_F(WorldTest, AGravitySphereSendsABodyTowardsItsTargetAFrameLater) {
    auto& gravity = Spawn<Gravity>([](Gravity& made) { made.Object().Add<SphereCollider>(4.f).SetTrigger(); });
    EXPECT_EQ(gravity.gravityRadius, 4);
    SceneObject& crate = At({10, 0, 0});
    crate.Add<Body>().SetGravity(false);
    SceneObject& wall = At({0, 0, 10});

    gravity.AddGravity(crate.Add<BoxCollider>(), {10, 0, 20}, 3);
    gravity.AddGravity(wall.Add<BoxCollider>(), {}, 3);  // Without a body it is left alone.
    // The call leaves the velocity alone for now. The push shows after the frames: the target lies
    // straight along z from the crate, so strength 3 gives (0, 0, 3).
    EXPECT_TRUE(Near(crate.Get<Body>()->Velocity(), {}));
    RunFrames(2);
    EXPECT_TRUE(Near(crate.Get<Body>()->Velocity(), {0, 0, 3}));
    gravity.DisableSphere();
    EXPECT_FALSE(gravity.Get<SphereCollider>()->Enabled());
}

TEST_F(WorldTest, ABuildingPutsTheHeroBackOnOpenGround) {
    // As in the city: a solid block with a trigger inside that rays do not see. The second block is much taller than
    // the ray that looks for ground starts, which must not find ground under it.
    SceneObject& ground = At({0, -1, 0});
    // The box is 2 high and centred at -1, which puts the surface at y = 0.
    ground.SetLayer(GameLayers::kTerrain);
    ground.Add<BoxCollider>(Vec3{2000, 2, 2000});
    for (const auto& [x, height] : {std::pair{0.f, 4.f}, {100.f, 40.f}}) {
        SceneObject& block = At({x, height / 2, 0});
        block.SetLayer(GameLayers::kBuilding);
        block.Add<BoxCollider>(Vec3{20, height, 20});
        SceneObject& interior = At({x, 1, 0});
        interior.SetLayer(Layers::kIgnoreRays);
        interior.Add<BoxCollider>(Vec3{16, 2, 16}).SetTrigger();
        interior.Add<GameDontGoTrowBuilding>();
        SceneObject& hero = At({x, 1, 0});
        hero.SetTag(TagKeys::Player);
        hero.Add<SphereCollider>(0.01f);
        hero.Add<Body>().SetKinematic(true);  // So that only the building moves it.
        RunSeconds(0.1f);
        // The block reaches 10 from its centre, so the hero is out as soon as either offset is
        // larger. Which side it leaves by is left open.
        EXPECT_GT(std::max(std::abs(hero.Position().x - x), std::abs(hero.Position().z)), 10) << x;
        EXPECT_NEAR(hero.Position().y, 1, 0.01f) << x;
        // Removed so that the next round has a single object tagged Player.
        hero.Destroy();
    }
}

}  // namespace
}  // namespace Veltrane
