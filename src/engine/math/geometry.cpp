/*
 * Finds where a ray meets a plane, and the box along the axes that encloses a moved box.
 */
#include "engine/math/geometry.h"

namespace Engine {

std::optional<float> Plane::Intersect(const Ray& ray) const {
    // Distance to the plane lost per unit travelled: from 6 away, closing at 0.5, the hit is at
    // 12.
    const float closing = -Dot(normal, ray.direction);
    if (closing == 0) return std::nullopt;
    const float distance = DistanceTo(ray.origin) / closing;
    return distance > 0 ? std::optional(distance) : std::nullopt;
}

Bounds Bounds::Moved(const Mat4& matrix) const {
    // Infinite corners would turn the centre into NaN.
    if (IsEmpty()) return *this;
    const Vec3 size = Size();
    Vec3 movedSize;
    // Absolute values keep turned edges from cancelling out.
    for (int axis = 0; axis < 3; ++axis) movedSize += Abs(matrix.columns[axis].XYZ()) * size[axis];
    return Around(matrix.Point(Center()), movedSize);
}

}  // namespace Engine
