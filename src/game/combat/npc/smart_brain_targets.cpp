#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/damage_receivers.h"
#include "game/combat/npc/npc_status.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/ragdoll/wake_up.h"
#include "game/hero/player/player.h"
#include "game/hero/player/player_manager.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/core/vehicle_status.h"

namespace Veltrane {
namespace {

void AddOnce(std::vector<Ref<GameActor>>& targets, const Ref<GameActor>& target) {
    if (!Has(targets, target)) targets.push_back(target);
}

Ref<GameActor> ActorAbove(const Collider& collider) {
    return GameHumanDamageReciever::Resolve(collider.Object().GetAbove<GameActor>());
}

bool IsHeroOrHisDriver(const Ref<GameActor>& actor) {
    const auto driver = actor.As<GameDriverStatusCore>();
    return actor.As<Player>() || (driver && driver->IsPlayer());
}

// A ragdoll counts as the hero's if the actor that its wakeUper began from is the player.
bool IsHeroRagdoll(const Ref<GameActor>& actor) {
    const auto ragdoll = actor.As<GameRagdollStatus>();
    return ragdoll && ragdoll->wakeUper && ragdoll->wakeUper->OriginHitEntity().As<Player>();
}

}  // namespace

void GameSmartHumanoidManager::AggroOnHitEvent(Ref<GameActor> disturber) { AddPersonalTarget(disturber); }

void GameSmartHumanoidManager::AddPersonalTarget(Ref<GameActor> newTarget) {
    if (!IsInited() || !newTarget || AreFriends(*currentStatus, *newTarget)) return;
    AddOnce(personalTargets, newTarget);
    // The second entry makes the attacker an ordinary target as well. Leaving sight can remove
    // that one, but the personal entry stays.
    AddTarget(newTarget, false);
}

void GameSmartHumanoidManager::AddTarget(Ref<GameActor> newTarget, bool toSecondary) {
    if (!IsInited() || !newTarget || AreFriends(*currentStatus, *newTarget)) return;
    // The second test rejects actors on objects inside the NPC's own hierarchy, which its own
    // sensor could report.
    if (newTarget == currentStatus || newTarget->Object().IsWithin(*rootTransform)) return;
    AddOnce(toSecondary ? secondaryTargetInSightSensor : targetInSightSensor, newTarget);
}

void GameSmartHumanoidManager::RemoveTarget(Ref<GameActor> oldTarget, bool fromSighnLine) {
    if (!IsInited() || (fromSighnLine && oldTarget.As<Player>())) return;
    // While the NPC flees, the primary list is left alone, so that losing sight of a pursuer does
    // not end the flight.
    if (currentActionState != GameActionStateOk::RunOut) RemoveFirst(targetInSightSensor, oldTarget);
    RemoveFirst(secondaryTargetInSightSensor, oldTarget);
}

void GameSmartHumanoidManager::Forget(Ref<GameActor> target) {
    for (Targets* list : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor})
        RemoveFirst(*list, target);
}

Ref<GameActor> GameSmartHumanoidManager::FindNearestTarget() {
    // Shared by the three searches below. A list without a usable candidate leaves it at infinity
    // for the next one. Because the lists are ranked, a personal target 40 away comes before a
    // sighted one 3 away.
    rangeToNearestTarget = kInfinity;
    Ref<GameActor> nearest = NearestOf(personalTargets, TargetList::Personal);
    if (!nearest) nearest = NearestOf(targetInSightSensor, TargetList::Primary);
    if (!nearest) nearest = NearestOf(secondaryTargetInSightSensor, TargetList::Secondary);

    const auto driver = nearest.As<GameDriverStatusCore>();
    // Somebody in an armoured vehicle is attacked through the vehicle. rangeToNearestTarget is not
    // measured again and still belongs to the driver.
    if (!driver || !driver->InArmoredVehicle()) return nearest;
    const auto vehicle = driver->Object().GetAbove<GameHeroDrivableVehicle>();
    return vehicle ? vehicle->GetVehicleStatus() : nearest;
}

Ref<GameActor> GameSmartHumanoidManager::NearestOf(const Targets& targets, TargetList list) {
    Ref<GameActor> nearest;
    // The loop runs over a copy, because Forget and ReplaceInactiveTarget change the lists
    // themselves. A replacement added meanwhile is therefore not seen by this loop.
    candidates = targets;
    for (const Ref<GameActor>& candidate : candidates) {
        // Those who do not qualify now are skipped but stay listed, since IsFCKingManiac can
        // change later.
        if (candidate && !Qualifies(*candidate, list)) continue;
        if (candidate && !candidate->IsLive()) ReplaceInactiveTarget(candidate, list);
        if (!candidate || candidate->Dead) {
            // A null candidate is passed on as well, which takes one empty entry out of each list.
            Forget(candidate);
        } else if (const float range = SquaredDistanceTo(*candidate); range < rangeToNearestTarget) {
            rangeToNearestTarget = range;
            nearest = candidate;
        }
    }
    return nearest;
}

bool GameSmartHumanoidManager::Qualifies(const GameActor& candidate, TargetList list) const {
    const GameHRelations relation =
        GameHeroFactionsControl::Instance()->GetRelations(currentStatus->Faction, candidate.Faction);
    // A neutral actor qualifies if he provoked the NPC or if the NPC is a maniac; otherwise it
    // takes a hostile one.
    if (list == TargetList::Personal || IsFCKingManiac) return relation != GameHRelations::Friendly;
    return relation == GameHRelations::Hostile;
}

void GameSmartHumanoidManager::ReplaceInactiveTarget(Ref<GameActor> candidate, TargetList list) {
    const PlayerManager& players = *PlayerManager::Instance();
    if (list != TargetList::Personal) {
        if (IsHeroOrHisDriver(candidate)) AddTarget(players.PlayerAsTarget(), list == TargetList::Secondary);
    } else if (IsHeroOrHisDriver(candidate) || IsHeroRagdoll(candidate)) {
        AddPersonalTarget(players.PlayerAsTarget());
    }
    // While the hero is getting in or out of a vehicle his inactive body stays listed, as he may
    // be back in it shortly.
    if (!candidate.As<Player>() || !players.IsGettingInOrOut()) Forget(candidate);
}

float GameSmartHumanoidManager::SquaredDistanceTo(const GameActor& target) const {
    const Vec3 here = rootTransform->Position();
    const Vec3 there =
        target.MainCollider ? target.MainCollider->WorldBounds().Nearest(here) : target.Object().Position();
    return (there - here).LengthSquared();
}

void GameNPCSensorCore::OnTriggerEnter(Collider& other) {
    GameSmartHumanoidManager& brain = *SmartNpcController;
    if (!brain.IsInited()) return;
    brain.AddTarget(ActorAbove(other), false);

    const auto vehicle = other.Object().GetAbove<GameHeroDrivableVehicle>();
    if (!vehicle) return;
    if (vehicle->CurrentDriver) {
        // A driver who can be hit goes on the secondary list, behind everybody in plain sight. One
        // who is protected is replaced by his vehicle, on the primary list.
        if (vehicle->DriverIsVulnerable())
            brain.AddTarget(vehicle->CurrentDriver, true);
        else
            brain.AddTarget(vehicle->GetVehicleStatus(), false);
    }
    // Empty cars too, for the brains that hunt vehicles.
    if (brain.VehiclesAsTargets) brain.AddTarget(vehicle->GetVehicleStatus(), true);
}

void GameNPCSensorCore::OnTriggerExit(Collider& other) {
    const Ref<GameActor> actor = ActorAbove(other);
    if (!actor || !SmartNpcController->IsInited()) return;
    if (DebugLog) Log::Info(actor->Object().Name());
    // `true` marks a loss of sight, which RemoveTarget ignores for the hero.
    SmartNpcController->RemoveTarget(actor, true);
}

}  // namespace Veltrane
