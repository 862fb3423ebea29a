/*
 * Tracks the progress of achievements and pays for each one once. World events raise a counter,
 * run down a timer or shorten a list of things still missing, and each way to the goal ends in
 * AchievComplite. The classes with a timer or a list extend Init, SaveAchiev and LoadAchiev, so
 * that this extra state stays in step with the stored record. Init has to run before LoadAchiev,
 * because the record it builds is the fallback for the load.
 */
#include "game/quests/achievements/achievements.h"

#include "game/core/save/base_profile.h"
#include "game/hero/player/player.h"
#include "game/quests/collectibles.h"
#include "game/quests/event_control.h"
#include "game/quests/screens/completion_panels.h"
#include "game/ui/hud/level_ui.h"
#include "game/vehicles/core/armed_vehicles.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

/// With nothing stored, the list stays as it was configured. Only ticking off shortens it, so the stored one is read
/// to the configured length at most.
template <class T>
void LoadMissing(std::vector<T>& missing, const std::string& key) {
    std::vector<T> stored = BaseProfile::ResolveArray<T>(key, Count(missing));
    if (!stored.empty()) missing = std::move(stored);
}

template <class T>
void TickOff(GameModeAchievement& achievement, std::vector<T>& missing, T found) {
    // A value that is not in the list, unwanted or already found, changes nothing, so a repeat is
    // not counted twice.
    if (!RemoveFirst(missing, found)) return;
    ++achievement.achiveParams.achiveCounter;
    // The empty list decides, not the counter. With three cars configured the target is 3, and the
    // third find both brings the counter to 3 and empties the list.
    if (missing.empty()) achievement.AchievComplite();
}

}  // namespace

void GameModeAchievement::SaveLoadAchievmentStruct::Fields(Archive& field) {
    field("isDone", isDone);
    field("achiveCounter", achiveCounter);
    field("achiveTarget", achiveTarget);
}

void GameModeAchievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

void GameModeAchievement::LoadAchiev() { achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams); }

void GameModeAchievement::AchievComplite() {
    // The flag is set before anything else, so the save below already stores the achievement as
    // done, and a repeated call cannot pay again.
    if (std::exchange(achiveParams.isDone, true)) return;
    GameEventControl::Instance()->SaveAchievements();
    Rewards.GiveReward();
    const Ref<GameUIGame> ui = GameUIGame::Instance();
    if (ui && ui->achievmentUI) ui->achievmentUI->Show(achievementPicture, achievementName, Rewards);
}

// Sets the counter outright, so a level can be passed as it is, while CountOne passes the old
// value plus one. At a target of 10 the tenth kill completes; an eleventh still raises the
// counter, but AchievComplite then returns at once.
void GameModeAchievement::Reach(int counter) {
    achiveParams.achiveCounter = counter;
    if (counter >= achiveParams.achiveTarget) AchievComplite();
}

void KillAchievement::NpcKilledEvent(Vec3, GameHeroFaction, Actor victim, Actor killer) {
    if (killer.As<Player>() && !victim.As<GameHeroVehicleStatus>()) CountOne();
}

void GameDrownTankAchievement::VehicleDrawingEvent(Vehicle vehicle) {
    if (vehicle.As<GameHeroDrivableTank>()) AchievComplite();
}

void TaxiDriverAchievement::Init() {
    GameModeAchievement::Init();
    // The base resets only the record. A timeLeft kept from before would bring the old progress
    // back at the next save.
    timeLeft = StartTime;
}

void TaxiDriverAchievement::SaveAchiev() {
    // The cast drops the fraction: with 479.6 seconds left the counter becomes 600 - 479 = 121,
    // and loading that gives 479 seconds. On completion timeLeft is at or just below 0 and is cut
    // to 0, which stores the full 600.
    achiveParams.achiveCounter = StartTime - static_cast<int>(timeLeft);
    GameModeAchievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    GameModeAchievement::LoadAchiev();
    // A stored record replaces the whole struct, target included, so the target is set again here.
    achiveParams.achiveTarget = StartTime;
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Vehicle vehicle) {
    if (vehicle->VehicleSpecificPrefab->Name == GameHeroVehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::OnLateFrame() {
    if (!isTimerOn) return;
    timeLeft -= Clock::Delta();
    if (timeLeft > 0) return;
    isTimerOn = false;
    AchievComplite();
}

void CarThiefAchievement::Init() {
    vehicleList = &carsYouNeed;
    // Target() counts carsYouNeed, so this must run while the list is still the configured one,
    // before LoadAchiev shortens it.
    GameModeAchievement::Init();
}

void CarThiefAchievement::SaveAchiev() {
    GameModeAchievement::SaveAchiev();
    BaseProfile::ReplaceArray(carsYouNeed, ListKey());
}

void CarThiefAchievement::LoadAchiev() {
    GameModeAchievement::LoadAchiev();
    if (!achiveParams.isDone) LoadMissing(carsYouNeed, ListKey());
}

void CarThiefAchievement::GetIntoVehicleEvent(Vehicle vehicle) {
    TickOff(*this, carsYouNeed, vehicle->VehicleSpecificPrefab->Name);
}

void SuicideAchievment::Init() {
    DeathList = &deathYouNeed;
    GameModeAchievement::Init();
}

void SuicideAchievment::SaveAchiev() {
    GameModeAchievement::SaveAchiev();
    BaseProfile::ReplaceArray(deathYouNeed, ListKey());
}

void SuicideAchievment::LoadAchiev() {
    GameModeAchievement::LoadAchiev();
    LoadMissing(deathYouNeed, ListKey());
}

void SuicideAchievment::PlayerDeadEvent(DethType kind) { TickOff(*this, deathYouNeed, kind); }

void GetGameCollectionAchievement::Init() {
    GameModeAchievement::Init();
    const Ref<GameCollectionPickUpsControl> collectibles = GameCollectionPickUpsControl::Instance();
    if (!collectibles) return;
    collectibles->OnManagerInitAction.Add(this, &GetGameCollectionAchievement::TakeCounts);
    collectibles->OnElementTakenEvent.Add(this, &GetGameCollectionAchievement::CountFind);
}

// The manager's own numbers replace those from the profile. A collectionType the manager does not
// know makes at() throw.
void GetGameCollectionAchievement::TakeCounts() {
    const Ref<GameCollectionPickUpsControl> collectibles = GameCollectionPickUpsControl::Instance();
    achiveParams.achiveTarget = collectibles->totalAmmount.at(collectionType);
    achiveParams.achiveCounter = collectibles->countAmmount.at(collectionType);
}

void GetGameCollectionAchievement::CountFind(CollectionTypes type) {
    // This only moves the bar; completion waits for PickUpCollectionEvent.
    if (type == collectionType) ++achiveParams.achiveCounter;
}

void GetGameCollectionAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    if (collectionName == EnumName(collectionType)) AchievComplite();
}

int GameModeAchievmentCount::GetCount() {
    const Ref<GameEventControl> quests = GameEventControl::Existing();
    // Without a manager the count is 0, so NeedShow hides the badge.
    if (!quests) return 0;
    return static_cast<int>(
        std::ranges::count_if(quests->allAchievements, [](const auto& a) { return !a->achiveParams.isDone; }));
}

}  // namespace Veltrane
