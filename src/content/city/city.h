#pragma once

#include "content/city/city_plan.h"
#include "engine/scene/scene_object.h"

namespace Content::City {

/// The root of all that `AddCity` makes.
inline constexpr const char* kCityRoot = "City";

/// The props' setups, and the scene "City", which holds the empty city and a camera.
void DefineCityContent();

/// The slow part of `AddCity`, for a scene recipe's worker thread.
void PrepareCity();

/// Adds the scenery, its colliders, the water, the navigation mesh, the props and the traffic lights.
void AddCity();

struct Model;
/// Makes `root` a level outside the city: the model's plain meshes, its colliders and a navigation mesh, all in world
/// space.
void AddLevel(SceneObject& root, const Model& model);

}  // namespace Content::City
