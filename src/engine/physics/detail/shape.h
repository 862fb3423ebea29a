#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/physics/collision_mesh.h"

namespace Engine::Dynamics {

/// A piece of geometry at its place in the world.
struct Shape {
    enum class Kind { Round, Box, Triangle, Hull, Mesh };

    /// A capsule along its pose's y axis; a sphere when `halfLength`, the half distance between its caps, is 0.
    static Shape Round(const Pose& pose, float radius, float halfLength = 0);
    static Shape Capsule(Vec3 capA, Vec3 capB, float radius);
    static Shape Box(const Pose& pose, Vec3 halfSize);

    Bounds WorldBounds() const;
    /// The box around it in its own axes.
    Bounds LocalBounds() const;
    /// The radius of a ball around its centre that fits inside.
    float InnerRadius() const;
    Vec3 HalfAxis() const { return pose.rotation * Vec3{0, halfLength, 0}; }

    Kind kind = Kind::Round;
    Pose pose;
    float radius = 0, halfLength = 0;     ///< Round.
    Vec3 size;                            ///< Box: the half size. Hull and mesh: the scale.
    const CollisionMesh* mesh = nullptr;  ///< Hull and mesh.
    const Vec3* corners = nullptr;        ///< Triangle: three points in the world.
};

/// Where one shape is nearest to another, or deepest inside it.
struct Gap {
    float distance;  ///< Negative when they overlap.
    Vec3 normal;     ///< From the second shape towards the first.
    Vec3 point;      ///< On the second shape.

    /// The same with the two shapes swapped.
    Gap Reversed() const { return {distance, -normal, point + normal * distance}; }
};

/// Where a ray or a moving shape meets a surface.
struct Impact {
    float distance;
    Vec3 normal;  ///< Out of the surface.
    Vec3 point;
};

/// Visits a convex shape itself, or the triangles of a mesh near `region`.
void VisitConvexPieces(const Shape& shape, const Bounds& region, const std::function<void(const Shape&)>& visit);

/// Both shapes must be convex.
Gap MeasureGap(const Shape& a, const Shape& b);
/// `point` itself if it lies inside. For a mesh, which may not be convex, the nearest point of its bounds.
Vec3 NearestPoint(const Shape& shape, Vec3 point);
/// Appends the points where `a` is within `margin` of `b`: enough of them for `a` to rest on.
void CollectTouches(const Shape& a, const Shape& b, float margin, std::vector<Gap>& touches);
bool Overlap(const Shape& a, const Shape& b);

/// Both miss a shape that they start inside. `moving` must be convex.
std::optional<Impact> CastRay(const Ray& ray, float reach, const Shape& target);
std::optional<Impact> CastShape(const Shape& moving, Vec3 direction, float reach, const Shape& target);

}  // namespace Engine::Dynamics
