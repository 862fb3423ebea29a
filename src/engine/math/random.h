#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/math/quat.h"

namespace Engine {

/// A small generator that gives the same numbers for the same seed everywhere. Content and effects roll their own, so
/// that they neither depend on play nor disturb it.
class Dice {
public:
    explicit Dice(uint64_t seed = 0) : state(seed) {}

    uint32_t Bits();
    /// 0 up to, but not including, 1.
    float Unit();
    float Float(float low, float high) { return Mix(low, high, Unit()); }
    /// `low` up to, but not including, `end`; `low` if there is nothing between.
    int Int(int low, int end);
    bool Chance(float probability) { return Unit() < probability; }
    /// A stream of its own, drawn from this one.
    Dice Split() { return Dice(uint64_t{Bits()} << 32 | Bits()); }

    Vec2 InDisc();
    Vec3 InBall();
    Vec3 Direction();
    Quat Rotation();

    /// Any one element. An empty list fails.
    template <class List>
    auto& Pick(List&& list) {
        return std::data(list)[Index(std::size(list))];
    }

private:
    size_t Index(size_t count);

    uint64_t state;
};

/// The game's own dice, seeded by the run. Main thread only.
namespace Random {

Dice& Shared();
/// Starts the run's dice afresh from `seed`, and the streams of `Own` with them.
void Seed(uint64_t seed);
/// A stream of the run's dice for one thing with a stable identity, such as a place: what it draws is the same for
/// the same run seed, whatever else the game has drawn.
Dice Own(uint64_t identity);
/// The identity of a place, to the nearest centimetre, for one kind of thing.
uint64_t PlaceIdentity(Vec3 place, uint32_t kind = 0);

inline float Unit() { return Shared().Unit(); }
inline float Float(float low, float high) { return Shared().Float(low, high); }
inline int Int(int low, int end) { return Shared().Int(low, end); }
inline bool Chance(float probability) { return Shared().Chance(probability); }
inline Vec2 InDisc() { return Shared().InDisc(); }
inline Vec3 InBall() { return Shared().InBall(); }
inline Vec3 Direction() { return Shared().Direction(); }
inline Quat Rotation() { return Shared().Rotation(); }
template <class List>
auto& Pick(List&& list) {
    return Shared().Pick(list);
}

}  // namespace Random

/// While it lives, the game's dice are `own`: whatever is drawn meanwhile, however deep down, comes from that stream
/// and advances it, and the shared dice are left as they were. Scopes nest.
class [[nodiscard]] DiceScope {
public:
    explicit DiceScope(Dice& own) : own(own), saved(std::exchange(Random::Shared(), own)) {}
    ~DiceScope() { own = std::exchange(Random::Shared(), saved); }
    DiceScope(const DiceScope&) = delete;
    DiceScope& operator=(const DiceScope&) = delete;

private:
    Dice& own;
    Dice saved;
};

/// Smooth noise in 0..1 with features about one unit wide.
float Noise(float x, float y = 0);

}  // namespace Engine
