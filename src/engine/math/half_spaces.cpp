#include "engine/math/half_spaces.h"

#include <algorithm>
#include <tuple>

namespace Engine {
namespace {

/// How far behind a plane a point may lie and still count as on it.
constexpr float kOnPlane = 1e-4f;
/// Planes whose normals are this near to parallel meet in no crease, and three this near to one another's plane in no
/// corner.
constexpr float kParallel = 1e-6f;

/// How far `point` lies behind the plane that it lies furthest behind, or `kOnPlane` where it lies behind none.
float Behind(Vec3 point, std::span<const Plane> planes) {
    float behind = kOnPlane;
    for (const Plane& plane : planes) behind = std::max(behind, -plane.DistanceTo(point));
    return behind;
}

}  // namespace

// The nearest point of a set of half-spaces lies where the point is projected onto some of their planes: onto one,
// onto the crease of two or into the corner of three. Of those projections that lie in front of all the planes, the
// nearest is the answer.
Vec3 NearestInFront(Vec3 point, std::span<const Plane> planes) {
    Vec3 best = point;
    float bestBehind = Behind(point, planes), bestDistance = 0;
    if (bestBehind <= kOnPlane) return point;
    const auto consider = [&](Vec3 candidate) {
        const float behind = Behind(candidate, planes), distance = (candidate - point).LengthSquared();
        if (behind < bestBehind || (behind == bestBehind && distance < bestDistance))
            std::tie(best, bestBehind, bestDistance) = std::tuple(candidate, behind, distance);
    };
    const size_t count = planes.size();
    for (size_t i = 0; i < count; ++i) {
        const Plane& first = planes[i];
        consider(point - first.normal * first.DistanceTo(point));
        for (size_t j = i + 1; j < count; ++j) {
            const Plane& second = planes[j];
            const float cosine = Dot(first.normal, second.normal), across = 1 - cosine * cosine;
            if (across < kParallel) continue;
            const float toFirst = first.DistanceTo(point), toSecond = second.DistanceTo(point);
            consider(point - first.normal * ((toFirst - cosine * toSecond) / across) -
                     second.normal * ((toSecond - cosine * toFirst) / across));
            for (size_t k = j + 1; k < count; ++k) {
                const Plane& third = planes[k];
                const float volume = Dot(first.normal, Cross(second.normal, third.normal));
                if (std::abs(volume) < kParallel) continue;
                consider(-(Cross(second.normal, third.normal) * first.offset +
                           Cross(third.normal, first.normal) * second.offset +
                           Cross(first.normal, second.normal) * third.offset) /
                         volume);
            }
        }
    }
    return best;
}

}  // namespace Engine
