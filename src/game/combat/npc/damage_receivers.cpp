#include "game/combat/npc/damage_receivers.h"

#include "game/combat/factions/factions_control.h"
#include "game/combat/npc/npc_status.h"
#include "game/hero/player/player.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/interaction_controller.h"

namespace Veltrane {

Ref<GameActor> GameHumanDamageReciever::Resolve(Ref<GameActor> actor) {
    const auto hitbox = actor.As<GameHumanDamageReciever>();
    return hitbox ? hitbox->RerouteEntity : actor;
}

void GameHumanDamageReciever::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                    Vec3 hitVector, float defenceReduction) {
    // With a factor of 2, a shot of 10 arrives as 20 and a melee hit of 10 stays 10. At the
    // initial 0 anything but melee arrives as 0.
    if (damageType != GaDamageTypeCo::MeleeHit) damage *= DamageCounter;
    RerouteEntity->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void GameDriverStatusCore::Init(Ref<SceneObject> driver, bool vulnerable) {
    // Comes before the copying, so that the driver's own health, defence and faction are what
    // remain.
    Initialization(true, true);
    inArmoredVehicle = !vulnerable;
    dummyDriver = driver->Get<GameHeroDummyDriver>();
    playerScript = dummyDriver ? nullptr : driver->Get<Player>();
    isPlayer = static_cast<bool>(playerScript);
    if (dummyDriver) CopyFrom(*dummyDriver->DriverNPC->Get<GameBaseStatusNPCCore>());
    if (playerScript) CopyFrom(*playerScript);
}

void GameDriverStatusCore::CopyFrom(const GameActor& original) {
    Health->Max = original.Health->Max;
    Health->Current = original.Health->Current;
    Defence = original.Defence;
    Faction = original.Faction;
}

void GameDriverStatusCore::OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos,
                                 Vec3 hitVector, float defenceReduction) {
    // Armour shields an NPC and an ordinary hero, but not a transformer hero. Instant damage
    // passes in every case.
    const bool exposed = !inArmoredVehicle || (isPlayer && playerScript->IsTransformer);
    if (damageType != GaDamageTypeCo::Instant && !exposed) return;
    if (owner && owner->Faction == GameHeroFaction::Player)
        GameHeroFactionsControl::Instance()->PlayerAttackHuman(this);
    if (isPlayer)
        playerScript->OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    else
        GameActor::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void GameDriverStatusCore::OnDie() {
    GameActor::OnDie();
    if (isPlayer)
        CharacterInteractionController::Instance()->DieInCar();
    else if (dummyDriver)
        dummyDriver->DriverDie();
    // Last, because the steps above still use this object's links to the driver.
    GamePoolControl::Instance()->ReturnToPool(Object());
}

}  // namespace Veltrane
