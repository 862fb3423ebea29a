/*
 * Keeps the chosen vehicle's item id in the profile and turns it back into a prefab for the
 * garage, both when the player picks another vehicle and when the scene starts.
 */
#include "game/store/equip/garage.h"

#include "game/core/save/base_profile.h"
#include "game/core/world/respawner.h"
#include "game/store/items/registry.h"
#include "game/vehicles/interaction/parking.h"

namespace Veltrane {

int GarageManager::MainVehicleId() { return BaseProfile::ResolveValue(VehicleKey, 0); }

void GarageManager::ClearGarageInfo() { BaseProfile::ClearValue(VehicleKey); }

void GarageManager::SetVehicle(const Ref<HeroGameItemVehicleCore>& vehicle) {
    // Compares prefabs, not ids: an item that shares the current prefab neither spawns again nor
    // replaces the saved id.
    if (MainRespawner->ObjectPrefab == vehicle->VehiclePrefab) return;
    BaseProfile::StoreValue(vehicle->ID, VehicleKey);
    GarageSensor->SpawnNewVehicle(vehicle->VehiclePrefab);
}

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    if (checkSpawnAvaible && !GarageSensor->CheckSpawnAvaible()) return;
    if (const auto vehicle = HeroItemsControl::Find<HeroGameItemVehicleCore>(MainVehicleId())) {
        MainRespawner->SetNewObject(vehicle->VehiclePrefab, GameRespawnedObjType::None, true);
    }
}

}  // namespace Veltrane
