#pragma once

#include "content/sound/sfx.h"
#include "content/templates/vehicles/vehicles.h"

namespace Content {

enum class VehicleBuild { Car, PoliceCar, RobotCar, HeroCar, Motorcycle, Bicycle, Helicopter, Tank, Mech };

/// What tells one model from the others of its build.
struct VehicleSpec {
    GameHeroVehicleList name;
    std::string_view model;
    VehicleBuild build = VehicleBuild::Car;
    float massKg = 1'400;
    float topSpeedKmh = 130;
    float acceleration = 1;  ///< Multiplies the controller's pull, which is the same for every mass.
    float health = 700;
    Sfx engine = Sfx::EngineCar;
    bool anyColor = false;        ///< It is painted anew each time it appears.
    std::optional<Color> livery;  ///< In place of the model's own paint.
    bool byVideo = false;         ///< It never despawns, and getting in takes a free entry or a video.

    std::string Name() const { return std::string(EnumName(name)); }
};

std::span<const VehicleSpec> VehicleSpecs();
const VehicleSpec& SpecOf(GameHeroVehicleList model);

}  // namespace Content
