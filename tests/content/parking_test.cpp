/*
 * Moves the hero about the real game scene and checks when parked vehicles come out of the pool
 * and when they go back. Each test puts him on a sidewalk, lets the clock run, then reads a
 * place's controlledObject to learn whether its vehicle is out. Loading and the opening seconds
 * belong to the fixture's constructor, so every test begins with the time scale at 1.
 */
#include "game/vehicles/interaction/parking.h"
#include "content/city/city_plan.h"
#include "content/content.h"
#include "game/combat/hero_lookup.h"
#include "game/core/keys.h"
#include "game/hero/player/player.h"
#include "game/vehicles/core/vehicle.h"
#include "support/engine_test.h"

namespace Content {
namespace {

class ParkingTest : public EngineTest {
protected:
    ParkingTest() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        RunSeconds(kIntroSeconds);
        Clock::SetTimeScale(1);
    }

    /// A place, far from the hero's start, for a kind of vehicle that does not stay wherever the hero is.
    static VehiclePoint& FarPlace(Vec3 start) {
        // The flag is read from the place's prefab, so a place can be chosen while no vehicle
        // stands on it.
        for (const Ref<VehiclePoint>& point : Scenes::FindAll<VehiclePoint>()) {
            const auto& vehicle = *point->ObjectPrefab->Get<GameHeroDrivableVehicle>();
            if (!vehicle.updateDestroyVehicleWhenPlayerTooFar && Distance(point->Object().Position(), start) > kFar)
                return *point;
        }
        Fail("no place for a parked vehicle lies far from the start");
    }

    // Seven seconds cover two looks, three seconds apart, and the steps that follow them.
    static void PutHero(Vec3 position) {
        CurrentHero()->Object().SetPose(City::ThePlan().NearestSidewalk(position).position, {});
        RunSeconds(kStepsOfThePlaces);
    }

    static constexpr float kIntroSeconds = 12, kFar = 600, kStepsOfThePlaces = 7;
    static constexpr float kLeeway = 5;         ///< Metres the hero may stand from where he is put.
    static constexpr int kLookFrames = 5 * 60;  ///< A look every three seconds, and the steps it takes.
};

TEST_F(ParkingTest, AVehicleLeftFarBehindGoesBackToThePoolAndStandsReadyAgainOnReturn) {
    const Vec3 start = City::ThePlan().At(City::Place::HeroStart).position;
    VehiclePoint& place = FarPlace(start);
    GamePoolControl& pool = *GamePoolControl::Instance();

    PutHero(place.Object().Position());
    const Ref<GameHeroDrivableVehicle> first = place.controlledObject;
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->Object().Active());
    EXPECT_TRUE(pool.PrefabOf(first->Object()));

    // The old vehicle is still held through first, so the pool can be asked about it after the
    // place has let it go.
    PutHero(start);
    EXPECT_FALSE(place.controlledObject);
    EXPECT_FALSE(pool.PrefabOf(first->Object()));

    // Another object may come out this time, so the checks follow the place and not first.
    PutHero(place.Object().Position());
    ASSERT_TRUE(place.controlledObject);
    EXPECT_TRUE(place.controlledObject->Object().Active());
    EXPECT_LT(Distance(place.controlledObject->Object().Position(), place.Object().Position()), 1);
}

TEST_F(ParkingTest, ALookBringsOutTheVehiclesOfTheNearPlacesAFewEachStep) {
    const std::vector<Ref<VehiclePoint>> places = Scenes::FindAll<VehiclePoint>();
    const auto near = [&](Vec3 spot) {
        std::vector<Ref<VehiclePoint>> found;
        for (const Ref<VehiclePoint>& place : places)
            if (Distance(place->Object().Position(), spot) < VehiclePoint::kNearDistance - kLeeway)
                found.push_back(place);
        return found;
    };
    Vec3 busiest = places.front()->Object().Position();
    for (const Ref<VehiclePoint>& place : places)
        if (Count(near(place->Object().Position())) > Count(near(busiest))) busiest = place->Object().Position();
    // The sidewalk may lie off the busiest place, so the near places are gathered again from where
    // the hero will stand.
    const Vec3 stand = City::ThePlan().NearestSidewalk(busiest).position;
    const std::vector<Ref<VehiclePoint>> around = near(stand);
    // With more than twice a step's limit to bring out, at least three steps are needed, and a
    // full one must occur.
    ASSERT_GT(Count(around), 2 * SpecialVehiclePoint::kMostActsPerStep);

    CurrentHero()->Object().SetPose(stand, {});
    const auto shown = [&] {
        return std::ranges::count_if(around, [](const Ref<VehiclePoint>& place) {
            return place->controlledObject && place->controlledObject->Object().Active();
        });
    };
    std::ptrdiff_t most = 0;
    for (int frame = 0; frame < kLookFrames; ++frame) {  // One step at most in a frame.
        // As a frame holds one step at most, the largest rise between two frames is the work of a
        // single step.
        const std::ptrdiff_t before = shown();
        RunFrames();
        most = std::max(most, shown() - before);
    }
    EXPECT_EQ(shown(), Count(around));
    EXPECT_EQ(most, SpecialVehiclePoint::kMostActsPerStep);
}

}  // namespace
}  // namespace Content
