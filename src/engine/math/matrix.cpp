/*
 * Builds placement matrices directly from a quaternion and leaves projections, inverse and
 * transpose to GLM. The bit casts between the two matrix types rely on both holding sixteen
 * floats, column by column.
 */
#include "engine/math/matrix.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

glm::mat4 ToGlm(const Mat4& m) { return std::bit_cast<glm::mat4>(m); }
Mat4 FromGlm(const glm::mat4& m) { return std::bit_cast<Mat4>(m); }

}  // namespace

Mat4 Mat4::Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const auto [x, y, z, w] = rotation;
    // Each of the first three columns is a turned axis times its scale, which holds only for a
    // rotation of length 1. A yaw of 90 degrees has y = w = 0.707, so the first column is (0, 0,
    // -1): x turns onto -z.
    return {{Vec4{1 - 2 * (y * y + z * z), 2 * (x * y + z * w), 2 * (x * z - y * w), 0} * scale.x,
             Vec4{2 * (x * y - z * w), 1 - 2 * (x * x + z * z), 2 * (y * z + x * w), 0} * scale.y,
             Vec4{2 * (x * z + y * w), 2 * (y * z - x * w), 1 - 2 * (x * x + y * y), 0} * scale.z,
             Vec4{position.x, position.y, position.z, 1}}};
}

Mat4 Mat4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    return FromGlm(glm::perspectiveLH_NO(Radians(verticalDegrees), aspect, nearPlane, farPlane));
}

Mat4 Mat4::Orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoLH_NO(left, right, bottom, top, nearPlane, farPlane));
}

// The matrix must be invertible: GLM divides by the determinant, which a zero scale makes 0.
Mat4 Mat4::Inverse() const { return FromGlm(glm::inverse(ToGlm(*this))); }
Mat4 Mat4::Transposed() const { return FromGlm(glm::transpose(ToGlm(*this))); }

}  // namespace Engine
