/*
 * Turns, blends and eases 3D directions and positions. `Slerp` works through `TurnToward`, which
 * takes its angle from `AngleBetween` and its axis from `TurnAxis`. The scalar `Damp` runs the
 * vector one along x, so both keep to one spring formula.
 */
#include "engine/math/vector.h"

#include <algorithm>

#include "engine/math/quat.h"

namespace Engine {
namespace {

/// The axis about which `from` turns onto `to`; any will do when they are parallel.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
    // Unit inputs make the cross product's length the sine of the angle, so short vectors don't
    // pass for parallel ones.
    const Vec3 axis = Cross(from.Normalized(), to.Normalized());
    return axis.IsZero() ? Perpendicular(from) : axis;
}

}  // namespace

Vec3 Perpendicular(Vec3 v) {
    v = v.Normalized();
    // Near the vertical, kUp would leave almost nothing across `v`, so kRight steps in. A zero `v`
    // yields kRight itself.
    return (std::abs(v.y) < 0.99f && !v.IsZero() ? Across(kUp, v) : Across(kRight, v)).Normalized();
}

float AngleBetween(Vec3 a, Vec3 b) {
    if (a.LengthSquared() == 0 || b.LengthSquared() == 0) return 0;
    return Degrees(std::atan2(Cross(a, b).Length(), Dot(a, b)));
}

float AngleAround(Vec3 from, Vec3 to, Vec3 axis) { return AngleBetween(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 Approach(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 TurnToward(Vec3 from, Vec3 to, float maxDegrees) {
    return Quat::Around(TurnAxis(from, to), std::min(AngleBetween(from, to), maxDegrees)) * from;
}

Vec3 Slerp(Vec3 a, Vec3 b, float t) {
    if (a.IsZero() || b.IsZero()) return Lerp(a, b, t);
    return TurnToward(a, b, AngleBetween(a, b) * Saturate(t)).Normalized() * Lerp(a.Length(), b.Length(), t);
}

Vec3 Damp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
    if (deltaSeconds <= 0) return from;
    smoothSeconds = std::max(smoothSeconds, 1e-4f);
    const float stiffness = 2 / smoothSeconds;
    const float x = stiffness * deltaSeconds;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // Close to exp(-x).

    // The spring pulls from no further than this: with a `maxSpeed` of 10 over 0.5 s, at most 5
    // units.
    const Vec3 offset = LimitLength(from - to, maxSpeed * smoothSeconds);
    const Vec3 push = (velocity + offset * stiffness) * deltaSeconds;
    velocity = (velocity - push * stiffness) * decay;
    const Vec3 result = from - offset + (offset + push) * decay;

    // Going from 0 to 10, a result of 10.5 gives 10 * 0.5 > 0, so it lands on 10 at rest.
    const bool overshot = Dot(to - from, result - to) > 0;
    if (overshot) velocity = {};
    return overshot ? to : result;
}

float Damp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed) {
    Vec3 alongX{velocity};
    const float result = Damp(Vec3{from}, Vec3{to}, alongX, smoothSeconds, deltaSeconds, maxSpeed).x;
    velocity = alongX.x;
    return result;
}

}  // namespace Engine
