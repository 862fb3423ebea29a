#include "content/city/city_plan.h"
#include "content/templates/combat/combat_scene.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "game/combat/effects/effect_area.h"
#include "game/core/world/respawner.h"

namespace Content {
namespace {

using City::SpawnKind;
using City::Spot;
using Faction = GameHeroFaction;

class Populace {
public:
    void Add(const City::Spawn& spawn) {
        const Spot& spot = spawn.spot;
        switch (spawn.kind) {
            case SpawnKind::Stroller: return AddPerson(spot, AnyOf(Faction::Civilian), false);
            case SpawnKind::Police: return AddPerson(spot, AnyOf(Faction::Police), true);
            case SpawnKind::Soldier: return AddPerson(spot, AnyOf(Faction::Military), true);
            case SpawnKind::Gang: return AddPerson(spot, AnyOf(Faction::Gang), true);
            case SpawnKind::Mafia: return AddPerson(spot, AnyOf(Faction::Mafia), true);
            case SpawnKind::Yakuza: return AddPerson(spot, AnyOf(Faction::Yakuza), true);
            case SpawnKind::Robot: return AddPerson(spot, AnyOf(Faction::Transformer), true);
            case SpawnKind::Maniac: AddPoint(spot, NpcTemplate("Trapper")).SpawnManiacNpc = true; return;
            case SpawnKind::Health: return AddPickup(spot, "Pickups/Health");
            case SpawnKind::Energy: return AddPickup(spot, "Pickups/Energy");
            case SpawnKind::Ammo: return AddPickup(spot, "Pickups/Ammo");
            case SpawnKind::Weapon: return AddPickup(spot, "Pickups/Weapon");
            case SpawnKind::Money: return AddPickup(spot, "Pickups/Money");
            case SpawnKind::Hazard: return AddSpill(spot);
            case SpawnKind::Santa: return;  // The winter event places its own.
        }
    }

    /// Two of each side, face to face: they are at it as soon as the hero comes near.
    void AddFeud(const Spot& middle, Faction first, Faction second) {
        const Quat facing = Quat::FromYaw(middle.yaw);
        for (const float side : {-1.5f, 1.5f}) {
            AddPerson({middle.position + facing * Vec3{side, 0, -5}, middle.yaw}, AnyOf(first), true);
            AddPerson({middle.position + facing * Vec3{side, 0, 5}, middle.yaw + 180}, AnyOf(second), true);
        }
    }

private:
    SceneObject& AnyOf(Faction faction) { return *dice.Pick(NpcTemplatesOf(faction)); }

    SceneObject& AddPlace(const Spot& spot, std::string name) {
        SceneObject& place = root.AddChild(std::move(name), spot.position, Quat::FromYaw(spot.yaw));
        place.SetActive(false);  // Its sector switches it on.
        return place;
    }

    GameObjRespawner& AddPoint(const Spot& spot, SceneObject& prefab) {
        auto& point = AddPlace(spot, prefab.Name() + "Point").Add<GameObjRespawner>();
        point.ObjectPrefab = prefab;
        return point;
    }

    void AddPerson(const Spot& spot, SceneObject& prefab, bool guard) { AddPoint(spot, prefab).SpawnGuardNpc = guard; }

    void AddPickup(const Spot& spot, std::string_view pathPrefix) {
        AddPoint(spot, Library::Template(dice.Pick(Library::Paths(pathPrefix)))).ObjectType =
            GameRespawnedObjType::Pickup;
    }

    void AddSpill(const Spot& spot) { AddPoisonCloud(AddPlace(spot, "ChemicalSpill"), 4).DamagePerTic = 12; }

    SceneObject& root = SceneObject::Create("Population");
    Dice dice{7};
};

}  // namespace

void AddStreetPopulation() {
    const City::Plan& plan = City::ThePlan();
    Populace populace;
    for (const City::Spawn& spawn : plan.spawns) populace.Add(spawn);
    populace.AddFeud(plan.At(City::Place::StuntPark), Faction::Gang, Faction::Rednecks);
}

}  // namespace Content
