// The tasks that send the hero after vehicles or people, and the combo task.
#include "game/combat/factions/actor_registry.h"
#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/pickups/pickups.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/hero/player/player_manager.h"
#include "game/quests/event_control.h"
#include "game/quests/quest_timers.h"
#include "game/quests/search.h"
#include "game/quests/tasks/task_kinds.h"
#include "game/store/items/items.h"
#include "game/store/items/registry.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_parts.h"
#include "game/vehicles/core/vehicle_status.h"
#include "game/vehicles/interaction/interaction_controller.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Veltrane {
namespace {

constexpr float kRagdollClearRadius = 100;

// Passes the negated current value as the change, so a standing of -40 is met with +40 and ends up
// neutral.
void ForgiveTheHero() {
    const Ref<GameHeroFactionsControl> factions = GameHeroFactionsControl::Instance();
    factions->ChangePlayerRelations(GameHeroFaction::Police,
                                    -factions->GetPlayerRelationsValue(GameHeroFaction::Police));
    GameTrafficControl::Instance()->CalmDownCops();
    GameEntityControl::Instance()->ReturnAllLivingRagdollsAroundPoint(
        CharacterInteractionController::Instance()->GetPlayerPosition(), kRagdollClearRadius);
}

}  // namespace

// One object serves all searches of a task, so `Finished` has a single thing to destroy. Its name
// carries the class of the actual task, as `typeid` looks at the object and not at this base.
SceneObject& SearchTask::SearchObject() {
    if (!searchGo) searchGo = SceneObject::Create("SearchProcessing_" + ClassName(typeid(*this)));
    return *searchGo;
}

void SearchTask::Finished() {
    // Destroying the host releases the markers through `SearchProcessing`. Clearing the reference
    // lets a replayed task make a new host. It is null if the task never got as far as starting a
    // search.
    if (searchGo) searchGo->Destroy();
    searchGo = nullptr;
    GameBaseGameTask::Finished();
}

void GameStealAVehicleGameTask::TaskStart() {
    StartSearch<GameHeroDrivableVehicle>(
        SearchObject(), countVisualMarks, markVisualType,
        [check = VehicleCheck(*this)](const auto& vehicle) { return check.Passes(vehicle); });
    GameBaseGameTask::TaskStart();
}

void GameStealAVehicleGameTask::GetIntoVehicleEvent(Vehicle vehicle) {
    // The same test that picks the marked vehicles, so what is marked is also what is accepted.
    if (Passes(*vehicle)) MoveOn();
}

void GameStealAVehicleGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("SpecificVehicleName", SpecificVehicleName);
    field("VehicleType", VehicleType);
    field("countVisualMarks", countVisualMarks);
    field("markVisualType", markVisualType);
}

void GameCheckAVehicleGameTast::TaskStart() {
    const Ref<GameStartousQuest> setup = GameStartousQuest::Instance();
    setup->SummonCar(carSpawnPoint);
    // Cleared first so that a replay without a car does not keep the model of the previous run. An
    // empty name equals no model: nothing is marked then, and getting into a vehicle does not
    // complete the task.
    neededVehicleName.reset();
    questVehicleFromTaskname = nullptr;
    if (setup->questCar) questVehicleFromTaskname = setup->questCar->Get<GameHeroDrivableVehicle>();
    if (questVehicleFromTaskname) neededVehicleName = questVehicleFromTaskname->VehicleSpecificPrefab->Name;
    StartSearch<GameHeroDrivableVehicle>(
        SearchObject(), countVisualMarks, markVisualType,
        [model = neededVehicleName](const auto& vehicle) { return vehicle.VehicleSpecificPrefab->Name == model; });
    GameBaseGameTask::TaskStart();
}

void GameCheckAVehicleGameTast::GetIntoVehicleEvent(Vehicle vehicle) {
    // The model is compared and not the vehicle itself, so another one of the same model in
    // traffic counts too.
    if (vehicle->VehicleSpecificPrefab->Name == neededVehicleName) MoveOn();
}

void GameCheckAVehicleGameTast::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("countVisualMarks", countVisualMarks);
    field("markVisualType", markVisualType);
    field("carSpawnPoint", carSpawnPoint);
}

void GameCollectItemsGameTask::TaskStart() {
    // Two searches share the host, one for dropped items and one for those who drop them. Each has
    // its own `MarksCount` markers, so a count of 5 can show ten.
    StartSearch<GameQuestPick>(SearchObject(), MarksCount, MarksTypePickUp,
                               [kind = PickupType](const auto& pickup) { return pickup.type == kind; });
    StartSearch<GameHeroHumanoidStatusNPC>(
        SearchObject(), MarksCount, MarksTypeNPC,
        [faction = TargetFaction](const auto& npc) { return npc.Faction == faction; });
    GameBaseGameTask::TaskStart();
    itemsCollected = 0;
}

// The killer is not looked at: a member of the faction drops an item whoever killed them.
void GameCollectItemsGameTask::NpcKilledEvent(Vec3 position, GameHeroFaction npcFaction, Actor, Actor) {
    if (npcFaction != TargetFaction) return;
    const Ref<GameEventControl> quests = GameEventControl::Instance();
    const auto prefab =
        std::ranges::find(quests->questPickUps, PickupType, [](const auto& pickup) { return pickup->type; });
    // If no prefab has the wanted type, nothing is dropped.
    if (prefab == quests->questPickUps.end()) return;

    const Ref<GamePoolControl> pool = GamePoolControl::Instance();
    const Ref<GameQuestPick> item = pool->GetFromPool(*prefab);
    // The item is reset before it goes back to the pool, so that its next user does not find it as
    // this task left it.
    pool->AddBeforeReturnEvent(item->Object(), [item](Ref<SceneObject>) { item->DeInit(); });
    item->Object().SetParent(quests->Object());
    // Names the task that the item counts for; `PickedQwestItemEvent` ignores items of other
    // tasks.
    item->RelatedTask = this;
    const Vec2 scatter = Random::InDisc();
    // The scatter moves the item along x and z only, so that drops from one spot do not stack up;
    // the height offset is fixed.
    item->Object().SetPosition(position + Vec3{scatter.x, GameQuestPick::QuestItemSpawnY, scatter.y});
}

void GameCollectItemsGameTask::PickedQwestItemEvent(Vec3, GameQuestPickupType pickupType, Task relatedTask) {
    // The order matters: the count goes up only after both tests have passed. With 3 to collect,
    // the third matching item moves the quest on.
    if (relatedTask == this && pickupType == PickupType && ++itemsCollected >= InitialCountToCollect) MoveOn();
}

// Death costs all progress, even when there is a previous task to fall back to.
void GameCollectItemsGameTask::PlayerDeadEvent(DethType) {
    itemsCollected = 0;
    FallBack();
}

std::string GameCollectItemsGameTask::TaskStatus() const {
    return Format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void GameCollectItemsGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("InitialCountToCollect", InitialCountToCollect);
    field("PickupType", PickupType);
    field("TargetFaction", TargetFaction);
    field("MarksCount", MarksCount);
    field("MarksTypeNPC", MarksTypeNPC);
    field("MarksTypePickUp", MarksTypePickUp);
}

void GameMassacreGameTask::TaskStart() {
    // For any other kind of player nothing is set up: no dialogue, no weapon, no markers and no
    // counting.
    if (!PlayerManager::Instance()->PlayerIsDefault()) return;
    GameBaseGameTask::TaskStart();
    GameEventControl::Instance()->MassacreTaskActive = true;
    LendWeapon();
    // Paired with the removal in `Finished`; without that, kills would still be counted after the
    // task.
    GameEntityControl::Instance()->PlayerKillEvent.Add(this, &GameMassacreGameTask::CountKill);
    StartSearch<GameActor>(SearchObject(), MarksCount, MarksTypeNPC);
}

// Gives up quietly if the item is unknown, no slot fits it or the set is locked already. The task
// then goes on with the player's own weapons, and `lentSlot` stays empty so that nothing is taken
// back later.
void GameMassacreGameTask::LendWeapon() {
    const auto item = HeroItemsControl::Find<HeroGameItemHeroWeapon>(WeaponItemID);
    if (!item) return;
    const Ref<GameHeroWeaponController> weapons = PlayerManager::Instance()->DefaultWeaponController();
    const int slot = weapons->WeaponSet.FirstSlotOfType(GameHeroWeaponController::GetTargetSlot(item->Weapon));
    if (slot < 0 || weapons->WeaponSet.Locked) return;
    weapons->EquipWeapon(item, slot, true);
    weapons->ChooseSlot(slot);
    // Locked last, once the lent weapon is in place and in hand. `TakeWeaponBack` goes the other
    // way and unlocks before it gives back.
    weapons->LockWeponSet();
    lentSlot = slot;
}

void GameMassacreGameTask::TakeWeaponBack() {
    // The slot is emptied as it is read, so a second call finds nothing to return and cannot
    // unlock a set that this task did not lock.
    const std::optional<int> slot = std::exchange(lentSlot, std::nullopt);
    if (!slot) return;
    const Ref<GameHeroWeaponController> weapons = PlayerManager::Instance()->DefaultWeaponController();
    weapons->UnlockWeponSet();
    weapons->GiveBackLent(*slot);
}

void GameMassacreGameTask::CountKill(Ref<GameActor> victim) {
    // Vehicles are sorted out before the increment and so never add to the count. With 50
    // required, the first 49 victims return here and the 50th goes on.
    if (victim.As<GameHeroVehicleStatus>() || ++currVictimsCount < RequiredVictimsCount) return;
    MoveOn();
    ForgiveTheHero();
}

void GameMassacreGameTask::Finished() {
    SearchTask::Finished();
    GameEventControl::Instance()->MassacreTaskActive = false;
    TakeWeaponBack();
    // `TaskStart` does not clear the count, so the next run relies on this reset.
    currVictimsCount = 0;
    GameEntityControl::Instance()->PlayerKillEvent.Remove(this, &GameMassacreGameTask::CountKill);
}

std::string GameMassacreGameTask::TaskStatus() const {
    return Format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

// The victim count and the lent slot are left out: they belong to a run in progress, not to the
// set-up of the task.
void GameMassacreGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("WeaponItemID", WeaponItemID);
    field("RequiredVictimsCount", RequiredVictimsCount);
    field("MarksTypeNPC", MarksTypeNPC);
    field("MarksCount", MarksCount);
}

void GameMassacreGameTaskBuyItem::TaskStart() {
    // Has to be replaced before the base start, which lends the weapon by this ID. With no weapon
    // on offer, the configured one stays.
    if (const Ref<HeroGameItemCore> offered = GameStartousQuest::Instance()->rewardItemWeapon)
        WeaponItemID = offered->ID;
    GameMassacreGameTask::TaskStart();
}

// Picks the event for both subscribing and unsubscribing. `WeaponDependent` must therefore not
// change while the task runs, or the handler would be removed from the wrong event and stay on the
// other.
GameComboControl::ComboDelegate& GameComboGameTask::Reports() const {
    GameComboControl& combos = *GameComboControl::Instance();
    return WeaponDependent ? combos.WeaponComboEvent : combos.OverallComboEvent;
}

void GameComboGameTask::TaskStart() {
    GameBaseGameTask::TaskStart();
    maxComboAchieved = 0;
    Reports().Add(this, &GameComboGameTask::OnCombo);
}

void GameComboGameTask::OnCombo(const GameComboControl::ComboInfo& combo) {
    // A weapon is wrong only if the task depends on weapons, names a particular one and the combo
    // used another. `Any` turns the test off.
    const bool isWrongWeapon =
        WeaponDependent && RequiredWeapon != GameWeaponNameInList::Any && combo.WeaponNameInList != RequiredWeapon;
    // The meter hears of every combo, including those that do not count for the task.
    GameComboControl::Instance()->UpdateComboMeter(combo.ComboMultiplier, EnumName(combo.WeaponNameInList),
                                                   isWrongWeapon);
    // Only a new best goes further. Combos of 4, 3 and 6 leave the best at 6; with 10 required,
    // the task waits for a single combo of 10 or more, as they do not add up.
    if (isWrongWeapon || combo.ComboMultiplier <= maxComboAchieved) return;
    maxComboAchieved = combo.ComboMultiplier;
    if (maxComboAchieved >= RequiredComboCount) MoveOn();
}

void GameComboGameTask::Finished() {
    GameBaseGameTask::Finished();
    Reports().Remove(this, &GameComboGameTask::OnCombo);
    GameComboControl::Instance()->UpdateComboMeter(0, {}, true);
}

std::string GameComboGameTask::TaskStatus() const {
    return Format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), maxComboAchieved,
                  RequiredComboCount);
}

void GameComboGameTask::Fields(Archive& field) {
    GameBaseGameTask::Fields(field);
    field("WeaponDependent", WeaponDependent);
    field("RequiredWeapon", RequiredWeapon);
    field("RequiredComboCount", RequiredComboCount);
}

}  // namespace Veltrane
