/*
 * Fills the city with spawn points for people, robots, pickups and chemical spills.
 * AddStreetPopulation walks through the city plan and hands each planned spawn to a Populace,
 * which hangs an inactive place for it below one "Population" object. People are also entered in
 * CrowdControl's list of places, with flags for walkers and bystanders. The posts of guards have
 * to be known before the first bystander is added, as bystanders too close to one are left out.
 */
#include <algorithm>

#include "content/city/city_plan.h"
#include "content/templates/combat/combat_scene.h"
#include "content/templates/combat/npcs.h"
#include "content/templates/combat/ordnance.h"
#include "game/combat/effects/effect_area.h"
#include "game/combat/npc/crowd_control.h"
#include "game/core/world/respawner.h"

namespace Content {
namespace {

using City::SpawnKind;
using City::Spot;
using Faction = GameHeroFaction;

/// Far enough that a visitor to the docks is not drawn into it.
constexpr Vec3 kFeudFromDocks{-60, 0, 60};

// A short-lived builder: it can go out of scope once the scene is filled, because what it creates
// belongs to the scene.
class Populace {
public:
    // Passes `guard` as true for robots and the maniac alone, the same two kinds that
    // AddStreetPopulation reports as guard posts. A further kind that attacks on sight has to be
    // added in both places.
    void Add(const City::Spawn& spawn) {
        const Spot& spot = spawn.spot;
        switch (spawn.kind) {
            case SpawnKind::Stroller:
            case SpawnKind::Onlooker: return AddPerson(spot, AnyOf(Faction::Civilian, spot), false);
            case SpawnKind::Bystander: return AddBystander(spot, AnyOf(Faction::Civilian, spot));
            case SpawnKind::Docker: return AddBystander(spot, NpcTemplate("Docker"));
            case SpawnKind::Police: return AddPerson(spot, AnyOf(Faction::Police, spot), false);
            case SpawnKind::Soldier: return AddPerson(spot, AnyOf(Faction::Military, spot), false);
            case SpawnKind::Gang: return AddPerson(spot, AnyOf(Faction::Gang, spot), false);
            case SpawnKind::Mafia: return AddPerson(spot, AnyOf(Faction::Mafia, spot), false);
            case SpawnKind::Yakuza: return AddPerson(spot, AnyOf(Faction::Yakuza, spot), false);
            case SpawnKind::Robot: return AddPerson(spot, AnyOf(Faction::Transformer, spot), true);
            case SpawnKind::Maniac: return AddPerson(spot, NpcTemplate("Trapper"), true);
            case SpawnKind::Health: return AddPickup(spot, "Pickups/Health");
            case SpawnKind::Energy: return AddPickup(spot, "Pickups/Energy");
            case SpawnKind::Ammo: return AddPickup(spot, "Pickups/Ammo");
            case SpawnKind::Weapon: return AddPickup(spot, "Pickups/Weapon");
            case SpawnKind::Money: return AddPickup(spot, "Pickups/Money");
            case SpawnKind::Hazard: return AddSpill(spot);
            case SpawnKind::Santa: return;  // The winter event places its own.
        }
    }

    /// About one for each side of each block, who sets off along the sidewalks.
    void AddWalkers(const City::Network& sidewalks) {
        constexpr float kMetresEach = 70;
        constexpr uint32_t kWalkerKind = 1;
        for (int index = 0; index < Count(sidewalks.nodes); ++index) {
            const Vec3 from = sidewalks.nodes[index].position;
            for (const int link : sidewalks.nodes[index].links) {
                // A stretch that is listed at both of its ends is handled once, from the end with
                // the lower index.
                if (link < index) continue;
                const Vec3 to = sidewalks.nodes[link].position;
                // Seeded by the midpoint, which is the same from either end, so the result does
                // not depend on how the nodes are numbered. The extra kind keeps these dice apart
                // from those of a spawn at the same place.
                Dice sidewalk(Random::PlaceIdentity(Mix(from, to, 0.5f), kWalkerKind));
                // A stretch of 35 m gets a walker in half of all cases, and one of 70 m or more
                // always does. There is never more than one for a stretch.
                if (!sidewalk.Chance(Distance(from, to) / kMetresEach)) continue;
                const Spot spot{Mix(from, to, sidewalk.Float(0.1f, 0.9f)), Heading(to - from)};
                // Drops walkers who would start on a road, as where a stretch crosses one, or
                // outside the patches of the plan.
                const City::Patch* patch = City::ThePlan().PatchAt(spot.position.x, spot.position.z);
                if (!patch || patch->ground == City::Ground::Road) continue;
                AddPerson(spot, AnyOf(Faction::Civilian, spot), false);
                // Marks the place that AddPerson has just appended, so nothing may be added
                // between the two lines.
                crowd.places.back().walks = true;
            }
        }
    }

    /// Guards attack whoever is in sight, and the bystanders keep their distance from them.
    void KeepAwayFrom(Vec3 guard) { guardPosts.push_back(guard); }

    /// Two of each side, face to face: they are at it as soon as the hero comes near.
    void AddFeud(const Spot& middle, Faction first, Faction second) {
        const Quat facing = Quat::FromYaw(middle.yaw);
        for (const float side : {-0.7f, 0.7f}) {
            // The sides stand 10 m apart, at -5 and +5 along the facing. The second is turned by
            // 180 degrees to look at the first, and the two people of a side stand 1.4 m apart.
            const Spot one{middle.position + facing * Vec3{side, 0, -5}, middle.yaw},
                other{middle.position + facing * Vec3{side, 0, 5}, middle.yaw + 180};
            AddPerson(one, AnyOf(first, one), true);
            AddPerson(other, AnyOf(second, other), true);
        }
    }

private:
    /// Everything is drawn from dice of its own place, so that a street holds the same people however large the city
    /// around it is, and nothing added elsewhere changes anybody's look.
    static Dice DiceOf(const Spot& spot) { return Dice(Random::PlaceIdentity(spot.position)); }

    // New dice are made at each call, so a spot yields the same person every time, as long as the
    // faction's list of templates keeps its contents and order.
    static SceneObject& AnyOf(Faction faction, const Spot& spot) { return *DiceOf(spot).Pick(NpcTemplatesOf(faction)); }

    SceneObject& AddPlace(SceneObject& parent, const Spot& spot, std::string name) {
        SceneObject& place = parent.AddChild(std::move(name), spot.position, Quat::FromYaw(spot.yaw));
        place.SetActive(false);  // Its sector switches it on.
        return place;
    }

    GameObjRespawner& AddPoint(SceneObject& parent, const Spot& spot, SceneObject& prefab) {
        auto& point = AddPlace(parent, spot, prefab.Name() + "Point").Add<GameObjRespawner>();
        point.ObjectPrefab = prefab;
        return point;
    }

    // Each person gets a gate of their own above the place. Both start inactive and both must be
    // on for the point to work: the gate is handed to the crowd control, the place is left to its
    // sector.
    GameObjRespawner& AddNpcPoint(const Spot& spot, SceneObject& prefab) {
        SceneObject& gate = root.AddChild("Gate");
        gate.SetActive(false);
        GameObjRespawner& point = AddPoint(gate, spot, prefab);
        crowd.places.push_back({gate, point, spot.position});
        return point;
    }

    /// A guard attacks everybody in sight who is not his friend; the others wait to be provoked.
    void AddPerson(const Spot& spot, SceneObject& prefab, bool guard) {
        AddNpcPoint(spot, prefab).SpawnGuardNpc = guard;
    }

    // Leaves the bystander out altogether if a guard post lies within 60 m. It sees only the posts
    // reported so far, so KeepAwayFrom must be called first.
    void AddBystander(const Spot& spot, SceneObject& prefab) {
        constexpr float kGuardRoom = 60;
        const auto isNear = [&](Vec3 guard) { return Distance(guard, spot.position) < kGuardRoom; };
        if (std::ranges::any_of(guardPosts, isNear)) return;
        AddPerson(spot, prefab, false);
        crowd.places.back().bystander = true;
    }

    // Draws one template from all whose path starts with the prefix: "Pickups/Health" can give any
    // of the three sizes. The point hangs directly below the root, without a gate, so the crowd
    // control has no part in it.
    void AddPickup(const Spot& spot, std::string_view pathPrefix) {
        AddPoint(root, spot, Library::Template(DiceOf(spot).Pick(Library::Paths(pathPrefix)))).ObjectType =
            GameRespawnedObjType::Pickup;
    }

    // Reuses the permanent cloud at a radius of 4, with the damage per tic set to 12.
    void AddSpill(const Spot& spot) { AddPoisonCloud(AddPlace(root, spot, "ChemicalSpill"), 4).DamagePerTic = 12; }

    // Has to stay declared above `crowd`, whose initializer uses it; members are initialized in
    // the order of their declaration.
    SceneObject& root = SceneObject::Create("Population");
    CrowdControl& crowd = root.Add<CrowdControl>();
    std::vector<Vec3> guardPosts;
};

}  // namespace

void AddStreetPopulation() {
    const City::Plan& plan = City::ThePlan();
    const Spot feud = plan.NearestSidewalk(plan.At(City::Place::Docks).position + kFeudFromDocks);
    Populace populace;
    populace.KeepAwayFrom(feud.position);
    // A separate pass over the spawns, because a bystander may come before a guard in the plan's
    // list and would otherwise be placed without regard to him.
    for (const City::Spawn& spawn : plan.spawns)
        if (spawn.kind == SpawnKind::Robot || spawn.kind == SpawnKind::Maniac)
            populace.KeepAwayFrom(spawn.spot.position);
    for (const City::Spawn& spawn : plan.spawns) populace.Add(spawn);
    populace.AddWalkers(plan.sidewalks);
    populace.AddFeud(feud, Faction::Gang, Faction::Rednecks);
}

}  // namespace Content
