/*
 * Puts a pooled object at a point and remembers it until the pool takes it back. Control enters
 * through `OnEnable`, which prepares the point once, spawns if nothing stands there and the wait
 * is over, and then switches the object on. The callback left with the pool closes the circle: it
 * clears `controlledObject` and, after a kill or a pick-up, sets the next spawn time. No timer
 * runs here, so a wait that ends while the point stays on has its effect at the next enabling.
 */
#include "game/core/world/respawner.h"

#include "game/combat/factions/actor_registry.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/smart_brain.h"
#include "game/combat/pickups/pickup_control.h"
#include "game/combat/pickups/pickups.h"
#include "game/core/pooling/object_pool.h"
#include "game/hero/actor/game_actor.h"
#include "game/quests/collectibles.h"

namespace Veltrane {

void GameObjRespawner::OnEnable() {
    if (!std::exchange(awaked, true) && ObjectPrefab) Awaken();
    if (!ObjectPrefab) return;
    // The time starts at 0, so the first spawn is due at once. After a kill at 100 with a
    // `RespawnTime` of 60, enabling at 130 spawns nothing and enabling at 160 does.
    if (!controlledObject && Clock::Now() >= lostControllTime) {
        if (ObjectType == GameRespawnedObjType::CollectionItem && isTaken) return;
        Spawn();
    }
    if (controlledObject) {
        controlledObject->SetParent(Object().Parent());  // Beside the point, so that it is not switched off with it.
        controlledObject->SetActive(true);
    }
    if (ObjectType == GameRespawnedObjType::CollectionItem) {
        if (const auto collections = GameCollectionPickUpsControl::Instance())
            collections->OnPickupCreate(this, controlledObject);
    }
    if (!DebugVal) return;
    Log::Info("controlledObject = {}", controlledObject ? controlledObject->Name() : "");
    Log::Info("respawner = {}", Object().Name());
}

void GameObjRespawner::Awaken() {
    if (Object().ChildCount() > 0) Object().Child(0).Destroy();
    // A collectible template overrides the configured kind. This has to precede the `isTaken` test
    // in `OnEnable`, which applies to that kind alone.
    if (!ObjectPrefab->Get<GameCollectionPick>()) return;
    SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

Dice& GameObjRespawner::OwnDice() {
    // Seeded once and then kept, so later spawns continue the stream instead of repeating the
    // first draws.
    if (!dice) dice = Random::Own(Random::PlaceIdentity(Object().Position()));
    return *dice;
}

void GameObjRespawner::Spawn() {
    // Opened before the pool is asked and held to the end, so that it also covers the choice of a
    // brain.
    const DiceScope ownDice(OwnDice());
    GamePoolControl& pool = *GamePoolControl::Instance();
    controlledObject = pool.GetFromPool(ObjectPrefab, Object().Position(), Object().Rotation());
    Ref<GameActor> actor;
    Ref<GamePick> pickup;
    if (ObjectType == GameRespawnedObjType::Entity) {
        actor = controlledObject->GetBelow<GameActor>();
        ChooseBrain();
    } else {
        pickup = controlledObject->Get<GamePick>();
    }

    const auto onReturn = [self = Self(this), actor, pickup](const Ref<SceneObject>& object) {
        // The point may hold another object by now, or none; a late return must not clear that or
        // start a wait.
        if (self->controlledObject != object) return;
        const bool killed = actor && GameEntityControl::Instance()->EntityWasKilled(actor);
        const bool taken = pickup && GamePickControl::Instance()->PickupWasTaked(pickup);
        // An object that goes back for another reason leaves the time in the past, so the next
        // enabling replaces it without a wait.
        if (killed || taken) self->lostControllTime = Clock::Now() + self->RespawnTime;
        self->controlledObject = nullptr;
    };
    pool.AddBeforeReturnEvent(controlledObject, {this, onReturn});
}

void GameObjRespawner::ChooseBrain() {
    using Brain = GameBaseNPCCore::NPCControllerType;
    const Ref<GameBaseNPCCore> npc = controlledObject->Get<GameBaseNPCCore>();
    if (!npc) return;
    npc->QuietControllerType = Brain::Simple;
    const auto smart =
        npc->ChangeController(SpawnGuardNpc ? Brain::Smart : Brain::Simple).As<GameSmartHumanoidManager>();
    if (!smart) return;
    if (!SpawnGuardNpc) smart->InitBackToDummyLogic();
    // Assigned both ways, so that a reused NPC does not keep the flag of an earlier spawn.
    smart->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
}

void GameControlableObjRespawner::SetNewObject(const Ref<SceneObject>& newObject, GameRespawnedObjType type,
                                               bool instantReturn) {
    if (!newObject) return;
    // This comes before the time is set below, because the return callback may start a wait that
    // the swap has to cancel.
    if (controlledObject && instantReturn) GamePoolControl::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    if (type != GameRespawnedObjType::None) ObjectType = type;
    lostControllTime = Clock::Now() - 2 * RespawnTime;
    // If the old object is still held, it stays, and the new template is used once it is gone.
    if (IsLive()) OnEnable();
}

}  // namespace Veltrane
