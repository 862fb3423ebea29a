#include "content/scenes/city_stocks.h"
#include "content/city/city_plan.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_weapons.h"
#include "game/combat/npc/smart_brain.h"
#include "game/core/keys.h"
#include "game/core/quality/quality_control.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/transformer.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/parking.h"
#include "game/vehicles/traffic/traffic_control.h"
#include "support/engine_test.h"

namespace Content {
namespace {

TEST(CityStocksTest, TheMostWithinReachOfOnePlaceCountsNoFewerAndFewMore) {
    const auto row = [](int count, float spacing) {
        std::vector<Vec3> points;
        for (int i = 0; i < count; ++i) points.push_back({i * spacing, 0, 0});
        return points;
    };
    std::vector<Vec3> cluster = {{0, 0, 0}, {1, 5, 1}, {-2, 0, 2}, {2, 0, -1}, {0, 0, 3}, {100, 0, 0}};
    struct Case {
        std::vector<Vec3> points;
        float reach;
        int most;
    };
    const Case cases[] = {
        {{}, 10, 0},           {cluster, 10, 5},  // Heights do not count; the one far away does not either.
        {row(10, 5), 10, 5},                      // A circle of ten metres spans five of them.
        {row(3, 25), 10, 1},                      // Further apart than a circle spans.
        {row(40, 2), 100, 40},                    // All of them.
    };
    for (const Case& test : cases) EXPECT_EQ(MostWithinReach(test.points, test.reach), test.most) << test.reach;
}

TEST(CityStocksTest, TheLikelyMostOfRandomDrawsIsPassedOnlyUnlikely) {
    struct Case {
        int draws;
        double share;
        int most;
    };
    const Case cases[] = {
        {10, 0, 0},        {10, 1, 10}, {0, 0.5, 0},  // None, all, no draws.
        {10, 1.0 / 13, 4},                            // A car model among thirteen: 4 or fewer 99.9 % of the time.
        {10, 0.5, 9},      {1, 0.5, 1},               // Even odds: ten in a row one time in 1,024.
    };
    for (const Case& test : cases) EXPECT_EQ(LikelyMost(test.draws, test.share), test.most) << test.share;
}

class CityStocksSceneTest : public EngineTest {
protected:
    CityStocksSceneTest() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        RunSeconds(kMadeUpSeconds);
        Clock::SetTimeScale(1);
    }

    static std::map<std::string, int> Made() {
        std::map<std::string, int> made;
        for (const GamePoolControl::Census& census : GamePoolControl::Instance()->Censuses())
            made[census.name] = census.made;
        return made;
    }

    static constexpr float kMadeUpSeconds = 60, kStepsOfThePlaces = 10;
};

TEST_F(CityStocksSceneTest, TheBusiestParkingWithTrafficAtItsLikelyMostOfOneModelTakesNoNewVehicle) {
    const std::vector<Ref<VehiclePoint>> places = Scenes::FindAll<VehiclePoint>(Search::All);
    const auto near = [&](Vec3 spot) {
        return std::ranges::count_if(places, [&](const Ref<VehiclePoint>& place) {
            return Distance(place->Object().Position(), spot) < VehiclePoint::kNearDistance;
        });
    };
    const Ref<VehiclePoint> busiest = *std::ranges::max_element(
        places, {}, [&](const Ref<VehiclePoint>& place) { return near(place->Object().Position()); });
    ASSERT_GT(near(busiest->Object().Position()), 10);
    const std::map<std::string, int> before = Made();

    CurrentHero()->Object().SetPose(City::ThePlan().NearestSidewalk(busiest->Object().Position()).position, {});
    RunSeconds(kStepsOfThePlaces);
    int parked = 0;
    for (const Ref<VehiclePoint>& place : places)
        parked += place->controlledObject && place->ObjectPrefab == busiest->ObjectPrefab;
    EXPECT_GT(parked, 2);
    // As many more of that model as traffic is likely to have out, drawn at random from its list.
    const GameSpawnVehicleList& citizens = *Scenes::FindFirst<GameTrafficControl>()->m_CitizenSpawnVehicles;
    const int traffic =
        LikelyMost(GameQualityControl::MaxCountVehicles, 1.0 / Count(citizens.m_VehicleList->m_Details));
    ASSERT_GE(traffic, 3);
    GamePoolControl& pool = *GamePoolControl::Instance();
    for (int i = 0; i < traffic; ++i) pool.GetFromPool(busiest->ObjectPrefab, {i * 10.0f, -500, 0});

    for (const auto& [name, made] : Made()) {
        const Ref<SceneObject> kind = pool.GetConfig(name)->Prefab;
        if (kind->Get<GameHeroDrivableVehicle>() || kind->Get<GameBaseNPCCore>())
            EXPECT_EQ(made, before.contains(name) ? before.at(name) : 0) << name;
    }
}

TEST_F(CityStocksSceneTest, AFiveStarFightThatDrawsInEveryoneOutTakesNoNewBrainOrKit) {
    constexpr float kFiveStars = -10, kFightSeconds = 40;
    GameHeroFactionsControl& factions = *GameHeroFactionsControl::Instance();
    const std::map<std::string, int> before = Made();
    // The police forget as time goes on: the crimes are kept up, so that the fight stays at five stars throughout.
    const auto keepUpTheCrimes = [&] {
        factions.ChangePlayerRelations(GameHeroFaction::Police,
                                       kFiveStars - factions.GetPlayerRelationsValue(GameHeroFaction::Police));
    };
    for (int second = 0; second < kFightSeconds; ++second) {
        keepUpTheCrimes();
        RunSeconds(1);
    }
    keepUpTheCrimes();
    ASSERT_EQ(GameCharRelations::StarsOf(factions.GetPlayerRelationsValue(GameHeroFaction::Police)), 5);
    // Then every person out joins in at once, as a blow of the hero's draws in a whole crowd.
    int fighting = 0;
    for (const Ref<GameBaseNPCCore>& npc : Scenes::FindAll<GameBaseNPCCore>()) fighting += bool(npc->BecomeSmart());
    RunSeconds(1);
    EXPECT_GT(fighting, 20);

    GamePoolControl& pool = *GamePoolControl::Instance();
    for (const auto& [name, made] : Made()) {
        const Ref<SceneObject> kind = pool.GetConfig(name)->Prefab;
        if (kind->Get<GameBaseManagerNPC>() || kind->Get<GameHeroWeaponForSmartHumanoidNPC>())
            EXPECT_EQ(made, before.contains(name) ? before.at(name) : 0) << name;
    }
}

// A transformer car lets its robot out on the road, and the robot fights: with the robot cars at their likely most,
// each with its robot out and fighting, nothing new is made for them.
TEST_F(CityStocksSceneTest, TheRobotCarsAtTheirLikelyMostEachWithItsRobotOutFightingTakeNoNewRobotBrainOrKit) {
    const GameTrafficControl& traffic = *Scenes::FindFirst<GameTrafficControl>();
    const std::vector<Ref<GameHeroDrivableVehicle>>& cars = traffic.TransformerVehiclesPrefab;
    ASSERT_FALSE(cars.empty());
    const int eachCar = LikelyMost(GameQualityControl::MaxCountVehicles, 1.0 / Count(cars));
    ASSERT_GE(eachCar, 3);
    const std::map<std::string, int> before = Made();
    GamePoolControl& pool = *GamePoolControl::Instance();
    for (const Ref<GameHeroDrivableVehicle>& car : cars) {
        for (int i = 0; i < eachCar; ++i) {
            const Ref<SceneObject> robot =
                pool.GetFromPool(car->Get<GameCarTransformer>()->NPCRobotPrefab, {i * 10.0f, -500, 0});
            EXPECT_TRUE(robot->Get<GameBaseNPCCore>()->BecomeSmart());
        }
    }
    RunSeconds(1);

    for (const auto& [name, made] : Made()) {
        const Ref<SceneObject> kind = pool.GetConfig(name)->Prefab;
        if (kind->Get<GameBaseNPCCore>() || kind->Get<GameBaseManagerNPC>() ||
            kind->Get<GameHeroWeaponForSmartHumanoidNPC>())
            EXPECT_EQ(made, before.contains(name) ? before.at(name) : 0) << name;
    }
}

TEST_F(CityStocksSceneTest, TrafficAtItsLikelyMostWithADriverInEveryVehicleAndTheHeroAtAWheelTakeNoNewDrivingStatus) {
    GamePoolControl& pool = *GamePoolControl::Instance();
    const Ref<SceneObject> status = CurrentHero()->DriverStatusPrefab;
    const std::map<std::string, int> before = Made();
    const auto inUse = [&] {
        for (const GamePoolControl::Census& census : pool.Censuses())
            if (census.name == status->Name()) return census.inUse;
        return 0;
    };
    // Each seat at the wheel holds one, as does the hero while he drives.
    for (int out = inUse(); out < GameQualityControl::MaxCountVehicles + 1; ++out) pool.GetFromPool(status);
    RunSeconds(2);
    EXPECT_EQ(Made().at(status->Name()), before.at(status->Name()));
}

}  // namespace
}  // namespace Content
