/*
 * Plays made-up quests and the game's own achievements, missions and cutscenes in the real game
 * scene, mostly by raising the events that play would raise. The quest fixture offers or starts a
 * quest with a single task and a known pay, so the money total tells how many have paid. Several
 * tests leave the run by KillRun or RestartRun and call Enter again, which shows what the stored
 * profile kept. Two tests stand apart: one compares the shipped quest list with the converter's
 * output, the other casts rays along the walls of an arena.
 */
#include <filesystem>

#include "content/data/catalogue.h"
#include "content/data/story.h"
#include "engine/physics/physics.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics.h"
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/pickups/pickups.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/keys.h"
#include "game/core/pooling/object_pool.h"
#include "game/core/save/base_profile.h"
#include "game/core/world/respawner.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/quests/achievements/achievements.h"
#include "game/quests/boss/boss.h"
#include "game/quests/collectibles.h"
#include "game/quests/cutscenes/cutscene.h"
#include "game/quests/event_control.h"
#include "game/quests/metro/metro.h"
#include "game/quests/missions/mission_control.h"
#include "game/quests/quest.h"
#include "game/quests/quest_timers.h"
#include "game/quests/screens/completion_panels.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/store/shop/store_control.h"
#include "game/store/values/player_values.h"
#include "game/ui/hud/level_ui.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "support/engine_test.h"

namespace Content {
namespace {

// The reference keeps the task's dynamic type, so a derived task is counted under its own class
// and not under the base.
std::string KindOf(const GameBaseGameTask& task) { return ClassName(typeid(task)); }

using StoryTest = EngineTest;

TEST_F(StoryTest, TheShippedListIsUpToDateAndUsesEveryKindOfTask) {
    const std::string text = ConvertStory();
    // Comparing inside EXPECT_TRUE keeps both long texts out of the failure message.
    EXPECT_TRUE(text == Files::ReadAsset(kQuestListAsset)) << "run the quest converter";
    std::set<std::string> kinds;
    for (const auto& quest : QuestData_Model::Parse(text).lstQuest)
        for (const auto& task : quest->TasksList) kinds.insert(KindOf(*task));
    // The set drops repeats, so this counts distinct task classes: a new kind that no quest uses
    // leaves it unchanged, while losing the last quest of a kind lowers it.
    EXPECT_EQ(kinds.size(), 15u);
}

/// The real game scene, with quests made up for the case. Loading it takes a while, so each test does several things.
class QuestRulesTest : public EngineTest {
protected:
    // Every offered quest pays the same, so a total of 3 * kPay means three completions.
    static constexpr int kPay = 100;

    QuestRulesTest() { Enter(); }

    // Also called after a run has ended, to bring the scene up again on what the profile holds.
    // Quests made by Offer have to be made again then.
    static void Enter() {
        DefineContent();
        Scenes::Load(SceneKeys::GameMode);
        RunSeconds(1);
    }

    static GameEventControl& Quests() { return *GameEventControl::Instance(); }
    // Looked up at each call, because a new scene or SwitchPlayer may put another hero in place.
    static Player& Hero() { return *PlayerManager::Instance()->Player; }
    static int Money() { return CharacterInfoControl::Money(); }
    static void Combo(int multiplier) {
        GameComboControl::Instance()->WeaponComboEvent({.ComboMultiplier = multiplier});
    }

    // Adds a quest of one task to the list and puts it on the map without starting it. The
    // configure function runs before the task goes into the quest. Start and target lie 80 metres
    // apart, at x = -40 and x = 40. With seconds left at 0 the quest does not hold others off as a
    // countdown does.
    template <class Task>
    static Ref<GameQuest> Offer(std::string name, float seconds = 0, const std::function<void(Task&)>& configure = {}) {
        const auto task = std::make_shared<Task>();
        task->PointPosition = {40, 0, 0};
        if (configure) configure(*task);
        const auto& quest = Quests().allQwests.emplace_back(std::make_shared<GameQuest>(TaskList{task}));
        quest->Name = std::move(name);
        quest->MMMarkId = -1;
        quest->StartPosition = {-40, 0, 0};
        quest->TimerValue = seconds;
        quest->Rewards.MoneyReward = kPay;
        Quests().PlaceQuestOnMap(quest.get());
        return quest.get();
    }

    // The quest is returned whatever StartQwest made of it: it may be running, already over or
    // turned away, so callers check the lists and the money.
    template <class Task>
    static Ref<GameQuest> Start(std::string name, float seconds = 0, const std::function<void(Task&)>& configure = {}) {
        const Ref<GameQuest> quest = Offer<Task>(std::move(name), seconds, configure);
        Quests().StartQwest(quest);
        return quest;
    }

    // The component hangs below the event control of the current scene, so a reference taken from
    // here must not be used after Enter has loaded the scene again.
    template <class Kind>
    static Kind& Achievement() {
        return *Quests().Object().GetBelow<Kind>();
    }
};

TEST_F(QuestRulesTest, LostTasksFailAndQuestsThatEndAtOnceBlockNothing) {
    // The hero is not driving, so the task is lost as the quest starts. The quest must return to
    // the available ones with no pay, and leave neither its 30 seconds nor its mark behind.
    const Ref<GameQuest> onFoot = Start<GameDriveToPointGameTask>("on foot", 30);
    EXPECT_EQ(Money(), 0);
    EXPECT_TRUE(Has(Quests().availableQwests, onFoot));
    EXPECT_FALSE(Quests().TimeQwestActive() || Quests().MarkedQwest || GameQuestTimerControl::Instance()->currentQwest);

    // An unconfigured counter task is complete from the start, so the quest ends inside StartQwest
    // and pays there.
    Start<GameCounterGameTask>("at once", 30);
    EXPECT_EQ(Money(), kPay);
    EXPECT_TRUE(GameQuestProfile::IsCompleted("at once"));
    EXPECT_FALSE(Quests().TimeQwestActive() || Quests().MarkedQwest);

    // A combo counts from nothing at each play, and may skip its goal.
    const Ref<GameQuest> combo = Start<GameComboGameTask>("combo");
    // Set before the first combo ends the quest, so that it can be started again. The quest "at
    // once" paid 100 and the two plays pay 100 each, which makes 300; a repeatable quest is not
    // recorded as completed.
    combo->RepeatableQuest = true;
    Combo(9);
    Combo(11);
    Quests().StartQwest(combo);
    Combo(10);
    EXPECT_EQ(Money(), 3 * kPay);
    EXPECT_FALSE(GameQuestProfile::IsCompleted("combo"));
}

TEST_F(QuestRulesTest, ACountdownPutsTheOtherQuestsOffWithoutBreakingThem) {
    // Both untimed quests start before the countdown. Once it runs, a further start is turned away
    // and stays out of ActiveQwests.
    const Ref<GameQuest> walk = Start<GameReachPointGameTask>("walk");
    Start<GameComboGameTask>("combo");
    const Ref<GameQuest> timed = Start<GameBaseGameTask>("timed", 1.5f);
    EXPECT_FALSE(Has(Quests().ActiveQwests, Start<GameBaseGameTask>("refused")));
    const Ref<UiText> clock = GameQuestTimerControl::Instance()->TimerText;
    // The clock shows whole seconds rounded down, so 1.5 reads as one.
    EXPECT_EQ(clock->text, "00:01");

    // The hero stands on the walk's target and the combo reaches its goal while the countdown
    // runs, but only the combo pays. The walk stays active and unpaid until the countdown is over.
    Hero().Object().SetPosition(walk->GetQwestTarget()->Position());
    Combo(10);
    EXPECT_EQ(Money(), kPay);
    // The text is checked at every look until the countdown ends, since a step past zero could
    // show a negative time for one frame.
    EXPECT_TRUE(RunUntil([&] {
        EXPECT_FALSE(Contains(clock->text, "-"));
        return !Quests().TimeQwestActive();
    }));
    // A plain base task does not complete by itself, so the timed quest ends by its clock and can
    // be taken again, and the mark goes back to the walk.
    EXPECT_TRUE(Has(Quests().availableQwests, timed));
    EXPECT_TRUE(GameQuestProfile::IsCompleted("combo"));
    EXPECT_EQ(Quests().ActiveQwests, std::vector{walk});
    EXPECT_EQ(Quests().MarkedQwest, walk);

    // The hero already stands on the target, so he steps eight metres off and returns to make a
    // fresh arrival. That pays the second hundred.
    Hero().Object().SetPosition({40, 0, 8});
    RunSeconds(0.2f);
    Hero().Object().SetPosition(walk->GetQwestTarget()->Position());
    RunSeconds(0.2f);
    EXPECT_EQ(Money(), 2 * kPay);
}

TEST_F(QuestRulesTest, AMassacreGivesBackOnlyWhatItTook) {
    // The player's own carbine goes into the slot that the massacre will borrow, so the test can
    // tell whether the same weapon comes back.
    const auto own = HeroItemsControl::Find<HeroGameItemHeroWeapon>(ItemId::kCarbine);
    const Ref<GameHeroWeaponController> weapons = PlayerManager::Instance()->DefaultWeaponController();
    const int slot = weapons->WeaponSet.FirstSlotOfType(GameHeroWeaponSlotTypes::Main);
    weapons->EquipWeapon(own, slot);
    const auto lend = [](GameMassacreGameTask& task) {
        task.WeaponItemID = ItemId::kAssaultRifle;
        task.RequiredVictimsCount = 2;
    };

    // While the quest runs the slot holds the lent rifle and the set is locked. The first kill
    // only moves the status to 1/2; the second ends the quest, which must restore the weapon and
    // lift the lock.
    const Ref<GameQuest> quest = Start<GameMassacreGameTask>("lent", 0, lend);
    EXPECT_NE(weapons->WeaponSet.WeaponInSlot(slot), own->Weapon);
    EXPECT_TRUE(weapons->WeaponSet.Locked && Quests().MassacreTaskActive);
    GameEntityControl::Instance()->PlayerKillEvent(Hero());
    EXPECT_EQ(quest->GetQwestStatus(), ": \nKilled  1/2");
    GameEntityControl::Instance()->PlayerKillEvent(Hero());
    EXPECT_EQ(weapons->WeaponSet.WeaponInSlot(slot), own->Weapon);
    EXPECT_FALSE(weapons->WeaponSet.Locked || Quests().MassacreTaskActive);

    // This massacre starts after the hero has been switched and is failed at once. The default
    // controller, still held from before the switch, must end with the carbine in its slot.
    PlayerManager::Instance()->SwitchPlayer(Library::Template("Heroes/Robot"));
    Quests().QwestFailed(Start<GameMassacreGameTask>("skipped", 0, lend));
    EXPECT_EQ(weapons->WeaponSet.WeaponInSlot(slot), own->Weapon);
}

TEST_F(QuestRulesTest, OffersArePricedInMoneyAndTheMetroOnlyEasesASmallHunt) {
    GameStartousQuest& setup = *GameStartousQuest::Instance();
    GameBuyItemRewardCore offer;
    // The item costs 3 gems, yet the offer comes back with a price of 2000 in money.
    setup.rewardItemWeapon->ShopVariables.price = 3;
    setup.rewardItemWeapon->ShopVariables.gemPrice = true;
    EXPECT_EQ(GameQuestCompleteShowManager::ChangeBuyItemRewardPrice(offer).price, 2000);
    // One short of the price buys nothing, and the exact price buys the item and leaves zero.
    CharacterInfoControl::SetMoney(1999);
    offer.BuyItem();
    EXPECT_FALSE(GameStoreControl::Instance()->BoughtAlredy(setup.rewardItemWeapon));
    CharacterInfoControl::SetMoney(2000);
    offer.BuyItem();
    EXPECT_EQ(Money(), 0);
    // The only candidate is owned by now, so there is nothing left to pick.
    EXPECT_FALSE(GameStartousQuest::takeRandomItemFromArray({setup.rewardItemWeapon}));

    GameHeroFactionsControl& factions = *GameHeroFactionsControl::Instance();
    const auto police = [&] { return factions.GetPlayerRelationsValue(GameHeroFaction::Police); };
    // The pairs hold both edges: -5 rises by 4 to -1, and -2 would pass zero and stops there. At
    // -6 the hunt is too big to ease, and -1 and 2 stay as they are.
    for (const auto& [before, after] : {std::pair{-2.f, 0.f}, {-5.f, -1.f}, {-6.f, -6.f}, {-1.f, -1.f}, {2.f, 2.f}}) {
        // The call adds a difference, so the present value is taken off first. That sets the
        // relation to before whatever the last round left: from 0 to -5 it adds -5.
        factions.ChangePlayerRelations(GameHeroFaction::Police, before - police());
        GameMetroControl::Instance()->ChangePoliceRelationOnEnter();
        EXPECT_FLOAT_EQ(police(), after) << before;
    }
}

TEST_F(QuestRulesTest, AchievementsPayOnceAndKeepTheirProgress) {
    // The last argument is the killer; with none given, the death must not count for the hero.
    const auto kill = [](const Ref<GameActor>& killer) { Quests().Event.NpcKilledEvent({}, {}, nullptr, killer); };
    for (int i = 0; i < 9; ++i) kill(Hero());
    kill(nullptr);
    // The same kind of death twice counts once, as the first strikes it off the list of those
    // still needed.
    Quests().Event.PlayerDeadEvent(DethType::Falling);
    Quests().Event.PlayerDeadEvent(DethType::Falling);
    EXPECT_EQ(Money(), 0);

    RestartRun();
    Enter();
    EXPECT_EQ(Achievement<SuicideAchievment>().achiveParams.achiveCounter, 1);
    EXPECT_FALSE(Has(Achievement<SuicideAchievment>().deathYouNeed, DethType::Falling));
    EXPECT_EQ(Achievement<TaxiDriverAchievement>().achiveParams.achiveTarget, 600);
    // Nine kills came over from the earlier run. Two more bring the reward, and the money must
    // equal one reward and not two.
    kill(Hero());
    kill(Hero());
    EXPECT_EQ(Money(), Achievement<KillAchievement>().Rewards.MoneyReward);
    EXPECT_EQ(GameModeAchievmentCount::GetCount(), 10);

    // Its panel holds the game paused.
    Clock::SetTimeScale(1);
    // The scale was set to 1 just before, so the zero found after this frame comes from the panel.
    // Confirming it lets time run again.
    RunFrames();
    EXPECT_EQ(Clock::TimeScale(), 0);
    GameUIGame::Instance()->achievmentUI->Confirm();
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(QuestRulesTest, MoneyGivenToBuyWithIsGivenOnceForAQuestThroughCancelsAndKills) {
    constexpr int kAdvance = 400;
    // A lambda, because the quest is lost with the scene and must be built a second time after the
    // kill.
    const auto offer = [] {
        return Offer<GameBuyGameItemGameTask>("shopping", 0, [](GameBuyGameItemGameTask& buy) {
            buy.ItemID = ItemId::kHeavyPistol;
            buy.AddMoneyBeforeStartTask = kAdvance;
        });
    };
    Ref<GameQuest> shopping = offer();
    Quests().StartQwest(shopping);
    EXPECT_EQ(Money(), kAdvance);
    // Each round fails the quest and starts it again, which would add another 400 if the gift were
    // tied to the start alone.
    for (int again = 0; again < 2; ++again) {
        Quests().QwestFailed(shopping);
        Quests().StartQwest(shopping);
    }
    EXPECT_EQ(Money(), kAdvance) << "cancelled and started again";

    RunFrames(2);  // The save handed to the disk at the first frame's end is done when the second begins.
    KillRun();
    Enter();
    EXPECT_EQ(Money(), kAdvance);
    // This is a new quest object under the old name, so the fact that the money was given can only
    // come from the profile.
    shopping = offer();
    Quests().StartQwest(shopping);
    EXPECT_EQ(Money(), kAdvance) << "after a kill of the game";
}

TEST_F(QuestRulesTest, AFindAndItsMoneyAreKeptTogetherThroughAKill) {
    // Takes a shell as play does: the pick comes from the pool, OnPickupCreate ties it to its
    // numbered point, and only then is it taken, so that the find can be credited to that point.
    const auto take = [](int number) {
        GameCollectionPickUpsControl& finds = *GameCollectionPickUpsControl::Instance();
        const auto point = finds.Object().At(Format("Seashell{}", number)).Get<GameObjRespawner>();
        const auto shell = GamePoolControl::Instance()->GetFromPool<GameCollectionPick>(point->ObjectPrefab,
                                                                                        Hero().Object().Position());
        finds.OnPickupCreate(point, shell->Object());
        shell->TakePickUp();
    };
    take(1);
    take(4);
    // Noted before the kill, to be compared with what the next run loads. A count without its
    // money, or money without its count, would fail one of the last two checks.
    const int money = Money();
    EXPECT_GT(money, 0);
    RunFrames(2);  // The save handed to the disk at the first frame's end is done when the second begins.
    KillRun();     // Before a pause or a quit could save the finds.
    Enter();
    EXPECT_EQ(GameCollectionPickUpsControl::Instance()->countAmmount.at(CollectionTypes::Threnwick), 2);
    EXPECT_EQ(Money(), money);
}

TEST_F(QuestRulesTest, AVipIsPromisedOnlyWhatIsPaidAndAWholeSetIsAnAchievement) {
    // Frames run until some label holds exactly this line, because a message need not be on screen
    // as soon as the money is paid.
    const auto feedSays = [](std::string_view line) {
        return RunUntil([&] {
            return std::ranges::any_of(Scenes::FindAll<UiText>(),
                                       [&](const auto& label) { return label->text == line; });
        });
    };
    // At this level money earns a tenth more: 375 brings 37.5. Gems get no such addition, so 20
    // are announced and exactly 20 are held.
    CharacterInfoControl::Instance()->SetInfoValue(GameCharInfoType::VipLvL, 1);
    PayQuestMoney(375, false);
    PayQuestMoney(20, true);
    EXPECT_TRUE(feedSays("375 + 37.5 money"));
    EXPECT_TRUE(feedSays("+20 Gems"));
    EXPECT_EQ(CharacterInfoControl::Gems(), 20);

    GameCollectionPickUpsControl& finds = *GameCollectionPickUpsControl::Instance();
    const auto& shells = Achievement<GetThrenwickCollectionAchievement>().achiveParams;
    // The check stands before each take, so the set must stay open through nine shells and close
    // with the tenth. The point itself serves as the pick-up, which spares a pooled object.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(shells.isDone);
        SceneObject& point = finds.Object().At(Format("Seashell{}", i));
        finds.OnPickupCreate(point.Get<GameObjRespawner>(), point);
        finds.ElementWasTaken(point);
    }
    EXPECT_TRUE(shells.isDone);
    EXPECT_FALSE(Achievement<GetOlvessaCollectionAchievement>().achiveParams.isDone);
}

TEST_F(QuestRulesTest, TaxiTimeAndStolenModelsAddUpOverRuns) {
    // Only the event is raised, with a template that carries the model's name; the hero does not
    // enter anything. The component type does not matter here, as the name decides which model was
    // taken.
    const auto getInto = [](GameHeroVehicleList model) {
        SceneObject& car = Library::MakeTemplate("Car");
        auto& vehicle = car.Add<GameHeroDrivableHelicopter>();
        vehicle.VehicleSpecificPrefab = car.Add<GameHeroVehicleSpecific>();
        vehicle.VehicleSpecificPrefab->Name = model;
        Quests().Event.GetIntoVehicleEvent(vehicle);
    };
    // A copy, because the achievement strikes models off its own list as they are stolen. Taxi is
    // left out since the ride below takes it already; as the last of the list it would find the
    // achievement done too early.
    std::vector<GameHeroVehicleList> models = Achievement<CarThiefAchievement>().carsYouNeed;
    std::erase(models, GameHeroVehicleList::Taxi);
    // All but three seconds were driven in earlier runs.
    Achievement<TaxiDriverAchievement>().achiveParams.achiveCounter = 597;
    // The qualified name calls the base class's version of the save, and LoadAchievements then
    // reads the counter back as if from an earlier run.
    Achievement<TaxiDriverAchievement>().GameModeAchievement::SaveAchiev();
    Quests().LoadAchievements();
    // The same model twice counts once.
    getInto(models.front());
    getInto(models.front());
    EXPECT_EQ(Achievement<CarThiefAchievement>().achiveParams.achiveCounter, 1);
    getInto(GameHeroVehicleList::Taxi);
    // The ride adds 0.9 to 597, and the three seconds after getting out add nothing. The counter
    // is stored as a whole number, 598.
    RunSeconds(0.9f);
    Quests().Event.GetOutVehicleEvent(nullptr);
    RunSeconds(3);
    EXPECT_FALSE(Achievement<TaxiDriverAchievement>().achiveParams.isDone);

    RestartRun();
    Enter();
    EXPECT_EQ(Achievement<TaxiDriverAchievement>().achiveParams.achiveCounter, 598);
    getInto(GameHeroVehicleList::Taxi);
    // From 598, 2.1 seconds pass the target of 600.
    RunSeconds(2.1f);
    EXPECT_TRUE(Achievement<TaxiDriverAchievement>().achiveParams.isDone);
    // The first model was stolen before the restart and adds nothing now. The achievement must
    // stay open until the last model of the list is taken.
    for (const GameHeroVehicleList model : models) {
        EXPECT_FALSE(Achievement<CarThiefAchievement>().achiveParams.isDone);
        getInto(model);
    }
    EXPECT_TRUE(Achievement<CarThiefAchievement>().achiveParams.isDone);
}

TEST_F(QuestRulesTest, AHostileLengthOfAListStillToDoIsCutToTheConfiguredList) {
    // Copies of the configured lists, taken before the scene that owns them is replaced.
    const std::vector deaths = Achievement<SuicideAchievment>().deathYouNeed;
    const std::vector models = Achievement<CarThiefAchievement>().carsYouNeed;
    const std::vector keys{Achievement<SuicideAchievment>().achievementName + "deathYouNeed",
                           Achievement<CarThiefAchievement>().achievementName + "CarsList"};
    for (const std::string& key : keys) {
        // The length claims 100,000 elements while only the first and the last are stored, so the
        // test can see whether the far one is cleaned up.
        BaseProfile::StoreValue(100'000, key + "Length");
        BaseProfile::StoreValue(2, key + "0");
        BaseProfile::StoreValue(2, key + "99999");
    }
    ASSERT_TRUE(Preferences::FlushAndWait());
    KillRun();  // A quit would store the lists over.
    Enter();
    // Both lists must have their configured size again, whatever length was stored.
    EXPECT_EQ(Achievement<SuicideAchievment>().deathYouNeed.size(), deaths.size());
    EXPECT_EQ(Achievement<CarThiefAchievement>().carsYouNeed.size(), models.size());
    for (const std::string& key : keys) {
        EXPECT_TRUE(Logged("the array with key = v1_3_" + key + " holds 100000 values")) << key;
        EXPECT_FALSE(BaseProfile::HasKey(key + "99999")) << key;
    }
    // Saving writes the lists anew. A file below 100,000 bytes has no room for an entry for each
    // claimed element.
    Quests().SaveAchievements();
    ASSERT_TRUE(Preferences::FlushAndWait());
    EXPECT_LT(std::filesystem::file_size(Files::DataPath("preferences.json")), 100'000u);
}

TEST_F(QuestRulesTest, ACutsceneEndsByItsMainStepOrIsForcedByItsTimeLimit) {
    SceneObject& stage = Quests().Object().AddChild("Stage");
    auto &lead = stage.Add<GameCutscene>(), &extra = stage.Add<GameCutscene>();
    lead.IsMainAction = true;
    auto& cutscene = stage.Add<GameCutsceneControl>();
    // Each callback appends its word, so the string shows the order of the endings and would
    // reveal one that came twice.
    std::string ends;
    const auto play = [&] { cutscene.Init([&] { ends += "normal "; }, [&] { ends += "forced "; }); };

    // The empty frame that follows a main step is over at once.
    cutscene.Scenes = {{.Scenes = {lead, extra}, .EndMainAction = true}, {.Time = 1}};
    play();
    // With EndMainAction set, the end of the lead stops the extra too. No frame runs before the
    // check, so the empty second step has to finish within this call.
    lead.EndScene(true);
    EXPECT_FALSE(extra.IsPlaying || cutscene.Inited());
    EXPECT_EQ(ends, "normal ");

    // Without EndMainAction the extra plays on after the lead has ended, until the limit of one
    // second stops it and calls the forced ending.
    cutscene.Scenes = {{.Scenes = {lead, extra}, .Time = 1}};
    play();
    lead.EndScene(true);
    EXPECT_TRUE(extra.IsPlaying);
    RunSeconds(1.1f);
    EXPECT_FALSE(extra.IsPlaying);
    EXPECT_EQ(ends, "normal forced ");
}

TEST_F(QuestRulesTest, ADeathAfterTheBossHasFallenDoesNotLoseTheMission) {
    GameMissionControl2& missions = *Quests().MissionManager;
    missions.UserConfirmMission();
    RunSeconds(2);
    // This death comes while the boss still lives. No spontaneous quest may start in the meantime,
    // and the mission must still get to Playing.
    missions.UserDieHadler();
    EXPECT_FALSE(Quests().StartSpontaiousQuestMethod());
    ASSERT_TRUE(RunUntil([&] { return missions.State() == GameMissionStateCore::Playing; }));

    // No frame runs between the two deaths, so the hero's comes before any later step could close
    // the mission. The win is counted already and must stand.
    missions.m_Variables->m_CurrentBoss->m_HitEntity->Die();
    missions.UserDieHadler();
    EXPECT_EQ(missions.State(), GameMissionStateCore::Playing);
    EXPECT_EQ(missions.m_Variables->m_CurrentMission->CompleteCount, 1);
}

using ArenaTest = EngineTest;

TEST_F(ArenaTest, TheCageIsClosedAtItsCorners) {
    // A hero pressed into a corner was once put out through the seam where two sides met only along an edge. A ray
    // along the outside of a side now meets the next side's solid where the two overlap, short of the corner.
    constexpr Vec3 kArena{0, 11, -1200};
    // The ray runs 31.5 from the middle, starts 40 out and should meet the next side at 33, so the
    // expected distance is 40 - 33 = 7.
    constexpr float kAlong = 31.5f, kFrom = 40, kOverlap = 33;
    constexpr LayerMask kCage = LayerBit(Layers::kIgnoreRays);  // Where the invisible walls are.
    DefineContent();
    Scenes::Load("ArenaAnvil");
    RunSeconds(1);
    ASSERT_EQ(Scenes::Current().Name(), "ArenaAnvil");
    // Two signs for each axis give the four corners, and each is tried along both of its sides:
    // eight rays. With both signs at -1 and alongX, the ray starts at x = -40, z = -31.5 and heads
    // towards +x.
    for (const float first : {-1.f, 1.f}) {
        for (const float second : {-1.f, 1.f}) {
            for (const bool alongX : {false, true}) {
                const Vec3 start =
                    alongX ? Vec3{first * kFrom, 0, second * kAlong} : Vec3{first * kAlong, 0, second * kFrom};
                const Vec3 way = alongX ? Vec3{-first, 0, 0} : Vec3{0, 0, -second};
                const auto hit = Physics::CastRay(kArena + start, way, kFrom, Physics::Solids(kCage));
                ASSERT_TRUE(hit);
                // The start is printed with a failure, as it tells which corner and side the ray
                // belongs to.
                EXPECT_NEAR(hit->distance, kFrom - kOverlap, 0.01f) << ToJson(start).Text();
            }
        }
    }
}

}  // namespace
}  // namespace Content
