#pragma once

#include "engine/render/fwd.h"
#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::inline GameHelpers {

/// Angles are radians. Heading 0 is along +z and grows toward +x; elevation is positive upward.
namespace GameMathCore {

struct Spherical {
    float heading = 0, elevation = 0;
};

float ExpN(float x, float n);
float NormalizeValueInRange(float a, float min, float max);
float DeNormalizeValueInRange(float a, float min, float max);
bool IsInRange(float a, float min, float max);
/// Wraps by one turn at most.
void ToPIRange(float& angle);
inline float Sqr(float x) { return Square(x); }
Spherical ToSpherical(Vec3 dir);
Vec3 ToCartesian(float rotX, float rotZ);
float ConvergeToValue(float target, float val, float timeRel, float speedPerSec);
template <class T>
void Swap(T& a, T& b) {
    std::swap(a, b);
}
inline Vec3 VectorXZ(Vec3 v) { return v.Flat().Normalized(); }
/// The same view without its roll.
Quat CorrectRotationUp(Quat rot);
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
/// Right bottom, right top, left top, left bottom.
std::array<Vec3, 4> GetNearPlanePoints(const Camera& camera);
/// Not finite if the planes have no single common point.
Vec3 Intersection3Planes(const Plane& p0, const Plane& p1, const Plane& p2);

}  // namespace GameMathCore

/// Blends of floats and vectors. None of them clamps `t`.
namespace GameInterpolation {

template <class T>
T Lerp(T a, T b, float t) {
    return a * (1 - t) + b * t;
}

/// Eases in and out.
template <class T>
T LerpS(T a, T b, float t) {
    return GameInterpolation::Lerp(a, b, 3 * t * t - 2 * t * t * t);
}

/// Starts at full speed and eases out.
template <class T>
T LerpS2(T a, T b, float t) {
    return GameInterpolation::Lerp(a, b, t + t * t - t * t * t);
}

/// Runs backwards: from `b` at 0 to `a` at 1.
template <class T>
T LerpS3(T a, T b, float t) {
    return GameInterpolation::Lerp(a, b, 1 - t - t * t + t * t * t);
}

float LerpExpN(float a, float b, float t, float n);
/// At time `t` of `d`, from `b` by the change `c`.
float EaseInOutCubic(float t, float b, float c, float d);
/// The step to add to `pPrev`, not the result.
float InterpolateTowards(float pPrev, float pNext, float pSpeed, float pDt);
/// Both run from the second point to the third.
Vec3 Cubic(Vec3 y0, Vec3 y1, Vec3 y2, Vec3 y3, float t);
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

}  // namespace GameInterpolation

/// Whether an input or a setting is anything but zero.
inline bool IsNonZero(float value) { return std::abs(value) > kTiny; }
inline bool IsNonZero(Vec2 value) { return value.LengthSquared() > kTiny; }

}  // namespace Veltrane::inline Hero::inline GameHelpers
