#pragma once

#include <optional>

#include "engine/math/math.h"
#include "engine/render/material.h"

// Questions about what a rigid mesh view draws, triangle by triangle, as its object is posed now: nearer than its
// bounds, and seeing what its see-through parts let through.
namespace Engine {

class MeshView;

/// Whether the parts of a mesh drawn with `material` let what lies behind them show through, as glass does.
bool SeenThrough(const MaterialPtr& material);

/// A point on what a view draws, and the way that the triangle it lies on faces.
struct DrawnPoint {
    Vec3 point;
    Vec3 normal;
};

/// The point of what `view` draws nearest to `point`, if it is nearer than `within`.
std::optional<DrawnPoint> DrawnNearest(const MeshView& view, Vec3 point, float within);
/// How near what `view` draws comes to `point`, if nearer than `within`.
std::optional<float> DrawnDistance(const MeshView& view, Vec3 point, float within);

/// Whether what `view` draws, but for its see-through parts, crosses the line from `from` to `to`.
bool DrawnAcross(const MeshView& view, Vec3 from, Vec3 to);

}  // namespace Engine
