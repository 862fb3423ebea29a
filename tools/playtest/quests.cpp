// The state of quests, missions and the metro, and the set-up commands that carry the hero through them.
#include "driver.h"
#include "engine/render/camera.h"
#include "engine/ui/query.h"
#include "engine/ui/rect.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/pickups/pickups.h"
#include "game/hero/player/player.h"
#include "game/quests/achievements/achievements.h"
#include "game/quests/boss/boss.h"
#include "game/quests/event_control.h"
#include "game/quests/metro/metro.h"
#include "game/quests/missions/mission_control.h"
#include "game/quests/quest.h"
#include "game/quests/quest_timers.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Playtest {
namespace {

// Serves both as the default count of tasks and as the limit on moves, so play-tasks fails on a
// task that does not advance instead of looping forever.
constexpr int kMostMovesInAQuest = 120;
constexpr float kLethalDamage = 1e5f;

GameEventControl& Quests() { return *GameEventControl::Instance(); }
CharacterInteractionController& Interaction() { return *CharacterInteractionController::Instance(); }
// Null while there is no boss. The state and the loop in FightBoss check for that; hurt-boss, and
// fight-boss without a share, need a boss to be there already.
Ref<GameBossControl> CurrentBoss() { return Quests().MissionManager->m_Variables->m_CurrentBoss; }

std::string NamesOf(const std::vector<Ref<GameQuest>>& quests) {
    std::vector<std::string> names;
    for (const Ref<GameQuest>& quest : quests) names.push_back(quest->Name);
    return Join(names, ",");
}

// Lists are joined with commas and are empty strings when nothing is in them. Without a marked
// quest the task is empty too, and without a boss its health is a JSON null, which a script can
// tell from zero.
Json DescribeQuests(const GameEventControl& quests) {
    std::vector<std::string> achieved;
    for (const Ref<GameModeAchievement>& achievement : quests.allAchievements)
        if (achievement->achiveParams.isDone) achieved.push_back(achievement->achievementName);
    const Ref<GameMetroControl> metro = GameMetroControl::Instance();
    return Json::Object{{"active", NamesOf(quests.ActiveQwests)},
                        {"offered", NamesOf(quests.availableQwests)},
                        {"task", quests.MarkedQwest ? quests.MarkedQwest->GetCurrentTask()->TaskStatus() : ""},
                        {"secondsLeft", ToJson(GameQuestTimerControl::Instance()->SecondsLeft())},
                        {"achieved", Join(achieved, ",")},
                        {"arrow", quests.directionArrow && quests.directionArrow->Active()},
                        {"mission", EnumName(quests.MissionManager->State())},
                        {"bossHealth", CurrentBoss() ? ToJson(CurrentBoss()->GetHpStatus()) : Json()},
                        {"inMetro", metro->InMetro},
                        {"station", metro->CurrentMetro ? metro->CurrentMetro->Object().Name() : ""}};
}

const StateSource kState([](Json& state) {
    // A scene without quest control leaves the whole section out.
    if (const Ref<GameEventControl> quests = GameEventControl::Existing()) state.Set("quests", DescribeQuests(*quests));
});

// Goes through the script's own teleport command, a little above the point so that the feet do not
// start level with it.
void Teleport(Driver& driver, Vec3 to) { driver.Execute(Format("teleport {} {} {}", to.x, to.y + 0.05f, to.z)); }

// Being found is not enough: a control may exist and yet offer no point that a tap would hit.
bool IsReachable(const std::string& name) {
    const Ref<SceneObject> control = UiQuery::Find(name);
    return control && UiQuery::PointHitting(*control);
}

/// Taps through dialogues, reward panels, lessons and ads, and declines a mission's fight, until the game runs or else
/// until `stopAt` is on top.
void ReadOn(Driver& driver, const std::string& stopAt = {}) {
    constexpr int kMostTaps = 300;
    // With `stopAt` a running game does not end the loop; reaching that control does. The
    // condition is tested before each tap, so nothing is tapped when it already holds. At a
    // quarter of a second a round, the limit comes after 75 simulated seconds.
    for (int taps = 0; stopAt.empty() ? Clock::TimeScale() == 0 || Loop::Suspended() : !IsReachable(stopAt); ++taps) {
        if (taps == kMostTaps) Fail("the game stays paused");
        // The order is a ranking, and one control is tapped per round: where both "Ok" and "Later"
        // can be reached, "Ok" wins. A round that finds none of them still lets time pass, so that
        // a panel can finish opening.
        for (const char* name : {"Continue", "Ok", "Close", "Claim", "GetOutButton", "Later"}) {
            const Ref<SceneObject> control = UiQuery::Find(name);
            const std::optional<Vec2> point = control ? UiQuery::PointHitting(*control) : std::nullopt;
            if (!point) continue;
            driver.TapPoint(*point);
            break;
        }
        driver.RunSeconds(0.25f);
    }
}

template <class T>
Ref<T> Nearest(const std::function<bool(const T&)>& accept) {
    // Stays null when nothing is accepted, which callers have to check.
    Ref<T> nearest;
    const auto distance = [](const Ref<T>& each) {
        return Distance(each->Object().Position(), Interaction().GetPlayerPosition());
    };
    // Only a strictly smaller distance replaces the choice, so of two equally near the first found
    // stays: 12, 7, 7 gives the second.
    for (const Ref<T>& each : Scenes::FindAll<T>())
        if (accept(*each) && (!nearest || distance(each) < distance(nearest))) nearest = each;
    return nearest;
}

void Strike(GameActor& victim, float damage) {
    // The hero is named as the one who dealt the damage, so the game can lay the hit to him.
    victim.OnHit(GaDamageTypeCo::Bullet, Interaction().Player(), damage, victim.Object().Position(), {});
}

// Without a faction each person is compared with his own, which always matches, so anyone living
// will do.
Ref<GameHeroHumanoidStatusNPC> NearestLiving(std::optional<GameHeroFaction> faction = {}) {
    return Nearest<GameHeroHumanoidStatusNPC>(
        [&](const auto& npc) { return !npc.Dead && faction.value_or(npc.Faction) == npc.Faction; });
}

// Returns whether there was anyone to strike, which is how slay notices that nobody is left.
bool SlayNearest(std::optional<GameHeroFaction> faction = {}) {
    const auto victim = NearestLiving(faction);
    if (victim) Strike(*victim, kLethalDamage);
    return static_cast<bool>(victim);
}

// Does nothing when the control is out of reach. Attempt relies on this: its caller runs time
// after each move and tries again. The three seconds give the hero time to get in or out.
void TapIfShown(Driver& driver, const std::string& name) {
    if (!IsReachable(name)) return;
    driver.Tap(name);
    driver.RunSeconds(3);
}

void Board(Driver& driver, const Ref<GameHeroDrivableVehicle>& vehicle) {
    if (!vehicle) return;
    // The offset is in the vehicle's own axes, so he stands at the same side of it whichever way
    // it faces.
    Teleport(driver, vehicle->Object().WorldPose() * Vec3{-2, 0.1f, 0});
    // Time for the game to notice that he is near and offer the button.
    driver.RunSeconds(0.5f);
    TapIfShown(driver, "GetInButton");
}

void Collect(Driver& driver, const GameCollectItemsGameTask& task) {
    // Matched by the very task object, so that another task's items are left alone.
    const auto item = Nearest<GameQuestPick>([&](const GameQuestPick& each) { return each.RelatedTask == &task; });
    if (item) return Teleport(driver, item->Object().Position() - kUp);
    // Beside the victim, as a player would be: what he drops lands in a sector that is switched on, not in one
    // that takes it back at once. Until one of them is about, he waits for the locals to come out, as a player
    // would, rather than cross the city after a straggler and leave their turf behind.
    constexpr float kLookAround = 150;
    const auto victim = NearestLiving(task.TargetFaction);
    // Giving up here costs one move: play-tasks runs half a second and then looks around again.
    if (!victim || Distance(victim->Object().Position(), Interaction().GetPlayerPosition()) > kLookAround) return;
    constexpr Vec3 kBeside{2, 0, 0};
    Teleport(driver, victim->Object().Position() + kBeside);
    driver.RunSeconds(0.2f);
    // Checked again because frames have run since he was chosen, and he may have died or been
    // removed meanwhile.
    if (victim && !victim->Dead) Strike(*victim, kLethalDamage);
}

/// One move towards the end of a task. Getting in and out is real input; travelling and killing are not.
void Attempt(Driver& driver, const Ref<GameBaseGameTask>& task) {
    const bool drives = Interaction().IsDrivingAVehicle();
    // On foot first: any task but a driving one spends this move on getting out, and the next move
    // goes on from there.
    if (drives && !task.As<DrivingTask>()) return TapIfShown(driver, "GetOutButton");
    if (const Ref<SceneObject> target = task->TaskTarget()) {
        const bool isThere = Distance(target->Position(), Interaction().GetPlayerPosition()) < 3;
        // Within 3 of the target at the wheel he gets out; in every other case, on foot or still
        // far off, he is put on the target itself.
        return isThere && drives ? TapIfShown(driver, "GetOutButton") : Teleport(driver, target->Position());
    }
    // The car has to pass the task's own test and stand without a driver.
    if (const auto steal = task.As<GameStealAVehicleGameTask>())
        return Board(driver, Nearest<GameHeroDrivableVehicle>([&](const auto& vehicle) {
                         return steal->Passes(vehicle) && !vehicle.CurrentDriver &&
                                vehicle.GetVehicleType() == GameHeroGameHeroVehicleType::Car;
                     }));
    if (task.As<GameCheckAVehicleGameTast>())
        return Board(driver, GameStartousQuest::Instance()->questCar->Get<GameHeroDrivableVehicle>());
    if (const auto collect = task.As<GameCollectItemsGameTask>()) return Collect(driver, *collect);
    // Massacre and combo tasks fall through to killing whoever is nearest, of any faction. A kind
    // of task that no branch above knows fails here at once, rather than after the limit on moves.
    if (!task.As<GameMassacreGameTask>() && !task.As<GameComboGameTask>()) Fail("this task cannot be played by itself");
    SlayNearest();
}

void GoToQuest(Driver& driver, const std::string& name) {
    const auto offered =
        std::ranges::find(Quests().availableQwests, name, [](const auto& quest) { return quest->Name; });
    if (offered == Quests().availableQwests.end()) Fail("that quest is not on offer");
    // Keeps the quest itself, because the list of offers may change as frames run and leave the
    // iterator invalid.
    const Ref<GameQuest> quest = *offered;
    // Getting out may bring up another panel, so dialogues are read after every try as well as
    // before the first. The loop ends with the game running and the hero on foot.
    for (ReadOn(driver); Interaction().IsDrivingAVehicle(); ReadOn(driver)) {
        driver.RunSeconds(0.5f);
        TapIfShown(driver, "GetOutButton");
    }
    Teleport(driver, quest->StartPosition);
    // Standing at the start is what sets the quest off; it counts as begun once it is among the
    // active ones.
    driver.RunUntil([&] { return Has(Quests().ActiveQwests, quest); }, "the quest's start", 3);
}

const Command kBranch("branch", "NAME  (set-up: the spontaneous start, with that root quest)",
                      [](Driver& driver, const Args& args) {
                          GameStartousQuest& start = *GameStartousQuest::Instance();
                          for (const Ref<SceneObject>& branch : start.spontaneousQuestBranches)
                              if (branch->Name() == args.Rest(0)) start.spontaneousQuestBranche = branch;
                          // Starts the quest at once, where choose-branch leaves the start to come
                          // in its own time.
                          Quests().StartSpontaiousQuestMethod();
                          driver.RunFrames(2);
                      });

const Command kChooseBranch(
    "choose-branch",
    "NAME  (set-up: in a scene that has just opened, the branch that the spontaneous start takes when its time comes)",
    [](Driver& driver, const Args& args) {
        driver.RunFrames(2);  // The scene's own choice is made as it starts.
        // Once a quest has begun, the start has been made and a new choice would come too late.
        if (!Quests().ActiveQwests.empty()) Fail("a quest has started already");
        GameStartousQuest& start = *GameStartousQuest::Instance();
        const auto named = std::ranges::find_if(start.spontaneousQuestBranches, [&](const Ref<SceneObject>& branch) {
            return branch->Name() == args.Rest(0);
        });
        if (named == start.spontaneousQuestBranches.end()) Fail("there is no such branch");
        start.spontaneousQuestBranche = *named;
        start.RandomiseTheRewards();
    });

const Command kToQuest("to-quest", "NAME  (set-up: into the start of an offered quest)",
                       [](Driver& driver, const Args& args) { GoToQuest(driver, args.Rest(0)); });

const Command kReadOn("read-on", "[NAME]  (taps through dialogues and panels until the game runs, or NAME is on top)",
                      [](Driver& driver, const Args& args) { ReadOn(driver, args.Size() > 0 ? args.Rest(0) : ""); });

const Command kPlayTasks("play-tasks", "[COUNT]  (set-up: of the marked quest; all that are left by default)",
                         [](Driver& driver, const Args& args) {
                             // Fixed for the whole command, so if the game marks another quest
                             // meanwhile, this one is still the one played.
                             const Ref<GameQuest> quest = Quests().MarkedQwest;
                             int left = args.Size() > 0 ? args.Int(0) : kMostMovesInAQuest;
                             // A move is one try, and a task may need several, so moves and
                             // finished tasks are counted apart.
                             for (int moves = 0; left > 0 && Has(Quests().ActiveQwests, quest); ++moves) {
                                 if (moves == kMostMovesInAQuest) Fail("stuck at: " + quest->GetQwestStatus());
                                 // Noted before reading on, since a dialogue may itself complete
                                 // the task. The attempt is then skipped, as it would aim at a
                                 // task already over, but the change still counts below.
                                 const Ref<GameBaseGameTask> task = quest->GetCurrentTask();
                                 ReadOn(driver);
                                 // Reading on may also have ended the quest, which leaves no task
                                 // to attempt.
                                 if (!Has(Quests().ActiveQwests, quest)) return;
                                 Player& hero = *Interaction().Player();
                                 // Refilled on every move, so that damage taken along the way does
                                 // not add up and kill him.
                                 hero.Health->SetAmount(hero.Health->Max);
                                 if (quest->GetCurrentTask() == task && !hero.GetRagdollHips()) Attempt(driver, task);
                                 driver.RunSeconds(0.5f);
                                 // With "play-tasks 1", moves that leave the task as it was keep
                                 // the count at 1; the move after which the task differs brings it
                                 // to 0 and ends the loop.
                                 if (quest->GetCurrentTask() != task) --left;
                             }
                         });

const Command kTapStation("tap-station", "NAME  (on the metro's map)", [](Driver& driver, const Args& args) {
    // The station's place in the world becomes a share of the map camera's view, from 0 to 1 on
    // each axis.
    const Vec3 onMap =
        GameCoreMiniMap::Instance()->MiniMapCamera->WorldToViewport(Scenes::At("Metro/" + args.Rest(0)).Position());
    const Rect view = UiQuery::Find("MetroMap/FullMap")->Get<UiRect>()->ScreenRect();
    // That share is laid over the map's rectangle on screen, so the full map has to be open. A
    // view from (100, 50), sized 400 by 200, with a share of (0.5, 0.25), is tapped at (300, 100).
    driver.TapPoint(view.Min() + view.Size() * onMap.XY());
});

const Command kSlay("slay", "COUNT  (set-up: the hero kills the nearest people)", [](Driver& driver, const Args& args) {
    for (int i = 0; i < args.Int(0); ++i) {
        if (!SlayNearest()) Fail("nobody is left");
        // Lets the game carry out one death before the next victim is sought.
        driver.RunFrames(2);
    }
});

void FightBoss(Driver& driver, const Args& args) {
    constexpr float kMostSeconds = 120;
    // Without a share the goal is the next float below the boss's present health, so the slightest
    // loss ends the fight. With 0.5 it goes on until the health is 0.5 or less.
    const float goal = args.Size() > 0 ? args.Number(0) : std::nextafter(CurrentBoss()->GetHpStatus(), 0.f);
    const float deadline = Clock::RealNow() + kMostSeconds;
    driver.Hold("Fire");
    // The boss is looked up afresh each time, as he may be gone once beaten, and that ends the
    // fight too.
    while (CurrentBoss() && CurrentBoss()->GetHpStatus() > goal) {
        if (Interaction().Player()->Dead)
            Fail(Format("the boss wins with {} of its health", CurrentBoss()->GetHpStatus()));
        if (Clock::RealNow() > deadline) Fail("the boss is not hurt enough");
        // Worked out again on each pass, since the boss moves. The offset raises the aim from his
        // position to the point that other shooters aim at.
        const Vec3 chest = CurrentBoss()->Object().Position() + CurrentBoss()->m_HitEntity->NPCShootVectorOffset();
        // This is the loop's one call that lets the game go on; Fire stays held throughout.
        driver.Execute(Format("aim {} {} {}", chest.x, chest.y, chest.z));
    }
    driver.Release("Fire");
}

const Command kFightBoss("fight-boss",
                         "[SHARE]  (aims at it and fires until it is hurt, or down to that share of its health)",
                         FightBoss);

const Command kHurtBoss("hurt-boss", "DAMAGE  (set-up)", [](Driver& driver, const Args& args) {
    // Given in points of damage, not as a share of health, and dealt to the boss's own hit entity.
    Strike(*CurrentBoss()->m_HitEntity, args.Number(0));
    driver.RunFrames(2);
});

}  // namespace
}  // namespace Playtest
