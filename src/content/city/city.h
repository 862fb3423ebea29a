#pragma once

#include "content/city/city_plan.h"

namespace Content::City {

/// The root of all that `AddCity` makes.
inline constexpr const char* kCityRoot = "City";

/// The props' setups, and the scene "City", which holds the empty city and a camera.
void DefineCityContent();

/// The slow part of `AddCity`, for a scene recipe's worker thread.
void PrepareCity();

/// Adds the scenery, its colliders, the water, the navigation mesh, the props and the traffic lights.
void AddCity();

}  // namespace Content::City
