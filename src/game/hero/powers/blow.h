#pragma once

#include "engine/physics/collider.h"
#include "game/hero/actor/game_actor.h"

namespace Veltrane {

/// How a kick or a skill throws what it strikes.
struct PushSettings {
    float HorizontalPushForce = 700, VerticalPushForce = 250;
    bool IgnoreMass = true;  ///< Every body gets the same acceleration.
    GameForceMulti multipliers;
    /// Of the last person or vehicle struck. A body of no known kind is pushed by it too.
    float currentMultipler = 0;

    /// Pushes along the forward and up of `source`, at a point a metre above it. It ends the kick state.
    void PushFrom(const SceneObject& source, Body& body, float multiplier) const;
};

/// One strike of the hero on people, ragdolls, vehicles and props.
struct Blow {
    enum class Kind { Kick, Skill };

    Kind kind = Kind::Kick;
    Ref<Player> hero;
    SceneObject& source;  ///< Where it sounds, and what it pushes from.
    PushSettings& push;
    float damage = 0;
    Vec3 hitPosition;

    void Strike(SceneObject& target) const;
    /// Strikes every collider around `hitPosition`, the hero's own excepted.
    void StrikeArea(float radius, LayerMask layers, Collider& heroCollider) const;
};

/// Sets an NPC's fighting brain on an enemy, for as long as that keeps it busy.
void Provoke(GameBaseNPCCore& npc, Ref<GameActor> enemy);

/// Lets a vehicle be thrown: a car's brakes are released and a motorcycle loses its rider. Says which it was.
struct Loosened {
    bool vehicle = false, car = false, motorcycle = false;
};
Loosened LoosenVehicle(const SceneObject& object, Ref<GameActor> disturber);

}  // namespace Veltrane
