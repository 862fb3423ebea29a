#pragma once

#include "game/core/fwd.h"
#include "game/core/wiring/singleton.h"
#include "game/store/fwd.h"
#include "game/vehicles/fwd.h"

namespace Veltrane {

/// Keeps the player's chosen vehicle in the hero's garage.
class GarageManager : public SingletonNormal<GarageManager> {
public:
    static constexpr const char* VehicleKey = "MainVehicle";

    Ref<GameControlableObjRespawner> MainRespawner;
    Ref<GameHeroGarageSensor> GarageSensor;

    /// The id of the chosen vehicle's item; 0 for none.
    static int MainVehicleId();
    static void ClearGarageInfo();

    void SetVehicle(const Ref<HeroGameItemVehicleCore>& vehicle);
    /// Brings the chosen vehicle back into the garage.
    void ResetVehicle(bool checkSpawnAvaible);
    void ResetVehicle() { ResetVehicle(true); }

private:
    void OnStart() override { ResetVehicle(false); }
};

}  // namespace Veltrane
