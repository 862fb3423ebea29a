#pragma once

#include "game/combat/fwd.h"
#include "game/hero/actor/game_actor.h"
#include "game/hero/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// A hitbox on a living body, which passes its hits on.
class GameHumanDamageReciever : public GameActor {
public:
    Ref<GameActor> RerouteEntity;
    float DamageCounter = 0;  ///< Multiplies every kind of damage but melee.

    /// The actor behind `actor` if that is a hitbox, else `actor` itself.
    static Ref<GameActor> Resolve(Ref<GameActor> actor);

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
};

/// The pooled actor that stands for whoever drives a vehicle.
class GameDriverStatusCore : public GameActor {
public:
    bool IsPlayer() const { return isPlayer; }
    bool InArmoredVehicle() const { return inArmoredVehicle; }

    /// Copies health, defence and faction from the hero or the seated NPC on `driver`.
    void Init(Ref<SceneObject> driver, bool vulnerable);

    void OnHit(GaDamageTypeCo damageType, Ref<GameActor> owner, float damage, Vec3 hitPos, Vec3 hitVector,
               float defenceReduction = 0) override;
    void OnDie() override;

private:
    void CopyFrom(const GameActor& original);

    bool isPlayer = false, inArmoredVehicle = false;
    Ref<GameHeroDummyDriver> dummyDriver;
    Ref<Player> playerScript;
};

}  // namespace Veltrane
