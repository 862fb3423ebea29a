/*
 * Supplies the smooth random values and the spring motion behind the camera effects. GamePerlin
 * fills its gradient and permutation tables once, and its Noise overloads blend the gradients of
 * the lattice points around a position. GameFractalNoiseCore sums that noise over octaves, and
 * GameSmoothRandomCore samples one shared sum along game time. GameSpringCore stands apart: Setup
 * loads it, and each Calculate moves it one step.
 */
#include "game/camerakit/effects/noise.h"

namespace Veltrane::inline Hero::EffectOfCam {

GamePerlin::GamePerlin() : GamePerlin(static_cast<uint64_t>(Calendar::Local().ticks)) {}

GamePerlin::GamePerlin(uint64_t seed) {
    Dice dice(seed);
    // Maps whole numbers to fractions from -1 upwards: 0 gives -1 and 384 gives 0.5.
    const auto draw = [&dice] { return static_cast<float>(dice.Int(0, B + B) - B) / B; };
    for (int i = 0; i < B; ++i) {
        p[i] = i;
        g1[i] = draw();
        // Braces evaluate their elements from left to right, so one seed gives the same tables
        // each time.
        g2[i] = normalize2({draw(), draw()});
        g3[i] = normalize3({draw(), draw(), draw()});
    }
    // Swapping keeps p a permutation of 0 to 255.
    for (int i = B - 1; i > 0; --i) std::swap(p[i], p[dice.Int(0, B)]);
    // Must run upwards: for the last two entries the source lies in the copied half, written in
    // the first two rounds. Sums of two indices reach 255 + 255 = 510, inside the table of 514.
    for (int i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i] = g2[i];
        g3[B + i] = g3[i];
    }
}

GamePerlin::Cell GamePerlin::setup(float value) {
    // The shift by N lets trunc act as floor down to -4096. For -0.25, t is 4095.75, the points
    // are 255 and 0, and the offsets 0.75 and -0.25.
    const float t = value + N, whole = std::trunc(t);
    // fmod comes before the cast because a float too large for int has no defined conversion.
    const int b0 = static_cast<int>(std::fmod(whole, float{B})) & BM;
    return {b0, (b0 + 1) & BM, t - whole, t - whole - 1};
}

float GamePerlin::Noise(float arg) const {
    const Cell x = setup(arg);
    return lerp(s_curve(x.r0), x.r0 * g1[p[x.b0]], x.r1 * g1[p[x.b1]]);
}

float GamePerlin::Noise(float x, float y) const {
    const Cell cx = setup(x), cy = setup(y);
    const auto row = [&](int by, float ry) {
        return lerp(s_curve(cx.r0), at2(cx.r0, ry, g2[p[p[cx.b0] + by]]), at2(cx.r1, ry, g2[p[p[cx.b1] + by]]));
    };
    return lerp(s_curve(cy.r0), row(cy.b0, cy.r0), row(cy.b1, cy.r1));
}

float GamePerlin::Noise(float x, float y, float z) const {
    const Cell cx = setup(x), cy = setup(y), cz = setup(z);
    const auto row = [&](int by, float ry, int bz, float rz) {
        return lerp(s_curve(cx.r0), at3(cx.r0, ry, rz, g3[p[p[cx.b0] + by] + bz]),
                    at3(cx.r1, ry, rz, g3[p[p[cx.b1] + by] + bz]));
    };
    const auto layer = [&](int bz, float rz) {
        return lerp(s_curve(cy.r0), row(cy.b0, cy.r0, bz, rz), row(cy.b1, cy.r1, bz, rz));
    };
    return lerp(s_curve(cz.r0), layer(cz.b0, cz.r0), layer(cz.b1, cz.r1));
}

GameFractalNoiseCore::GameFractalNoiseCore(float inH, float inLacunarity, float inOctaves,
                                           std::shared_ptr<const GamePerlin> noise)
    : m_Exponent(static_cast<size_t>(std::max(static_cast<int>(inOctaves), 0)) + 1, std::pow(inLacunarity, -inH)),
      m_IntOctaves(static_cast<int>(inOctaves)),
      m_Lacunarity(inLacunarity),
      m_Noise(noise ? std::move(noise) : std::make_shared<const GamePerlin>()),
      m_Octaves(inOctaves) {}

float GameFractalNoiseCore::Remainder(Vec2 point, int octave) const {
    // Octaves of 8.36 add a ninth sample at 0.36 of its strength.
    return (m_Octaves - static_cast<float>(m_IntOctaves)) * Sample(point) * m_Exponent.at(octave);
}

float GameFractalNoiseCore::HybridMultifractal(float x, float y, float offset) const {
    Vec2 point{x, y};
    float result = 0, weight = 1;
    int i = 0;
    for (; i < std::max(m_IntOctaves, 1); ++i, point *= m_Lacunarity) {
        // Each octave is scaled by the previous term, capped at 1, so where the noise is weak the
        // finer octaves are weak too.
        weight = std::min(weight, 1.f) * (Sample(point) + offset) * m_Exponent.at(i);
        result += weight;
    }
    // The loop runs at least once, so with no whole octave i is 1 while the table has one entry;
    // the minimum picks index 0.
    return result + Remainder(point, std::min(i, m_IntOctaves));
}

float GameFractalNoiseCore::RidgedMultifractal(float x, float y, float offset, float gain) const {
    Vec2 point{x, y};
    // Peaks where the noise crosses zero: with an offset of 1, noise of 0 gives 1 and noise of 0.5
    // or -0.5 gives 0.25.
    float signal = Square(offset - std::abs(Sample(point))), result = signal;
    for (int i = 1; i < m_IntOctaves; ++i) {
        point *= m_Lacunarity;
        signal = Square(offset - std::abs(Sample(point))) * Saturate(signal * gain);
        result += signal * m_Exponent.at(i);
    }
    return result;
}

float GameFractalNoiseCore::BrownianMotion(float x, float y) const {
    Vec2 point{x, y};
    float value = 0;
    for (int i = 0; i < m_IntOctaves; ++i, point *= m_Lacunarity) value += Sample(point) * m_Exponent.at(i);
    return value + Remainder(point, m_IntOctaves);
}

namespace GameSmoothRandomCore {

const GameFractalNoiseCore& Get() {
    static RunStatic<std::optional<GameFractalNoiseCore>> s_Noise;
    if (!*s_Noise) s_Noise->emplace(1.27f, 2.04f, 8.36f);
    return **s_Noise;
}

Vec3 GetVector3(float speed) {
    const float s = Clock::Now() * 0.01f * speed;
    // Three separate rows of the noise keep the axes from moving together. At speed 10 the sample
    // point advances 0.1 a second.
    return {Get().HybridMultifractal(s, 15.73f, 0), Get().HybridMultifractal(s, 63.94f, 0),
            Get().HybridMultifractal(s, 0.2f, 0)};
}

float Get(float speed) { return Get().HybridMultifractal(Clock::Now() * 0.01f * speed * 0.01f, 15.7f, 0.65f); }

}  // namespace GameSmoothRandomCore

void GameSpringCore::Setup(float newMass, float newDistance, float springStrength, float newDamping) {
    mass = newMass;
    distance = newDistance;
    springConstant = springStrength;
    damping = newDamping;
    velocity = 0;
}

float GameSpringCore::Calculate(float timeStep) {
    // Also keeps the division by mass below from meeting zero.
    if (mass <= 0) return 0;
    springForce = -springConstant * distance - velocity * damping;
    acceleration = springForce / mass;
    velocity += acceleration * timeStep;
    // Uses the velocity just updated, which keeps an undamped spring from gaining swing at small
    // steps. With mass 1, strength 100, distance 1, no damping and a step of 0.01, velocity
    // becomes -1 and distance 0.99.
    return distance += velocity * timeStep;
}

}  // namespace Veltrane::inline Hero::EffectOfCam
