/*
 * Stateless helpers for camera angles, damping, frustum corners and curves. `ToSpherical` and
 * `ToCartesian` are inverses for unit vectors, apart from straight up and down, where the heading
 * is lost.
 */
#include "game/camerakit/math/camera_math.h"

#include "engine/render/camera.h"

namespace Veltrane::inline Hero::inline GameHelpers {
namespace GameMathCore {

// Computes x to the power n through the logarithm, so x must not be negative: 0.5 and 2 give 0.25.
float ExpN(float x, float n) { return std::exp(n * std::log(x)); }

// An empty or reversed range gives 1, which avoids dividing by zero.
float NormalizeValueInRange(float a, float min, float max) { return max <= min ? 1 : Fraction(min, max, a); }

float DeNormalizeValueInRange(float a, float min, float max) { return Lerp(min, max, a); }

bool IsInRange(float a, float min, float max) { return a >= min && a <= max; }

void ToPIRange(float& angle) {
    if (angle < -kPi)
        angle += 2 * kPi;
    else if (angle > kPi)
        angle -= 2 * kPi;
}

Spherical ToSpherical(Vec3 dir) { return {std::atan2(dir.x, dir.z), std::atan2(dir.y, dir.XZ().Length())}; }

Vec3 ToCartesian(float rotX, float rotZ) {
    return {std::cos(rotZ) * std::sin(rotX), std::sin(rotZ), std::cos(rotZ) * std::cos(rotX)};
}

float ConvergeToValue(float target, float val, float timeRel, float speedPerSec) {
    const float step = timeRel * speedPerSec;
    // The limit prevents overshoot: from 10 toward 4 with a step of 8, the result is 4, not 2.
    return val > target ? std::max(val - step, target) : std::min(val + step, target);
}

Quat CorrectRotationUp(Quat rot) { return Quat::Facing(rot * kForward); }

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    const float result = Damp(current, target, currentVelocity, smoothTime, deltaTime, maxSpeed);
    // Tests for overshoot in either direction: on the way up the result lies above the target, on
    // the way down it does not. Clearing the velocity stops the next call from carrying on past
    // it.
    const bool arrived = (target - current > 0) == (result > target);
    if (arrived) currentVelocity = 0;
    return arrived ? target : result;
}

std::array<Vec3, 4> GetNearPlanePoints(const Camera& camera) {
    const auto [left, right, bottom, top, nearPlane, farPlane] = camera.FrustumPlanes();
    return {Intersection3Planes(right, bottom, nearPlane), Intersection3Planes(right, top, nearPlane),
            Intersection3Planes(left, top, nearPlane), Intersection3Planes(left, bottom, nearPlane)};
}

// Solves `Dot(normal, p) + offset = 0` for all three planes. Normals along x, y and z with offsets
// -1, -2 and -3 give (1, 2, 3).
Vec3 Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2) {
    const Vec3 sum = p0.offset * Cross(p1.normal, p2.normal) + p1.offset * Cross(p2.normal, p0.normal) +
                     p2.offset * Cross(p0.normal, p1.normal);
    return -sum / Dot(p0.normal, Cross(p1.normal, p2.normal));
}

}  // namespace GameMathCore

namespace GameInterpolation {

float LerpExpN(float a, float b, float t, float n) { return Lerp(a, b, GameMathCore::ExpN(t, n)); }

float EaseInOutCubic(float t, float b, float c, float d) {
    // `u` runs from 0 to 2 and the halves meet at 1: with b = 0 and c = 10, both give 5. `d` must
    // not be 0.
    const float u = t / (d / 2), w = u - 2;
    return u < 1 ? c / 2 * u * u * u + b : c / 2 * (w * w * w + 2) + b;
}

float InterpolateTowards(float pPrev, float pNext, float pSpeed, float pDt) {
    return Clamp(pNext - pPrev, -pSpeed * pDt, pSpeed * pDt);
}

Vec3 Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t) {
    const Vec3 a0 = y3 - y2 - y0 + y1, a1 = y0 - y1 - a0, a2 = y2 - y0;
    return a0 * (t * t * t) + a1 * (t * t) + a2 * t + y1;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    // The weights add up to 1 for any `t`. The slope at each end is half the difference between
    // that point's neighbours, so successive segments join smoothly.
    const float t2 = t * t, t3 = t2 * t;
    return p0 * (-0.5f * t + t2 - 0.5f * t3) + p1 * (1 - 2.5f * t2 + 1.5f * t3) + p2 * (0.5f * t + 2 * t2 - 1.5f * t3) +
           p3 * (-0.5f * t2 + 0.5f * t3);
}

}  // namespace GameInterpolation
}  // namespace Veltrane::inline Hero::inline GameHelpers
