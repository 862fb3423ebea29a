#pragma once

#include "engine/math/vector.h"

namespace Engine {

/// A rotation; the default is none. `a * b` turns by b first, then by a.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;

    /// Rolls about z, then pitches about x, then yaws about y. Positive pitch is nose down, positive yaw turns to the
    /// right, negative roll is right side down.
    static Quat FromAngles(float pitch, float yaw, float roll);
    static Quat FromAngles(Vec3 degrees) { return FromAngles(degrees.x, degrees.y, degrees.z); }
    static Quat FromYaw(float degrees) { return Around(kUp, degrees); }
    static Quat Around(Vec3 axis, float degrees);
    /// Points z along `forward`, with y as near to `up` as it can be. A zero `forward` gives no rotation.
    static Quat Facing(Vec3 forward, Vec3 up = kUp);
    /// The shortest turn of one direction onto another.
    static Quat Between(Vec3 from, Vec3 to);

    /// Pitch, yaw and roll as x, y and z, each in 0..360.
    Vec3 Angles() const;
    /// The rotation's axis, as long as its angle in radians (0..pi).
    Vec3 AsTurnVector() const;

    constexpr Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
    constexpr bool operator==(const Quat&) const = default;
};

constexpr Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quat& operator*=(Quat& a, Quat b) { return a = a * b; }

constexpr Vec3 operator*(Quat q, Vec3 v) {
    const Vec3 axis{q.x, q.y, q.z};
    const Vec3 twice = Cross(axis, v) * 2;
    return v + twice * q.w + Cross(axis, twice);
}

constexpr float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
float AngleBetween(Quat a, Quat b);

/// Both take the short way round and clamp `t`. `Lerp` is the cheaper; `Slerp` keeps an even speed.
Quat Lerp(Quat a, Quat b, float t);
Quat Slerp(Quat a, Quat b, float t);
Quat Approach(Quat from, Quat to, float maxDegrees);

/// A place and a rotation.
struct Pose {
    Vec3 position;
    Quat rotation;

    constexpr Vec3 operator*(Vec3 point) const { return position + rotation * point; }
    constexpr Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
    constexpr Pose Inverse() const { return {rotation.Inverse() * -position, rotation.Inverse()}; }
    constexpr bool operator==(const Pose&) const = default;
};

}  // namespace Engine
