/*
 * Finds where a ray or a moving convex shape first meets a target. `CastRay` solves boxes, round
 * shapes and meshes directly in the target's frame, and sends a hull through `CastToConvex` as a
 * ball of no radius. `CastShape` splits its target into convex pieces and runs `CastToConvex` on
 * each, which steps forward by what `MeasureGap` reports. Distances count in lengths of the
 * direction given.
 */
#include "engine/physics/detail/bounds_tree.h"
#include "engine/physics/detail/shape.h"

namespace Engine::Dynamics {
namespace {

using Kind = Shape::Kind;

// The ray functions work in the target's own frame.

std::optional<Impact> RayToBox(const Ray& ray, Vec3 half) {
    const RaySpan span = RaySlabs(ray).Through({-half, half});
    // A negative entry means that the ray starts inside or past the box.
    if (span.enter < 0 || span.enter > span.leave) return {};
    const Vec3 point = ray.At(span.enter);
    int face = 0;
    float shallowest = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        // How far the point is from the face by which the ray would enter along this axis. Heading
        // along +x into a half size of 1, entry at x = -1 gives 0. Taking the least finds the face
        // in spite of rounding.
        const float depth = std::abs(half[axis] + point[axis] * Sign(ray.direction[axis]));
        if (ray.direction[axis] == 0 || depth >= shallowest) continue;
        shallowest = depth;
        face = axis;
    }
    Vec3 normal;
    normal[face] = -Sign(ray.direction[face]);
    return Impact{span.enter, normal, point};
}

/// How far `origin` goes, in lengths of `direction`, until it comes within `radius` of zero.
std::optional<float> EntryIntoBall(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = direction.LengthSquared();
    // A ray along a capsule's axis comes here flattened to nothing, and is left to the caps.
    if (speedSquared < Square(kNoLength)) return {};
    const float nearest = -Dot(origin, direction) / speedSquared;
    const float room = Square(radius) - (origin + direction * nearest).LengthSquared();
    if (room < 0) return {};
    // Steps back from the closest approach to the surface. From 5 away, passing 0.6 from the
    // middle of a ball of radius 1, the room is 0.64 and the entry 5 - 0.8 = 4.2.
    const float entry = nearest - std::sqrt(room / speedSquared);
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

std::optional<Impact> RayToRound(const Ray& ray, float radius, float halfLength) {
    const auto fromAxis = [&](Vec3 point) { return point.WithY(point.y - Clamp(point.y, -halfLength, halfLength)); };
    if (fromAxis(ray.origin).LengthSquared() < Square(radius)) return {};
    // Seen from above, the side is a circle. A hit on it counts within the straight part; beyond
    // that, or without one, the nearer cap ball decides.
    float distance = EntryIntoBall(ray.origin.Flat(), ray.direction.Flat(), radius).value_or(kInfinity);
    if (distance == kInfinity || std::abs(ray.At(distance).y) > halfLength) {
        distance = kInfinity;
        for (const float cap : {-halfLength, halfLength})
            distance =
                std::min(distance, EntryIntoBall(ray.origin - kUp * cap, ray.direction, radius).value_or(kInfinity));
    }
    if (distance == kInfinity) return {};
    return Impact{distance, fromAxis(ray.At(distance)).Normalized(), ray.At(distance)};
}

std::optional<Impact> RayToMesh(const Ray& ray, float reach, const Shape& target) {
    // Grows the bounds so that a flat mesh still leaves a stretch of ray to test, starting short
    // of its surface.
    constexpr float kRunUp = 0.1f;
    const RaySpan span = RaySlabs(ray).Through(target.LocalBounds().Grown(kRunUp));
    const float from = std::max(span.enter, 0.f), to = std::min(span.leave, reach);
    if (from >= to) return {};
    const Vec3 shrink{1 / target.size.x, 1 / target.size.y, 1 / target.size.z};
    const auto crossing = target.mesh->FirstCrossing(ray.At(from) * shrink, ray.At(to) * shrink);
    if (!crossing) return {};
    // Scaling keeps fractions along a segment, so the mesh's answer holds for the unscaled ray
    // too.
    const float distance = Mix(from, to, crossing->fraction);
    // Normals scale inversely: under a scale of (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it
    // is normalized.
    return Impact{distance, (crossing->normal * shrink).Normalized(), ray.At(distance)};
}

/// Advances by as much as is known to be free, until nothing is left of the gap.
std::optional<Impact> CastToConvex(Shape moving, Vec3 direction, float reach, const Shape& target) {
    constexpr int kMaxAdvances = 32;
    constexpr float kTouching = 5e-4f, kGrazing = 1e-4f;
    const Vec3 start = moving.pose.position;
    float travelled = 0;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Gap gap = MeasureGap(moving, target);
        const float closing = -Dot(gap.normal, direction);
        // At the start, an overlap or a course that does not close in is a miss. Later a slight
        // overlap is an arrival.
        if (advance == 0 && (gap.distance < -kTouching || closing < kGrazing)) return {};
        if (gap.distance < kTouching) return Impact{travelled, gap.normal, gap.point};
        if (closing < kGrazing) return {};
        // A convex target lies wholly behind the plane across the gap, so this much is free: a gap
        // of 1 approached at 60 degrees to the normal allows 2.
        travelled += gap.distance / closing;
        if (travelled > reach) return {};
        moving.pose.position = start + direction * travelled;
    }
    return {};
}

}  // namespace

std::optional<Impact> CastRay(const Ray& ray, float reach, const Shape& target) {
    if (target.kind == Kind::Hull) return CastToConvex(Shape::Round({ray.origin}, 0), ray.direction, reach, target);
    const Quat toLocal = target.pose.rotation.Inverse();
    const Ray local{toLocal * (ray.origin - target.pose.position), toLocal * ray.direction};
    const std::optional<Impact> impact = target.kind == Kind::Box ? RayToBox(local, target.size)
                                         : target.kind == Kind::Round
                                             ? RayToRound(local, target.radius, target.halfLength)
                                             : RayToMesh(local, reach, target);
    // The box and round tests know nothing of `reach`.
    if (!impact || impact->distance > reach) return {};
    return Impact{impact->distance, target.pose.rotation * impact->normal, ray.At(impact->distance)};
}

std::optional<Impact> CastShape(const Shape& moving, Vec3 direction, float reach, const Shape& target) {
    Bounds path = moving.WorldBounds();
    // The bounds at both ends, joined, cover the whole path.
    path.Include(Bounds{path.min + direction * reach, path.max + direction * reach});
    std::optional<Impact> first;
    VisitConvexPieces(target, path, [&](const Shape& piece) {
        // After a hit the reach shrinks to it, so a later piece cannot replace it with a farther
        // one.
        if (const auto impact = CastToConvex(moving, direction, first ? first->distance : reach, piece)) first = impact;
    });
    return first;
}

}  // namespace Engine::Dynamics
