#pragma once

#include <optional>

#include "engine/math/matrix.h"

namespace Engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of length 1.

    constexpr Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + offset = 0.
struct Plane {
    Vec3 normal = kUp;
    float offset = 0;

    static Plane Through(Vec3 point, Vec3 normal) { return {normal.Normalized(), -Dot(normal.Normalized(), point)}; }

    /// Positive on the side that the normal points to.
    constexpr float DistanceTo(Vec3 point) const { return Dot(normal, point) + offset; }
    /// How far along the ray the plane lies; nothing if it lies behind or alongside.
    std::optional<float> Intersect(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vec3 min, max;

    static constexpr Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2, center + size / 2}; }
    /// Holds nothing until something is included.
    static constexpr Bounds Empty() { return {kOne * kInfinity, kOne * -kInfinity}; }

    constexpr bool IsEmpty() const { return min.x > max.x; }
    constexpr Vec3 Center() const { return (min + max) / 2; }
    constexpr Vec3 Size() const { return max - min; }
    constexpr Vec3 HalfSize() const { return Size() / 2; }

    constexpr void Include(Vec3 point) { Include(Bounds{point, point}); }
    constexpr void Include(const Bounds& other) { *this = {Min(min, other.min), Max(max, other.max)}; }
    constexpr Bounds Grown(float margin) const { return {min - kOne * margin, max + kOne * margin}; }
    /// The bounds of this box once `matrix` has moved it.
    Bounds Moved(const Mat4& matrix) const;

    constexpr Vec3 Nearest(Vec3 point) const { return Max(min, Min(max, point)); }
    constexpr bool Contains(Vec3 point) const { return Nearest(point) == point; }
    constexpr bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }
};

/// A rectangle from its lowest corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return Min() + Size() / 2; }
    constexpr Rect Grown(float margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    /// The low edges are inside, the high ones outside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace Engine
