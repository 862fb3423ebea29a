/*
 * Draws repeatable random numbers: `Bits` steps the state and scrambles it, and the other draws
 * are shaped from its output. The run seed feeds both the shared dice and the streams of `Own`,
 * which are hashed from it without drawing from the shared dice.
 */
#include "engine/math/random.h"

#include <glm/gtc/noise.hpp>

#include "engine/base/log.h"
#include "engine/base/run_static.h"

namespace Engine {

namespace {

constexpr uint64_t kGoldenStep = 0x9e3779b97f4a7c15;

uint64_t Mix(uint64_t value) {  // The finaliser of SplitMix64: nearby values land far apart.
    value = (value ^ value >> 30) * 0xbf58476d1ce4e5b9;
    value = (value ^ value >> 27) * 0x94d049bb133111eb;
    return value ^ value >> 31;
}

RunStatic<uint64_t> runSeed{0};

}  // namespace

uint32_t Dice::Bits() { return static_cast<uint32_t>(Mix(state += kGoldenStep) >> 32); }  // SplitMix64

// A float holds 24 bits exactly, so the largest result is just below 1 and never rounds up to it.
float Dice::Unit() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int Dice::Int(int low, int end) {
    if (end <= low) return low;
    // Widened first, as the span of two ints can overflow an int. For 1 to 7 the count is 6, and
    // bits of 0x80000000 give 1 + 3 = 4.
    const auto count = static_cast<uint64_t>(int64_t{end} - low);
    return static_cast<int>(low + static_cast<int64_t>(Bits() * count >> 32));
}

size_t Dice::Index(size_t count) {
    if (count == 0) Fail("Cannot pick from an empty list");
    return static_cast<size_t>(Int(0, static_cast<int>(count)));
}

Vec2 Dice::InDisc() {
    const float angle = Float(0, 2 * kPi);
    // The square root spreads points evenly by area: a quarter of them fall within half the
    // radius.
    return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Unit());
}

Vec3 Dice::InBall() {
    // Drawn in a statement of its own, because the order of two draws within one expression is not
    // fixed and would change the results for a seed.
    const Vec3 direction = Direction();
    return direction * std::cbrt(Unit());
}

Vec3 Dice::Direction() {
    // Equal bands of height on a sphere have equal areas, so an even height gives even directions.
    const float height = Float(-1, 1), angle = Float(0, 2 * kPi), radius = std::sqrt(1 - Square(height));
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quat Dice::Rotation() {
    const Quat facing = Quat::Facing(Direction());
    return facing * Quat::Around(kForward, Float(0, 360));
}

Dice& Random::Shared() {
    static RunStatic<Dice> dice;
    return *dice;
}

void Random::Seed(uint64_t seed) {
    *runSeed = seed;
    Shared() = Dice(seed);
}

// `Mix(0)` is 0, so the step is added to scramble identity 0 too.
Dice Random::Own(uint64_t identity) { return Dice(Mix(*runSeed) ^ Mix(identity + kGoldenStep)); }

uint64_t Random::PlaceIdentity(Vec3 place, uint32_t kind) {
    constexpr float kPerMetre = 100;
    uint64_t identity = kind;
    // Each coordinate is hashed over the last, so swapping x and z gives another identity; 1.234
    // counts as 123.
    for (const float coordinate : {place.x, place.y, place.z})
        identity = Mix(identity ^ static_cast<uint64_t>(static_cast<int64_t>(std::lround(coordinate * kPerMetre))));
    return identity;
}

float Noise(float x, float y) { return Saturate(0.5f + 0.5f * glm::perlin(glm::vec2(x, y))); }

}  // namespace Engine
