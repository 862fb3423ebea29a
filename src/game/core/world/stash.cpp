/*
 * Files objects by sector and switches them when the grid reports a change. `OnStart` sets each
 * object directly and then subscribes; later changes pass through `ToggleSectorsObjects` into the
 * queue, which `OnPhysicsStep` drains. `pendingOrder` and `pendingState` must hold the same
 * objects, each once, because the drain looks up the state of whatever it takes from the front.
 */
#include "game/core/world/stash.h"

#include "game/combat/effects/effect_area.h"
#include "game/core/world/props.h"
#include "game/core/world/respawner.h"
#include "game/core/world/sector_grid.h"
#include "game/vehicles/traffic/traffic_light.h"

namespace Veltrane {
namespace {
RunStatic<Ref<GameStashControl>> instance;
}

Ref<GameStashControl> GameStashControl::Instance() {
    if (!*instance) *instance = Scenes::FindFirst<GameStashControl>();
    return *instance;
}

void GameStashControl::OnCreate() {
    if (!*instance) *instance = this;
}

void GameStashControl::OnStart() {
    GameSectorControl& grid = *GameSectorControl::Instance();
    const std::vector<int> active = grid.GetAllActiveSectors();
    // The list is emptied as the map takes over. Filing goes by the position at this moment: an
    // object that moves later still switches with its first sector.
    for (const Ref<SceneObject>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = grid.GetSector(object->Position());
        objectsMap[sector].push_back(object);
        object->SetActive(Has(active, sector));
    }
    // Subscribed after the loop, which has already applied the grid's first set.
    grid.AddOnActivateListener({this, &GameStashControl::SectorsToUnstash});
    grid.AddOnDeactivateListener({this, &GameStashControl::SectorsToStash});
}

void GameStashControl::ToggleSectorsObjects(const std::vector<int>& sectors, bool on) {
    for (const int sector : sectors) {
        for (const Ref<SceneObject>& object : objectsMap[sector]) {
            if (!object) continue;
            // An object queued to go on and then named to go off keeps its place in the queue and
            // is switched once, to off.
            const auto [entry, added] = pendingState.insert_or_assign(object, on);
            if (added) pendingOrder.push_back(object);
        }
    }
}

void GameStashControl::OnPhysicsStep() {
    // Objects destroyed while they waited use up a turn too. A queue of 900 is empty after 23
    // steps.
    for (int switched = 0; switched < kSwitchesPerStep && !pendingOrder.empty(); ++switched) {
        const Ref<SceneObject> object = pendingOrder.front();
        pendingOrder.pop_front();
        const auto entry = pendingState.find(object);
        const bool on = entry->second;
        // Erased before the switch, so that an object named again by what the switch sets off is
        // queued afresh.
        pendingState.erase(entry);
        if (object) object->SetActive(on);
    }
}

void GameStashControl::UpdateObjects() {
    std::erase_if(ObjectsToManage, [](const Ref<SceneObject>& object) { return !object; });
    const size_t countBefore = ObjectsToManage.size();
    // Seeded with what is already listed, so neither a second run nor an object with two matching
    // components makes a duplicate.
    std::unordered_set<Ref<SceneObject>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    const auto gather = [&](const auto& components) {
        for (const auto& component : components)
            if (listed.emplace(component->Object()).second) ObjectsToManage.emplace_back(component->Object());
    };

    const auto props = RootCity->GetAllBelow<GamePDODynamicObj>(Search::All);
    gather(RootCity->GetAllBelow<GameCityObj>(Search::All));
    gather(props);
    gather(Scenes::FindAll<GameObjRespawner>(Search::All));
    gather(Scenes::FindAll<GameTrafficLight>(Search::All));
    gather(Scenes::FindAll<GameEffArea>(Search::All));
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", ObjectsToManage.size() - countBefore,
              props.size(), ObjectsToManage.size());
}

}  // namespace Veltrane
