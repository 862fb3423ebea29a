/*
 * Passes each game event on to the current tasks of active quests, to the active achievements, or
 * to both. An event method wraps its arguments in a function, and the Tell methods call that
 * function for each listener. Kills, pick-ups, reached points and vehicle changes go to both
 * sides, purchases to tasks alone, and collections, levels, shop visits and vehicle drawing to
 * achievements alone.
 */
#include "game/quests/achievements/achievements.h"
#include "game/quests/event_control.h"
#include "game/quests/quest.h"

namespace Veltrane {

using Bus = GameEventControl::GameEvent;

void Bus::TellTasks(const Report& report) const {
    // Walks a copy, because a report may finish a task and with it the quest, which changes the
    // active list. Whether a quest is heard is asked at its turn, as earlier reports may have
    // altered that.
    for (const Ref<GameQuest>& quest : std::vector(manager->ActiveQwests))
        if (manager->Hears(quest)) report(*quest->GetCurrentTask());
}

void Bus::TellAchievements(const Report& report) const {
    // A copy again, in case a report changes the list.
    for (const Ref<GameModeAchievement>& achievement : std::vector(manager->activeAchievements)) report(*achievement);
}

void Bus::TellAll(const Report& report) const {
    TellTasks(report);
    TellAchievements(report);
}

// Tasks learn only that the hero died, and the kind of death goes to the achievements.
void Bus::PlayerDeadEvent(DethType kind) {
    TellTasks([](auto& task) { task.PlayerDeadEvent(DethType::None); });
    TellAchievements([&](auto& achievement) { achievement.PlayerDeadEvent(kind); });
}

void Bus::NpcKilledEvent(Vec3 position, GameHeroFaction npcFaction, Actor victim, Actor killer) {
    TellAll([&](auto& listener) { listener.NpcKilledEvent(position, npcFaction, victim, killer); });
}

void Bus::PickedQwestItemEvent(Vec3 position, GameQuestPickupType pickupType, Task relatedTask) {
    TellAll([&](auto& listener) { listener.PickedQwestItemEvent(position, pickupType, relatedTask); });
}

void Bus::PointReachedEvent(Vec3 position, Task task) {
    TellAll([&](auto& listener) { listener.PointReachedEvent(position, task); });
}

void Bus::PointReachedByVehicleEvent(Vec3 position, Task task, Vehicle vehicle) {
    TellAll([&](auto& listener) { listener.PointReachedByVehicleEvent(position, task, vehicle); });
}

void Bus::GetIntoVehicleEvent(Vehicle vehicle) {
    TellAll([&](auto& listener) { listener.GetIntoVehicleEvent(vehicle); });
}

void Bus::GetOutVehicleEvent(Vehicle vehicle) {
    TellAll([&](auto& listener) { listener.GetOutVehicleEvent(vehicle); });
}

// The collectibles control sends this when a set reaches its full count, not at each find.
void Bus::PickUpCollectionEvent(const std::string& collectionName) {
    TellAchievements([&](auto& achievement) { achievement.PickUpCollectionEvent(collectionName); });
}

void Bus::GetLevelEvent(int level) {
    TellAchievements([&](auto& achievement) { achievement.GetLevelEvent(level); });
}

void Bus::GetShopEvent() {
    TellAchievements([](auto& achievement) { achievement.GetShopEvent(); });
}

void Bus::VehicleDrawingEvent(Vehicle vehicle) {
    TellAchievements([&](auto& achievement) { achievement.VehicleDrawingEvent(vehicle); });
}

void Bus::BuyItemEvent(const Ref<HeroGameItemCore>& item) {
    TellTasks([&](auto& task) { task.BuyItemEvent(item); });
}

}  // namespace Veltrane
