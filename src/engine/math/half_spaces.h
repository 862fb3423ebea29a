#pragma once

#include <span>

#include "engine/math/geometry.h"

namespace Engine {

/// The nearest point to `point` that lies on or in front of every one of `planes`, each with a unit normal: `point`
/// itself where it does already, on a plane, on the crease of two or at the corner of three. Where the planes leave no
/// such point, as two walls facing each other closer than they must be apart, the nearest of those projections that
/// lies least far behind any plane.
Vec3 NearestInFront(Vec3 point, std::span<const Plane> planes);

}  // namespace Engine
