#pragma once

#include "content/content.h"
#include "game/vehicles/fwd.h"

namespace Content {

/// "Vehicles/" plus the value's name, for each model. The root carries the `GameHeroDrivableVehicle`.
Engine::SceneObject& VehicleTemplate(Veltrane::GameHeroVehicleList model);
/// The name of its shape, for `AddModel` and `ModelIcon`.
std::string_view VehicleModelName(Veltrane::GameHeroVehicleList model);

void DefineVehicleContent();
/// The traffic, the parked vehicles, the garage's sensor and respawner, the hero's link to vehicles, and their
/// controls. The hero and the HUD's frame must be there already.
void AddVehicles();

}  // namespace Content
