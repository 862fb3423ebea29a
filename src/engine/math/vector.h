/*
 * Supplies small float vectors as plain values, with component-wise arithmetic and the geometry
 * built on it. Vectors too short to have a direction come out of `Normalized` as zero rather than
 * as NaN, and `LimitLength` and the direction helpers build on that. The projection helpers form a
 * chain: `Across` is what `Along` leaves over. Height is y, so the ground plane is x and z.
 */
#pragma once

#include "engine/math/scalar.h"

namespace Engine {

/// A vector shorter than this has no direction, and normalises to zero.
constexpr float kNoLength = 1e-5f;

struct Vec2 {
    float x = 0, y = 0;

    constexpr float LengthSquared() const { return x * x + y * y; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec2 Normalized() const {
        const float length = Length();
        // Dividing by a length near zero would give huge or NaN components, so callers get zero
        // and can test for it.
        return length > kNoLength ? Vec2{x / length, y / length} : Vec2{};
    }
    // Exact, component by component: rounding makes near-equal vectors differ, and a vector
    // holding NaN doesn't equal itself.
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
constexpr Vec2 operator*(float s, Vec2 a) { return a * s; }
constexpr Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
constexpr Vec2& operator+=(Vec2& a, Vec2 b) { return a = a + b; }
constexpr Vec2& operator-=(Vec2& a, Vec2 b) { return a = a - b; }
constexpr Vec2& operator*=(Vec2& a, float s) { return a = a * s; }
constexpr Vec2& operator/=(Vec2& a, float s) { return a = a / s; }

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr Vec2 Mix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Mix(a, b, Saturate(t)); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
// Comparing squares saves the root for vectors already within the limit. An infinite limit leaves
// `v` as it is, which `Damp` relies on for its default `maxSpeed`. The limit must not be negative:
// squaring loses the sign, and the scaling would then turn `v` round.
inline Vec2 LimitLength(Vec2 v, float limit) { return v.LengthSquared() > Square(limit) ? v.Normalized() * limit : v; }

struct Vec3 {
    float x = 0, y = 0, z = 0;

    constexpr float LengthSquared() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(LengthSquared()); }
    Vec3 Normalized() const {
        const float length = Length();
        return length > kNoLength ? Vec3{x / length, y / length, z / length} : Vec3{};
    }
    // Matches the threshold in `Normalized`, but without the square root.
    bool IsZero() const { return LengthSquared() < Square(kNoLength); }
    // False if a component is infinite or NaN. `NavMesh::Sample` turns such positions away before
    // it looks for tiles.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

    constexpr Vec3 WithX(float value) const { return {value, y, z}; }
    constexpr Vec3 WithY(float value) const { return {x, value, z}; }
    constexpr Vec3 WithZ(float value) const { return {x, y, value}; }
    // Drops the height, for distances and directions over the ground.
    constexpr Vec3 Flat() const { return WithY(0); }
    constexpr Vec2 XY() const { return {x, y}; }
    constexpr Vec2 XZ() const { return {x, z}; }

    // Every index other than 0 and 1 reaches z, so callers must keep to 0..2.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr bool operator==(const Vec3&) const = default;
};

// The axes of the world: x to the right, y up, z ahead. `Heading` measures from kForward towards
// kRight, so kRight has a heading of 90.
constexpr Vec3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1}, kOne{1, 1, 1};

constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
// Component by component, as for scaling a size by a scale; `Dot` and `Cross` are the geometric
// products.
constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
constexpr Vec3 operator*(float s, Vec3 a) { return a * s; }
constexpr Vec3 operator/(Vec3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
constexpr Vec3& operator+=(Vec3& a, Vec3 b) { return a = a + b; }
constexpr Vec3& operator-=(Vec3& a, Vec3 b) { return a = a - b; }
constexpr Vec3& operator*=(Vec3& a, float s) { return a = a * s; }
constexpr Vec3& operator/=(Vec3& a, float s) { return a = a / s; }

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
/// Cross(kUp, kForward) is kRight.
constexpr Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
constexpr Vec3 Mix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Mix(a, b, Saturate(t)); }
constexpr Vec3 Min(Vec3 a, Vec3 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z}; }
// Negating swaps the order: for 1 and 3, the smaller of -1 and -3 is -3, which gives 3.
constexpr Vec3 Max(Vec3 a, Vec3 b) { return -Min(-a, -b); }
constexpr Vec3 Abs(Vec3 v) { return Max(v, -v); }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline Vec3 LimitLength(Vec3 v, float limit) { return v.LengthSquared() > Square(limit) ? v.Normalized() * limit : v; }

/// The part of `v` along `axis`, and the part across it. The axis need not be normalised.
constexpr Vec3 Along(Vec3 v, Vec3 axis) {
    // Dividing by the squared length makes up for an axis of any length: (3, 4, 0) along (2, 0, 0)
    // is 6 / 4 = 1.5 axes, or (3, 0, 0). The test avoids 0 / 0 for a zero axis, which has nothing
    // along it.
    return axis.LengthSquared() < kTiny ? Vec3{} : axis * (Dot(v, axis) / axis.LengthSquared());
}
// For the same vectors this is (0, 4, 0). A zero axis leaves `v` whole.
constexpr Vec3 Across(Vec3 v, Vec3 axis) { return v - Along(v, axis); }
// The normal must have length 1, or the result is scaled wrongly. With kUp, (1, -1, 0) becomes (1,
// 1, 0).
constexpr Vec3 Reflect(Vec3 v, Vec3 unitNormal) { return v - unitNormal * (2 * Dot(v, unitNormal)); }
/// Some unit vector at right angles to `v`.
Vec3 Perpendicular(Vec3 v);

/// 0..180, and 0 if either has no length.
float AngleBetween(Vec3 a, Vec3 b);
/// -180..180; about kUp, positive is a turn to the right.
float AngleAround(Vec3 from, Vec3 to, Vec3 axis);
/// The yaw that faces along `direction`, in -180..180.
inline float Heading(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

Vec3 Approach(Vec3 from, Vec3 to, float maxStep);
/// Turns `from` by at most `maxDegrees`, keeping its length.
Vec3 TurnToward(Vec3 from, Vec3 to, float maxDegrees);
/// Blends direction along the arc and length along the line; `t` is clamped.
Vec3 Slerp(Vec3 a, Vec3 b, float t);
// `velocity` is the spring's memory: the caller keeps it from step to step, one for each value
// being eased, and starts it at zero for a start from rest.
Vec3 Damp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed = kInfinity);

struct Vec4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vec3 XYZ() const { return {x, y, z}; }
    constexpr bool operator==(const Vec4&) const = default;
};

constexpr Vec4 operator+(Vec4 a, Vec4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vec4 operator*(Vec4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
constexpr Vec4 operator-(Vec4 a, Vec4 b) { return a + b * -1; }

}  // namespace Engine
