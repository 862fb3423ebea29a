/*
 * Tracks living actors, hero bodies and knocked-down ragdolls, and answers searches among them by
 * position. Register and OnDeath move an actor between the living and the killed, and an alarm
 * goes from OverallAlarm through FindAllClosestNPCs to each NPC's OnStatusAlarm. The set `living`
 * and the list `enemies` must hold the same actors: the set answers membership, the list gives the
 * order of walking. Since the registry outlives scenes and pooled objects, entries are dropped on
 * scene unload and when the pool takes a caller back.
 */
#include "game/combat/factions/actor_registry.h"

#include "game/combat/factions/factions_control.h"
#include "game/combat/hero_lookup.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/store/values/level_control.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

RunStatic<GameEntityControl> registry;

bool IsActiveNear(const Ref<GameActor>& actor, Vec3 point, float radius) {
    // The emptiness test has to come first, as the lists can hold destroyed actors until a scene
    // unloads. An actor exactly at the radius counts as near.
    return actor && actor->Object().Active() && Distance(actor->Object().Position(), point) <= radius;
}

bool HearsEveryAlarm(const GameBaseStatusNPCCore& npc) {
    return npc.BaseNPC->SpecificNpcLinks->SmartActionType == GameActionTypeOk::Coward ||
           npc.Faction == GameHeroFaction::Police;
}

}  // namespace

Ref<GameEntityControl> GameEntityControl::Instance() { return *registry; }

GameEntityControl::GameEntityControl() { Scenes::Unloaded().Add(this, &GameEntityControl::DropDestroyed); }

void GameEntityControl::DropDestroyed(const std::string& /*sceneName*/) {
    // A reference to a destroyed object tests as empty, and that is all this looks for.
    const auto isGone = [](const auto& actor) { return !actor; };
    std::erase_if(enemies, isGone);
    std::erase_if(players, isGone);
    std::erase_if(livingRagdolls, isGone);
    std::erase_if(living, isGone);
    std::erase_if(killedEntities, isGone);
    std::erase_if(overallCallers, [](const auto& entry) { return !entry.first; });
}

Ref<GameActor> GameEntityControl::Player() const {
    for (const Ref<GameActor>& actor : players) {
        const auto body = actor.As<HeroHumanBase>();
        if (body && !body->Remote()) return actor;
    }
    return {};
}

void GameEntityControl::Register(Ref<GameActor> enemy) {
    // Only a successful insert reaches the list, so registering twice leaves one entry.
    if (living.insert(enemy).second) enemies.push_back(enemy);
    // An actor that comes back to life under the same reference must no longer answer
    // EntityWasKilled.
    killedEntities.erase(enemy);
}

void GameEntityControl::RegisterPlayer(Ref<GameActor> player) {
    if (!Has(players, player)) players.push_back(player);
}

void GameEntityControl::RegisterLivingRagdoll(Ref<GameRagdollStatus> ragdoll) {
    if (!Has(livingRagdolls, ragdoll)) livingRagdolls.push_back(ragdoll);
}

void GameEntityControl::UnregisterRagdoll(Ref<GameRagdollStatus> ragdoll) { RemoveFirst(livingRagdolls, ragdoll); }

void GameEntityControl::OnDeath(Ref<GameActor> enemy) {
    const Ref<GameActor> killer = enemy->LastHitOwner;
    const bool byHero = killer && killer == CurrentHero();
    // Killing a friend earns no experience but still raises the event below. A kill by a driver of
    // the Player faction raises the event without experience from here.
    if (byHero && !AreFriends(*killer, *enemy))
        GameLvControl::Instance()->AddExperience(static_cast<int>(enemy->ExperienceForAKill), true);
    if (byHero || (killer.As<GameDriverStatusCore>() && killer->Faction == GameHeroFaction::Player))
        PlayerKillEvent(enemy);

    killedEntities.insert(enemy);
    // Call OnDeath once for each death: this test guards only the removal, not the experience or
    // the event above.
    if (living.erase(enemy)) RemoveFirst(enemies, enemy);
}

void GameEntityControl::SingleAlarm(Ref<GameActor> disturber, Ref<GameActor> victim) const {
    const auto npc = victim.As<GameBaseStatusNPCCore>();
    if (disturber && npc) npc->OnStatusAlarm(disturber);
}

void GameEntityControl::OverallAlarm(Ref<GameActor> disturber, Ref<GameActor> victim, Vec3 position, float range) {
    if (!disturber) return;
    // A first alarm inserts the disturber and skips the waiting time. After an alarm at 10
    // seconds, one at 11.5 is ignored and one at 12 passes.
    const auto [entry, isNew] = overallCallers.try_emplace(disturber);
    if (isNew) {
        // Hooked only for a new entry. Without it, an actor reused from the pool would inherit the
        // waiting time of its former life.
        GamePoolControl::Instance()->AddBeforeReturnEvent(disturber->Object(),
                                                          {this, &GameEntityControl::ForgetCaller});
    } else if (Clock::Now() < entry->second + CallOverallReloadTime) {
        return;
    }
    // Set before the search, so an alarm that nobody hears also starts the waiting time.
    entry->second = Clock::Now();

    for (const Ref<GameBaseStatusNPCCore>& npc : FindAllClosestNPCs(position, range, true)) {
        if (npc == disturber) continue;
        if (HearsEveryAlarm(*npc)) npc->OnStatusAlarm(disturber);
        // The victim is left out here and is alarmed only if it passes the test above. An empty
        // victim must be ruled out before it is dereferenced.
        if (victim && npc != victim && AreFriends(*npc, *victim)) npc->OnStatusAlarm(disturber);
    }
}

void GameEntityControl::ForgetCaller(Ref<SceneObject> returned) {
    for (const Ref<GameActor>& actor : returned->GetAll<GameActor>()) overallCallers.erase(actor);
}

std::vector<Ref<GameBaseStatusNPCCore>> GameEntityControl::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                              bool onPlayerSignlineOnly) const {
    std::vector<Ref<GameBaseStatusNPCCore>> found;
    for (const Ref<GameActor>& actor : enemies) {
        if (!IsActiveNear(actor, aroundPosition, radius) || actor->Faction == GameHeroFaction::Player) continue;
        const auto npc = actor.As<GameBaseStatusNPCCore>();
        // The cast drops vehicles and other actors that are not NPCs.
        if (npc && (!onPlayerSignlineOnly || PlayerManager::Instance()->OnPlayerSignline(*npc, radius)))
            found.push_back(npc);
    }
    return found;
}

Ref<GameActor> GameEntityControl::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<GameActor> nearest;
    // Squared distances spare the square root, and the limit shrinks with each find. With a radius
    // of 10 it starts at 100; an actor 6 away lowers it to 36, so one 8 away, at 64, is passed
    // over. On a tie the earlier registered actor stays.
    float nearestSquared = Square(radius);
    for (const Ref<GameActor>& actor : enemies) {
        if (!actor || actor->HasTag(ignoreTag)) continue;
        const float squared = (actor->Object().Position() - pos).LengthSquared();
        if (squared >= nearestSquared) continue;
        nearestSquared = squared;
        nearest = actor;
    }
    return nearest;
}

void GameEntityControl::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    GamePoolControl& pool = *GamePoolControl::Instance();
    // Walks a copy, so that changes to `enemies` during a return to the pool cannot invalidate the
    // loop.
    for (const Ref<GameActor>& actor : std::vector(enemies)) {
        if (!IsActiveNear(actor, point, radius)) continue;
        if (actor.As<GameBaseStatusNPCCore>())
            pool.ReturnToPool(actor->Object());
        else if (actor.As<GameHeroVehicleStatus>())
            pool.ReturnToPool(actor->Object().Parent());
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void GameEntityControl::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const Ref<GameRagdollStatus>& ragdoll : livingRagdolls) {
        if (IsActiveNear(ragdoll, point, radius)) ragdoll->StartRoutine(DeInitRagdoll(ragdoll));
    }
}

Routine GameEntityControl::DeInitRagdoll(Ref<GameRagdollStatus> ragdoll) {
    // The wait puts the ending after the loop that started this routine, so that loop's list is
    // not changed under it.
    co_await Wait(0.2f);
    ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}  // namespace Veltrane
