#pragma once

#include "engine/math/quat.h"

namespace Engine {

/// A 4 x 4 matrix, stored by columns as GL takes it; the default is the identity.
struct Mat4 {
    Vec4 columns[4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    /// Scales, then rotates, then moves.
    static Mat4 Compose(Vec3 position, Quat rotation = {}, Vec3 scale = kOne);
    /// Both look along +z and map depth to -1..1.
    static Mat4 Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    constexpr Vec4 operator*(Vec4 v) const {
        return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z + columns[3] * v.w;
    }
    constexpr Mat4 operator*(const Mat4& b) const {
        return {{*this * b.columns[0], *this * b.columns[1], *this * b.columns[2], *this * b.columns[3]}};
    }

    /// These two apply an affine matrix, with and without its translation.
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + Origin(); }
    constexpr Vec3 Vector(Vec3 v) const { return (columns[0] * v.x + columns[1] * v.y + columns[2] * v.z).XYZ(); }
    constexpr Vec3 Origin() const { return columns[3].XYZ(); }

    Mat4 Inverse() const;
    Mat4 Transposed() const;
    const float* Data() const { return &columns[0].x; }
};

}  // namespace Engine
