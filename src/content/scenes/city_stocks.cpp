#include "content/scenes/city_stocks.h"

#include <cmath>
#include <numbers>
#include <unordered_map>

#include "game/combat/npc/crowd_control.h"
#include "game/combat/npc/npc.h"
#include "game/combat/npc/npc_weapons.h"
#include "game/core/quality/quality_control.h"
#include "game/core/world/respawner.h"
#include "game/core/world/sector_grid.h"
#include "game/hero/player/player.h"
#include "game/hero/powers/transformer.h"
#include "game/ui/hud/game_mode.h"
#include "game/vehicles/armed/autopilot.h"
#include "game/vehicles/core/vehicle.h"
#include "game/vehicles/interaction/dummy_driver.h"
#include "game/vehicles/interaction/parking.h"
#include "game/vehicles/traffic/traffic_control.h"

namespace Content {
namespace {

using Stocks = std::map<Ref<SceneObject>, int>;

template <class T>
Ref<SceneObject> ObjectOf(const Ref<T>& component) {
    return component ? Ref<SceneObject>(component->Object()) : nullptr;
}

/// Of each kind, the share of a spawner's draws that bring one out: 1 for what comes with every draw.
using Shares = std::map<Ref<SceneObject>, double>;

void AddShares(Shares& shares, const Shares& more) {
    for (const auto& [kind, share] : more) shares[kind] += share;
}

/// What a traffic list puts on the road: a vehicle drawn at random from the list, and the list's own driver with each.
Shares ListShares(const Ref<Component>& driver, std::span<const Ref<GameHeroDrivableVehicle>> vehicles) {
    Shares shares;
    shares[ObjectOf(driver)] = 1;
    for (const Ref<GameHeroDrivableVehicle>& vehicle : vehicles) shares[ObjectOf(vehicle)] += 1.0 / Count(vehicles);
    return shares;
}

Shares ListShares(const Ref<GameSpawnVehicleList>& list) {
    if (!list || !list->m_VehicleList) return {};
    return ListShares(list->m_AutoPilotPrefab, list->m_VehicleList->m_Details);
}

/// The seat that each vehicle's table draws, and the driver at the wheel, his driving status and the person who gets
/// out that it brings.
void AddSeats(Shares& shares, const GameVehicleDriversInWeight& drivers) {
    Shares seats;
    for (const auto& [kind, share] : shares) {
        if (!kind || !kind->Get<GameHeroDrivableVehicle>()) continue;
        const auto entry = std::ranges::find_if(drivers.VehicleDistributions, [&](const auto& distribution) {
            return ObjectOf(distribution.Vehicle) == kind;
        });
        if (entry == drivers.VehicleDistributions.end()) {
            seats[ObjectOf(drivers.DefaultDriver)] += share;
            continue;
        }
        float total = 0;
        for (const GamePrefabDistribution1::Chance& chance : entry->Distribution.Chances) total += chance.Percent;
        for (const GamePrefabDistribution1::Chance& chance : entry->Distribution.Chances)
            if (chance.Prefab && total > 0) seats[chance.Prefab] += share * chance.Percent / total;
    }
    for (const auto& [seat, share] : seats) {
        const auto dummy = seat ? seat->Get<GameHeroDummyDriver>() : nullptr;
        if (!dummy) continue;
        for (const Ref<SceneObject>& kind : {seat, dummy->DriverModel, dummy->DriverNPC, dummy->DriverVehStatusPrefab})
            shares[kind] += share;
    }
}

/// The robot that each transformer car lets out, as it may on the road, one to a car: a person who fights.
void AddRobots(Shares& shares, const Shares& cars) {
    for (const auto& [kind, share] : cars)
        if (const Ref<GameCarTransformer> transformer = kind ? kind->Get<GameCarTransformer>() : nullptr)
            shares[transformer->NPCRobotPrefab] += share;
}

/// Of each kind that traffic brings out, its share of the vehicles on the road: the citizens' list, the police's list
/// for the stars of the moment (at most the largest share that any of them gives), the transformers and their robots,
/// and the seats their vehicles draw.
Shares TrafficShares(const GameTrafficControl& traffic) {
    Shares shares = ListShares(traffic.m_CitizenSpawnVehicles), police;
    for (const Ref<GameSpawnVehicleList>& list : traffic.m_CopsSpawnList.m_Details)
        for (const auto& [kind, share] : ListShares(list)) police[kind] = std::max(police[kind], share);
    AddShares(shares, police);
    const Shares transformers = ListShares(traffic.TransformerAutopilotPrefab, traffic.TransformerVehiclesPrefab);
    AddShares(shares, transformers);
    AddRobots(shares, transformers);
    if (traffic.VehicleDriversWeight) AddSeats(shares, *traffic.VehicleDriversWeight);
    shares.erase(nullptr);
    return shares;
}

void AddLikelyMost(Stocks& stocks, const Shares& shares, int draws) {
    for (const auto& [kind, share] : shares) stocks[kind] += LikelyMost(draws, share);
}

/// The people of the crowd's places that are likely to be open around one camera, by look: a place opens within its
/// appearing distance and closes once both it and its person are beyond a further one, so a camera that goes on keeps a
/// fringe of them behind it, which the refill makes up.
Stocks CrowdMostOut(const CrowdControl& crowd) {
    std::map<Ref<SceneObject>, std::vector<Vec3>> people, bystanders;
    for (const CrowdControl::Place& place : crowd.places)
        if (place.point && place.point->ObjectPrefab)
            (place.bystander ? bystanders : people)[place.point->ObjectPrefab].push_back(place.position);
    Stocks stocks;
    for (const auto& [look, positions] : people) stocks[look] += MostWithinReach(positions, crowd.appearDistance);
    for (const auto& [look, positions] : bystanders)
        stocks[look] += std::min(crowd.maxBystanders, MostWithinReach(positions, crowd.bystanderAppearDistance));
    return stocks;
}

/// The parked vehicles of each model that can be out at once. A place brings its vehicle out as the hero comes near,
/// and it goes back once it lies outside the active sectors: those around the camera's sector and, at speed, those
/// around the sector ahead of it too. A vehicle that stays when far away never goes back, so every place of its model
/// can have it out.
Stocks ParkedMostOut(const GameSectorControl& grid) {
    const int sectors = grid.SectorLineCount * grid.SectorLineCount;
    std::map<Ref<SceneObject>, std::vector<int>> placesBySector;
    Stocks stocks;
    for (const Ref<VehiclePoint>& place : Scenes::FindAll<VehiclePoint>(Search::All)) {
        const int sector = grid.GetSector(place->Object().Position());
        if (!place->ObjectPrefab) continue;
        const auto vehicle = place->ObjectPrefab->Get<GameHeroDrivableVehicle>();
        if (vehicle && vehicle->updateDestroyVehicleWhenPlayerTooFar) {
            ++stocks[place->ObjectPrefab];
            continue;
        }
        if (sector < 0) continue;
        std::vector<int>& places = placesBySector[place->ObjectPrefab];
        places.resize(sectors);
        ++places[sector];
    }
    for (int centre = 0; centre < sectors; ++centre) {
        const GameSectorControl::Sectors around = grid.GetAroundSectors(centre);
        const auto [x, z] = grid.GetSectorCoords(centre);
        for (int aheadX = x - 1; aheadX <= x + 1; ++aheadX) {
            for (int aheadZ = z - 1; aheadZ <= z + 1; ++aheadZ) {
                GameSectorControl::Sectors active = around;
                for (const int sector : grid.GetAroundSectors(grid.SectorByCoords(aheadX, aheadZ)))
                    if (!Has(around, sector)) active.push_back(sector);
                for (const auto& [model, places] : placesBySector) {
                    int out = 0;
                    for (const int sector : active) out += places[sector];
                    stocks[model] = std::max(stocks[model], out);
                }
            }
        }
    }
    return stocks;
}

/// What each person out takes beside itself: one of its brains at a time (to walk the pavements, to stand about, to
/// fight), and in a fight the kit of its weapons. Any of the people out may take any of theirs, all at once: with stars
/// every pedestrian that traffic brings out may come hostile, the officers and the drivers get out to fight, and a blow
/// of the hero's turns a whole crowd. So each is stocked for every person stocked who may take it, within its pool's
/// limit, and play long after the first minutes asks for nothing new.
Stocks BrainsAndKitsOf(const Stocks& people) {
    Stocks taken;
    for (const auto& [kind, count] : people) {
        const Ref<GameBaseNPCCore> npc = kind ? kind->Get<GameBaseNPCCore>() : nullptr;
        if (!npc) continue;
        for (const GameBaseNPCCore::NPCControllerLink& link : npc->Controllers)
            taken[ObjectOf(link.Controller)] += count;
        if (npc->SpecificNpcLinks) taken[ObjectOf(npc->SpecificNpcLinks->UsingWeapons)] += count;
    }
    taken.erase(nullptr);
    return taken;
}

}  // namespace

int LikelyMost(int draws, double share) {
    if (draws <= 0 || share <= 0) return 0;
    if (share >= 1) return draws;
    // The chances of 0, 1, 2 ... of the draws bringing it out, summed until what is left is unlikely.
    double chance = std::pow(1 - share, draws), atMost = chance;
    int most = 0;
    while (most < draws && 1 - atMost > kUnlikely) {
        chance *= (draws - most) / (most + 1.0) * share / (1 - share);
        atMost += chance;
        ++most;
    }
    return most;
}

int MostWithinReach(std::span<const Vec3> points, float reach) {
    if (points.empty()) return 0;
    // A circle of `reach` around any place lies within a circle of `around` about the nearest corner of the grid.
    constexpr float kCellsInReach = 8;
    const float cell = reach / kCellsInReach, around = reach + cell * std::numbers::sqrt2_v<float> / 2;
    const auto squareOf = [&](float coordinate) { return FloorInt(coordinate / around); };
    const auto key = [](int x, int z) { return int64_t{x} << 32 | static_cast<uint32_t>(z); };
    std::unordered_map<int64_t, std::vector<Vec3>> bySquare;
    float west = kInfinity, east = -kInfinity, south = kInfinity, north = -kInfinity;
    for (const Vec3 point : points) {
        bySquare[key(squareOf(point.x), squareOf(point.z))].push_back(point);
        west = std::min(west, point.x), east = std::max(east, point.x);
        south = std::min(south, point.z), north = std::max(north, point.z);
    }
    int most = 0;
    for (int x = FloorInt(west / cell); x <= CeilInt(east / cell); ++x) {
        for (int z = FloorInt(south / cell); z <= CeilInt(north / cell); ++z) {
            const Vec3 corner{x * cell, 0, z * cell};
            int within = 0;
            for (int squareX = squareOf(corner.x) - 1; squareX <= squareOf(corner.x) + 1; ++squareX) {
                for (int squareZ = squareOf(corner.z) - 1; squareZ <= squareOf(corner.z) + 1; ++squareZ) {
                    const auto square = bySquare.find(key(squareX, squareZ));
                    if (square == bySquare.end()) continue;
                    within += static_cast<int>(std::ranges::count_if(square->second, [&](Vec3 point) {
                        return (point - corner).Flat().LengthSquared() <= Square(around);
                    }));
                }
            }
            most = std::max(most, within);
        }
    }
    return most;
}

std::map<Ref<SceneObject>, int> CityMostOutAtOnce() {
    using Quality = GameQualityControl;
    Stocks stocks;
    for (const Ref<GameSectorControl>& grid : Scenes::FindAll<GameSectorControl>(Search::All))
        for (const auto& [model, count] : ParkedMostOut(*grid)) stocks[model] += count;
    for (const Ref<GameTrafficControl>& traffic : Scenes::FindAll<GameTrafficControl>(Search::All))
        AddLikelyMost(stocks, TrafficShares(*traffic), Quality::MaxCountVehicles);
    // A pedestrian comes from one of two lists and is drawn from it at random: each look is counted as likely as if
    // every pedestrian came from its own list.
    for (const Ref<GameMode>& scene : Scenes::FindAll<GameMode>(Search::All)) {
        Shares pedestrians;
        for (const std::vector<Ref<SceneObject>>* list : {&scene->npcPrefabs, &scene->monsterPrefabs})
            for (const Ref<SceneObject>& look : *list)
                pedestrians[look] = std::max(pedestrians[look], 1.0 / Count(*list));
        pedestrians.erase(nullptr);
        AddLikelyMost(stocks, pedestrians, Quality::MaxCountPedestrians);
    }
    for (const Ref<CrowdControl>& crowd : Scenes::FindAll<CrowdControl>(Search::All))
        for (const auto& [look, count] : CrowdMostOut(*crowd)) stocks[look] += count;
    for (const auto& [kind, count] : BrainsAndKitsOf(stocks)) stocks[kind] += count;
    // The hero's own driving status, of the kind that the seats take.
    for (const Ref<Player>& hero : Scenes::FindAll<Player>(Search::All)) ++stocks[hero->DriverStatusPrefab];
    return stocks;
}

}  // namespace Content
