#pragma once

#include "content/art/models/models.h"
#include "content/templates/vehicles/vehicle_specs.h"
#include "game/vehicles/core/vehicle.h"

// What the templates of all vehicles are put together from.

namespace Content {

/// The path of a template that only vehicles use.
inline std::string GearPath(std::string_view name) { return Format("VehicleGear/{}", name); }
inline SceneObject& GearTemplate(std::string_view name) { return Library::Template(GearPath(name)); }

/// Gives a vehicle all that does not depend on its build: body, health, sensors, points and camera.
void FitChassis(GameHeroDrivableVehicle& vehicle, const VehicleSpec& spec, std::string_view controller,
                GameHeroVehicleSpecific& part);

/// A new child of `parent` that shows the model in its livery.
SceneObject& AddLook(SceneObject& parent, std::string name, const VehicleSpec& spec, ModelStyle style);
std::vector<Ref<View>> ViewsBelow(const SceneObject& object);

/// Fills in a part's name, measures and seats. The driver sits in the clip `seatedClip`.
void FitPart(GameHeroVehicleSpecific& part, const VehicleSpec& spec, std::string_view seatedClip);
/// A new child of `parent` with a skeleton in the driver's place.
SceneObject& AddSeatedSkeleton(SceneObject& parent, std::string name, const VehicleSpec& spec, std::string_view clip);

template <class Part>
Part& MakePart(const VehicleSpec& spec, std::string_view seatedClip) {
    Part& part = Library::MakeTemplate(spec.Name() + "Part").Add<Part>();
    FitPart(part, spec, seatedClip);
    return part;
}

/// Hangs a wheel where the model has its part `name`. `look` keeps or loses that part as the caller likes.
Wheel& AddWheel(SceneObject& root, const VehicleSpec& spec, std::string_view name, float suspensionDistance);

/// An animator on `look` that opens and shuts "DoorL" or "DoorR" at a trigger; an empty trigger is none.
AnimPlayer& AddDoors(SceneObject& look, std::string_view leftTrigger, std::string_view rightTrigger);
constexpr float kDoorSeconds = 2.4f;

void DefineWreckage();
void DefineControllers();
void DefineVehicleGuns();
void DefineDrivers();

void BuildCar(SceneObject& root, const VehicleSpec& spec);
void BuildMotorcycle(SceneObject& root, const VehicleSpec& spec);
void BuildBicycle(SceneObject& root, const VehicleSpec& spec);
void BuildHelicopter(SceneObject& root, const VehicleSpec& spec);
void BuildTank(SceneObject& root, const VehicleSpec& spec);
void BuildMech(SceneObject& root, const VehicleSpec& spec);

/// The seat template of a driver with that look.
SceneObject& DriverSeatTemplate(std::string_view look);

}  // namespace Content
