#pragma once

#include "content/content.h"
#include "game/vehicles/fwd.h"

namespace Content {

/// Names in the icon font.
namespace VehicleIcons {
inline constexpr std::string_view kCar = "car", kMotorcycle = "motorbike", kBicycle = "bike", kHelicopter = "fan",
                                  kTank = "shield", kMech = "walk", kBoat = "ferry";
}

/// Adds the get-in and metro buttons to the hero's controls, and beside those a panel for each kind of vehicle.
void AddVehicleControls(GetInValidate& getIn);

}  // namespace Content
