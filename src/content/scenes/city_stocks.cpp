#include "content/scenes/city_stocks.h"

#include <numbers>
#include <unordered_map>

#include "game/combat/npc/crowd_control.h"
#include "game/core/quality/quality_control.h"
#include "game/core/world/respawner.h"
#include "game/core/world/sector_grid.h"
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

/// Each kind once: a kind that traffic draws from two lists still has no more out than traffic's cap.
void AddEach(Stocks& stocks, const std::set<Ref<SceneObject>>& kinds, int count) {
    for (const Ref<SceneObject>& kind : kinds)
        if (kind) stocks[kind] += count;
}

/// What traffic puts on the road, each drawn at random for each of the vehicles it may have out.
std::set<Ref<SceneObject>> TrafficKinds(const GameTrafficControl& traffic) {
    std::set<Ref<SceneObject>> kinds;
    const auto addList = [&](const Ref<GameSpawnVehicleList>& list) {
        if (!list) return;
        kinds.insert(ObjectOf(list->m_AutoPilotPrefab));
        if (list->m_VehicleList)
            for (const Ref<GameHeroDrivableVehicle>& vehicle : list->m_VehicleList->m_Details)
                kinds.insert(ObjectOf(vehicle));
    };
    addList(traffic.m_CitizenSpawnVehicles);
    for (const Ref<GameSpawnVehicleList>& list : traffic.m_CopsSpawnList.m_Details) addList(list);
    kinds.insert(ObjectOf(traffic.TransformerAutopilotPrefab));
    for (const Ref<GameHeroDrivableVehicle>& vehicle : traffic.TransformerVehiclesPrefab)
        kinds.insert(ObjectOf(vehicle));
    if (const Ref<GameVehicleDriversInWeight> drivers = traffic.VehicleDriversWeight) {
        std::vector<Ref<GameHeroDummyDriver>> seats = {drivers->DefaultDriver};
        for (const auto& entry : drivers->VehicleDistributions)
            for (const GamePrefabDistribution1::Chance& chance : entry.Distribution.Chances)
                if (chance.Prefab) seats.push_back(chance.Prefab->Get<GameHeroDummyDriver>());
        // A seat brings its driver at the wheel, who gets out as that look's person.
        for (const Ref<GameHeroDummyDriver>& seat : seats) {
            if (!seat) continue;
            kinds.insert({ObjectOf(seat), seat->DriverModel, seat->DriverNPC});
        }
    }
    kinds.erase(nullptr);
    return kinds;
}

/// The people of the crowd's places that can be open around one camera, by look: a place opens within its reach and
/// closes once both it and its person are beyond it.
Stocks CrowdMostOut(const CrowdControl& crowd) {
    std::map<Ref<SceneObject>, std::vector<Vec3>> people, bystanders;
    for (const CrowdControl::Place& place : crowd.places)
        if (place.point && place.point->ObjectPrefab)
            (place.bystander ? bystanders : people)[place.point->ObjectPrefab].push_back(place.position);
    Stocks stocks;
    for (const auto& [look, positions] : people) stocks[look] += MostWithinReach(positions, crowd.vanishDistance);
    for (const auto& [look, positions] : bystanders)
        stocks[look] += std::min(crowd.maxBystanders, MostWithinReach(positions, crowd.bystanderVanishDistance));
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

}  // namespace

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
        AddEach(stocks, TrafficKinds(*traffic), Quality::MaxCountVehicles);
    for (const Ref<GameMode>& scene : Scenes::FindAll<GameMode>(Search::All)) {
        std::set<Ref<SceneObject>> pedestrians(scene->npcPrefabs.begin(), scene->npcPrefabs.end());
        pedestrians.insert(scene->monsterPrefabs.begin(), scene->monsterPrefabs.end());
        AddEach(stocks, pedestrians, Quality::MaxCountPedestrians);
    }
    for (const Ref<CrowdControl>& crowd : Scenes::FindAll<CrowdControl>(Search::All))
        for (const auto& [look, count] : CrowdMostOut(*crowd)) stocks[look] += count;
    return stocks;
}

}  // namespace Content
