/*
 * Checks the relations between factions, the player's standing with them, how that standing is
 * saved and loaded, and the actor registry. The tests reach one shared control through the
 * fixture, so a crime reported by one call shows up in the standings read after it. Crimes lower
 * the standing with the police, and game time later brings it back. The save tests fill the
 * profile arrays through the control or by hand before they load them.
 */
#include <numeric>

#include "combat_test.h"
#include "game/combat/factions/actor_registry.h"
#include "game/core/save/base_profile.h"
#include "support/timing.h"

namespace Veltrane {
namespace {

class FactionsTest : public CombatTest {
protected:
    static GameHeroFactionsControl& Factions() { return *GameHeroFactionsControl::Instance(); }
    static float Standing(GameHeroFaction faction) { return Factions().GetPlayerRelationsValue(faction); }
};

TEST_F(FactionsTest, RelationsComeFromTheRightTable) {
    using enum GameHRelations;
    const std::tuple<GameHeroFaction, GameHeroFaction, GameHRelations> cases[] = {
        {Gang, Gang, Friendly}, {NoneFaction, NoneFaction, Neutral}, {Player, Mafia, Hostile}, {Mafia, Player, Hostile},
        {Mafia, Gang, Hostile}, {Yakuza, Police, Neutral},           {Player, Yakuza, Neutral}};
    for (const auto& [first, second, expected] : cases) EXPECT_EQ(Factions().GetRelations(first, second), expected);
    EXPECT_EQ(Standing(Military), 0) << "friends of the police start at 0";
}

TEST_F(FactionsTest, StarsAreOnlyForABadStanding) {
    // The expected values fit half the negative standing cut down to a whole number: -3.5 gives
    // 1.75 and so 1 star, -10 gives 5.
    for (const auto& [value, stars] : {std::pair{-1.5f, 0}, {-2.f, 1}, {-3.5f, 1}, {-10.f, 5}, {0.f, 0}, {4.f, 0}})
        EXPECT_EQ(GameCharRelations::StarsOf(value), stars) << value;
}

TEST_F(FactionsTest, EachProtectedVictimIsOneCrimeUntilItIsPooled) {
    SceneObject& prefab = Library::MakeTemplate("Citizen");
    prefab.Add<GameActor>().Faction = Civilian;
    const auto citizen = Pool().GetFromPool<GameActor>(Ref(prefab));
    for (int hit = 0; hit < 5; ++hit) Factions().PlayerAttackHuman(citizen);
    Factions().PlayerAttackHuman(AddDummy({}, Gang));
    // Five hits on the same citizen cost 0.5 once, and the hit on the gang member adds nothing.
    EXPECT_EQ(Standing(Police), -0.5f);

    // A trip through the pool has to clear the memory of the victim, so the next citizen taken
    // counts as a new crime and the standing goes from -0.5 to -1.
    Pool().ReturnToPool(citizen->Object());
    Factions().PlayerAttackHuman(Pool().GetFromPool<GameActor>(Ref(prefab)));
    EXPECT_EQ(Standing(Police), -1);
    EXPECT_EQ(Standing(Military), -1);
}

TEST_F(FactionsTest, CrimesStopCountingAtHostileButStillPostponeForgiveness) {
    // At 0.5 a crime, 25 crimes would reach -12.5, but the standing stops at -10.
    for (int crime = 0; crime < 25; ++crime) Factions().CommitedACrime();
    RunSeconds(30);
    // This crime cannot lower the standing further, yet it restarts the wait: 59 seconds later, 89
    // after the first batch, nothing has been forgiven.
    Factions().CommitedACrime();
    RunSeconds(59);
    EXPECT_EQ(Standing(Police), -10);
    RunSeconds(3.5f);
    EXPECT_NEAR(Standing(Police), -9, 0.5f);
    RunSeconds(30);
    EXPECT_EQ(Standing(Police), 0);
    EXPECT_EQ(Standing(Civilian), 0);
}

TEST_F(FactionsTest, SavedStandingsSurviveARestartExceptWithTheLaw) {
    // Mafia starts at -10, so adding 13 leaves the 3 expected after the restart.
    Factions().ChangePlayerRelations(Mafia, 13.f);
    Factions().ChangePlayerRelations(Police, -6.f);
    Factions().SavePlayerRelations();
    RestartRun();
    StartServices();
    EXPECT_EQ(Standing(Mafia), 3);
    EXPECT_EQ(Standing(Police), 0);

    BaseProfile::StoreArray(std::vector{static_cast<int>(Gang), static_cast<int>(Mafia)}, "PlayerRelationsFactions");
    // One value for two factions: Gang takes the 7, and Mafia falls back to its default of -10
    // instead of keeping the 3 loaded before.
    BaseProfile::StoreArray(std::vector{7.f}, "PlayerRelationsValues");
    Factions().LoadPlayerRelations();
    EXPECT_EQ(Standing(Gang), 7);
    EXPECT_EQ(Standing(Mafia), -10);
}

TEST_F(FactionsTest, ManySavedFactionsLoadInATimeThatGrowsAsTheirNumber) {
    // Each faction was found by a search of those before it, which made a damaged save's start minutes long.
    constexpr int kFew = 10'000, kMany = 100'000;
    const auto store = [](int count) {
        std::vector<int> factions(count);
        std::iota(factions.begin(), factions.end(), 100);
        BaseProfile::StoreArray(factions, "PlayerRelationsFactions");
        BaseProfile::StoreArray(std::vector(count, 4.f), "PlayerRelationsValues");
    };
    const double growth = GrowthByTurns(store, [] { Factions().LoadPlayerRelations(); }, kFew, kMany, 5);
    // Linear loading would give a growth near 10 and a quadratic search near 100, so the limit of
    // 30 tells them apart with room for noise.
    EXPECT_LT(growth, 3.0 * kMany / kFew) << "ten times as many factions took " << growth << " times as long";
    EXPECT_EQ(Standing(static_cast<GameHeroFaction>(100 + kMany - 1)), 4);
    EXPECT_EQ(Standing(Mafia), -10) << "the factions the save does not name keep their defaults";
}

TEST_F(FactionsTest, TheRegistryFindsTheNearestLivingActor) {
    GameEntityControl& registry = *GameEntityControl::Instance();
    GameActor &near = AddDummy({2, 0, 0}), &far = AddDummy({5, 0, 0}), &tagged = AddDummy({1, 0, 0});
    tagged.Object().SetTag("Player");
    // The farthest is registered first, so the order of registration cannot pass for nearness. The
    // closest actor carries the tag given to Find and is skipped.
    for (GameActor* actor : {&far, &near, &tagged}) registry.Register(actor);
    EXPECT_EQ(registry.Find({}, 10, "Player"), &near);
    // The range is exclusive: an actor exactly 2 away is not found within 2.
    EXPECT_FALSE(registry.Find({}, 2, "Player"));

    near.Die();
    EXPECT_TRUE(registry.EntityWasKilled(near));
    EXPECT_EQ(registry.Find({}, 10, "Player"), &far);
    near.Resurrect();
    EXPECT_FALSE(registry.EntityWasKilled(near));
}

}  // namespace
}  // namespace Veltrane
