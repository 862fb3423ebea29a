/*
 * Sets up the scene that combat tests start from and offers the pieces they need. The constructor
 * names the layers, fills the relation lists and spawns the pool, the explosion service and the
 * factions, in that order. Tests then place dummies, set off explosions made from the template,
 * and read the damage from the health a dummy has lost.
 */
#pragma once

#include "engine/physics/collider.h"
#include "game/combat/effects/explosion.h"
#include "game/combat/factions/factions_control.h"
#include "game/core/core.h"
#include "support/engine_test.h"

namespace Veltrane {

/// A scene with the pool, the factions and the explosion service, but no hero.
class CombatTest : public EngineTest {
protected:
    using enum GameHeroFaction;
    // HarmTo measures from this value, so it is right only for dummies made by AddDummy and not
    // healed or set up again.
    static constexpr float kFullHealth = 100'000;

    CombatTest() { StartServices(); }

    static void StartServices() {
        GameLayers::DefineNames();
        GameRelationControl relations;
        relations.m_DefaultPlayerRaltions = Library::MakeAsset<GameCharRelationsList>();
        relations.m_PlayerRelationsListVariable = Library::MakeAsset<GameCharRelationsList>();
        relations.m_DefaultNPCRelations = Library::MakeAsset<GameHeroNpcRelationsList>();
        relations.m_NPCRelationsListVariable = Library::MakeAsset<GameHeroNpcRelationsList>();
        // Only the default lists receive entries; the variable ones start empty.
        relations.m_DefaultPlayerRaltions->m_Details = {{Mafia, -10}, {Military, 6}};
        relations.m_DefaultNPCRelations->m_Details = {{Civilian, Police, GameHRelations::Friendly},
                                                      {Police, Military, GameHRelations::Friendly},
                                                      {Gang, Mafia, GameHRelations::Hostile}};
        Spawn<GamePoolControl>();
        Spawn<GameExplosionFX>();
        // The relations are handed over in the spawn callback, as the service is being made.
        Spawn<GameHeroFactionsControl>(
            [&](auto& factions) { factions.m_RelationManager = Library::MakeAsset("", relations); });
    }

    static GamePoolControl& Pool() { return *GamePoolControl::Instance(); }

    /// A cube of one metre that is too tough to die.
    static GameActor& AddDummy(Vec3 position, GameHeroFaction faction = Gang) {
        return Spawn<GameActor>([&](GameActor& actor) {
            actor.Faction = faction;
            actor.Health->Setup(kFullHealth, kFullHealth);
            actor.Object().SetPosition(position);
            actor.Object().SetLayer(GameLayers::kCharacter);
            // A kinematic body is not moved by forces, so a blast leaves the dummy at its place
            // and distances stay as set.
            actor.Object().Add<Body>().SetKinematic(true);
            actor.Object().Add<BoxCollider>();
        });
    }

    static float HarmTo(const GameActor& dummy) { return kFullHealth - dummy.Health->Current; }

    static SceneObject& MakeExplosionTemplate() {
        SceneObject& root = Library::MakeTemplate("Explosion");
        auto& explosion = root.Add<GameExplosionOk>();
        // The mask matches the layer AddDummy uses, so dummies are hit, while colliders on the
        // building layer act as cover.
        explosion.AffectedLayerMask = LayerBit(GameLayers::kCharacter);
        explosion.ExplosionBlockerLayerMask = LayerBit(GameLayers::kBuilding);
        return root;
    }
};

}  // namespace Veltrane
