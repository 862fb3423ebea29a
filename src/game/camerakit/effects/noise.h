#pragma once

#include "game/camerakit/fwd.h"

namespace Veltrane::inline Hero::EffectOfCam {

/// Classic gradient noise in one, two and three dimensions.
class GamePerlin {
public:
    static constexpr int B = 256, BM = 255, N = 4096;
    static constexpr int kTableSize = B + B + 2;  ///< The tables repeat, so that sums of indices need no wrap.

    /// The lattice points on either side of a value, and its offsets from them.
    struct Cell {
        int b0, b1;
        float r0, r1;
    };

    /// Seeded from the time of day.
    GamePerlin();
    explicit GamePerlin(uint64_t seed);

    float Noise(float arg) const;
    float Noise(float x, float y) const;
    float Noise(float x, float y, float z) const;

    static float s_curve(float t) { return t * t * (3 - 2 * t); }
    static float lerp(float t, float a, float b) { return Mix(a, b, t); }
    static float at2(float rx, float ry, Vec2 gradient) { return Dot({rx, ry}, gradient); }
    static float at3(float rx, float ry, float rz, Vec3 gradient) { return Dot({rx, ry, rz}, gradient); }
    static Cell setup(float value);
    /// A zero vector becomes the x axis.
    static Vec2 normalize2(Vec2 v) { return v == Vec2{} ? Vec2{1, 0} : v / v.Length(); }
    static Vec3 normalize3(Vec3 v) { return v == Vec3{} ? kRight : v / v.Length(); }

private:
    std::array<float, kTableSize> g1{};
    std::array<Vec2, kTableSize> g2;
    std::array<Vec3, kTableSize> g3;
    std::array<int, kTableSize> p{};
};

/// Sums of octaves of that noise. Every octave has the same weight.
class GameFractalNoiseCore {
public:
    GameFractalNoiseCore(float inH, float inLacunarity, float inOctaves,
                         std::shared_ptr<const GamePerlin> noise = nullptr);

    float HybridMultifractal(float x, float y, float offset) const;
    float RidgedMultifractal(float x, float y, float offset, float gain) const;
    float BrownianMotion(float x, float y) const;

private:
    float Sample(Vec2 point) const { return m_Noise->Noise(point.x, point.y); }
    float Remainder(Vec2 point, int octave) const;

    std::vector<float> m_Exponent;  ///< One weight for each whole octave and one for the remainder.
    int m_IntOctaves;
    float m_Lacunarity;
    std::shared_ptr<const GamePerlin> m_Noise;
    float m_Octaves;
};

/// Smooth random values of game time.
namespace GameSmoothRandomCore {
const GameFractalNoiseCore& Get();
Vec3 GetVector3(float speed);
float Get(float speed);
}  // namespace GameSmoothRandomCore

/// A damped spring. One with no mass does not move.
class GameSpringCore {
public:
    void Setup(float mass, float distance, float springStrength, float damping);
    /// A change of velocity, whatever the mass.
    void AddForce(float force) { velocity += force; }
    /// Steps it and returns the displacement.
    float Calculate(float timeStep);

private:
    float mass = 0, distance = 0, springConstant = 0, damping = 0, acceleration = 0, velocity = 0, springForce = 0;
};

}  // namespace Veltrane::inline Hero::EffectOfCam
