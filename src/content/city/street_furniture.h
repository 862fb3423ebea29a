#pragma once

#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"

/// The parts of the streets that move or change, and so are objects of their own.
namespace Content::City {

void DefinePropSetups();
void AddProps(SceneObject& parent, const Plan& plan);
void AddTrafficLights(SceneObject& parent, const Plan& plan);
/// The ferris wheel's wheel and the fountains' spray.
void AddRides(SceneObject& parent, const Plan& plan);

}  // namespace Content::City
