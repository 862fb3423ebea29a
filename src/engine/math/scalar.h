#pragma once

#include <cmath>
#include <limits>

namespace Engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();
/// The smallest positive float: `x > kTiny` is a test for "not zero".
constexpr float kTiny = std::numeric_limits<float>::denorm_min();

constexpr float Radians(float degrees) { return degrees * (kPi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / kPi); }

constexpr float Square(float x) { return x * x; }
/// Zero counts as positive.
constexpr float Sign(float x) { return x >= 0 ? 1.f : -1.f; }

/// `low` wins where the limits cross.
constexpr float Clamp(float x, float low, float high) { return x < low ? low : x > high ? high : x; }
constexpr int Clamp(int x, int low, int high) { return x < low ? low : x > high ? high : x; }
constexpr float Saturate(float x) { return Clamp(x, 0.f, 1.f); }

/// `Mix` goes on beyond its ends; `Lerp` clamps `t` to 0..1. So for every type.
constexpr float Mix(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return Mix(a, b, Saturate(t)); }
/// Where `x` lies from `a` (0) to `b` (1), clamped.
constexpr float Fraction(float a, float b, float x) { return a == b ? 0 : Saturate((x - a) / (b - a)); }
/// An S-curve from 0 to 1 over the clamped `t`.
constexpr float Smooth(float t) { return Square(Saturate(t)) * (3 - 2 * Saturate(t)); }

/// Moves by at most `maxStep` and never overshoots.
inline float Approach(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

/// Into 0..length, also for negative `x`.
inline float Wrap(float x, float length) { return Clamp(x - std::floor(x / length) * length, 0.f, length); }
/// Back and forth between 0 and `length` as `x` grows.
inline float Zigzag(float x, float length) { return length - std::abs(Wrap(x, 2 * length) - length); }

/// The shortest turn from one angle to another, in -180..180.
inline float TurnBetween(float fromDegrees, float toDegrees) {
    const float turn = Wrap(toDegrees - fromDegrees, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpDegrees(float a, float b, float t) { return a + TurnBetween(a, b) * Saturate(t); }

/// Halves round to the even neighbour.
inline int RoundInt(float x) { return static_cast<int>(std::lrint(x)); }
inline int FloorInt(float x) { return RoundInt(std::floor(x)); }
inline int CeilInt(float x) { return RoundInt(std::ceil(x)); }

/// Equal but for rounding errors.
inline bool NearlyEqual(float a, float b) {
    return std::abs(a - b) < std::fmax(1e-6f * std::fmax(std::abs(a), std::abs(b)), 8 * kTiny);
}

/// One step of a critically damped spring that arrives in about `smoothSeconds`. Safe when `deltaSeconds` is 0.
float Damp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds, float maxSpeed = kInfinity);

}  // namespace Engine
