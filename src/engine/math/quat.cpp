/*
 * Builds rotations from angles, axes and directions, reads them back as angles or a turn vector,
 * and blends between them. `Around` underlies the other builders where an axis is known, and
 * `AsTurnVector` gives the angle that `AngleBetween` and `Approach` measure by.
 */
#include "engine/math/quat.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

glm::vec3 ToGlm(Vec3 v) { return {v.x, v.y, v.z}; }
// GLM's constructor takes w first, unlike `Quat`.
glm::quat ToGlm(Quat q) { return {q.w, q.x, q.y, q.z}; }
Quat FromGlm(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

/// Into 0..360, reading a rounding error below zero as 0 and not as 360.
float PositiveDegrees(float radians) {
    constexpr float kRoundingDegrees = 1e-3f;
    const float degrees = Degrees(radians);
    // -90 becomes 270, while -0.0005 becomes 0.
    return degrees < -kRoundingDegrees ? degrees + 360 : std::fmax(degrees, 0.f);
}

}  // namespace

Quat Quat::FromAngles(float pitch, float yaw, float roll) {
    return Around(kUp, yaw) * Around(kRight, pitch) * Around(kForward, roll);
}

Quat Quat::Around(Vec3 axis, float degrees) {
    if (axis.IsZero()) return {};
    const float half = Radians(degrees) / 2;
    const Vec3 v = axis.Normalized() * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quat Quat::Facing(Vec3 forward, Vec3 up) {
    if (forward.IsZero()) return {};
    forward = forward.Normalized();
    const Vec3 right = Cross(up.Normalized(), forward).Normalized();
    // Looking straight along `up` leaves no sideways direction to build from, so the shortest turn
    // from z is used instead.
    if (right.IsZero()) return Between(kForward, forward);
    return FromGlm(glm::quat_cast(glm::mat3(ToGlm(right), ToGlm(Cross(forward, right)), ToGlm(forward)))).Normalized();
}

Quat Quat::Between(Vec3 from, Vec3 to) {
    const Vec3 axis = Cross(from.Normalized(), to.Normalized());
    // Parallel directions have no cross product. If they are opposite, a half turn about any
    // perpendicular axis will do; if they are the same, the angle is 0 and the axis does not
    // matter.
    return Around(axis.IsZero() ? Perpendicular(from) : axis, AngleBetween(from, to));
}

Vec3 Quat::Angles() const {
    constexpr float kStraightUpOrDown = 1e-4f;
    const Quat q = Normalized();
    const Vec3 right = q * kRight, up = q * kUp, forward = q * kForward;
    const float level = forward.XZ().Length();
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same line, so the whole turn is
    // reported as yaw, read from `right` because `forward` has no level part.
    if (level < kStraightUpOrDown) return {pitch, PositiveDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)), PositiveDegrees(std::atan2(right.y, up.y))};
}

Vec3 Quat::AsTurnVector() const {
    // q and -q are the same rotation; flipping by the sign of w picks the shorter turn, 90 degrees
    // and not 270.
    const Vec3 axis = Vec3{x, y, z} * Sign(w);
    const float sine = axis.Length();
    return sine > 0 ? axis * (2 * std::atan2(sine, std::abs(w)) / sine) : Vec3{};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 0 ? Quat{x / length, y / length, z / length, w / length} : Quat{};
}

float AngleBetween(Quat a, Quat b) { return Degrees((a.Inverse() * b).AsTurnVector().Length()); }

Quat Lerp(Quat a, Quat b, float t) {
    const float s = 1 - Saturate(t);
    // A negative dot product means the blend would go the long way round, so b is negated through
    // its weight.
    t = Saturate(t) * Sign(Dot(a, b));
    return Quat{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t, a.w * s + b.w * t}.Normalized();
}

Quat Slerp(Quat a, Quat b, float t) { return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Saturate(t))).Normalized(); }

Quat Approach(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // With 90 degrees to go and at most 30 allowed, t is 1/3. The test for 0 prevents a division
    // by zero when `maxDegrees` is negative.
    return angle == 0 || angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

}  // namespace Engine
