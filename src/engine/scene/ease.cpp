/*
 * Computes easing curves from one formula a family. `EaseIn` holds the accelerating form, and
 * `Eased` gets the Out and InOut forms by mirroring it, so a new family needs a single formula.
 * The order of `Family` has to match that of the `Ease` values.
 */
#include "engine/scene/tween.h"

namespace Engine {
namespace {

enum class Family { Sine, Quad, Cubic, Quart, Expo, Circ, Back, Elastic, Bounce };

float BounceOut(float t) {
    constexpr float kSteepness = 7.5625f, kWidth = 2.75f;
    if (t < 1 / kWidth) return kSteepness * t * t;
    if (t < 2 / kWidth) return kSteepness * Square(t - 1.5f / kWidth) + 0.75f;
    if (t < 2.5f / kWidth) return kSteepness * Square(t - 2.25f / kWidth) + 0.9375f;
    return kSteepness * Square(t - 2.625f / kWidth) + 0.984375f;
}

float EaseIn(Family family, float t) {
    constexpr float kOvershoot = 1.70158f;
    switch (family) {
        case Family::Sine: return 1 - std::cos(t * kPi / 2);
        case Family::Quad: return t * t;
        case Family::Cubic: return t * t * t;
        case Family::Quart: return Square(t * t);
        case Family::Expo: return std::exp2(10 * t - 10);
        case Family::Circ: return 1 - std::sqrt(1 - t * t);
        // Dips below 0 before it rises: at 0.5 it gives about -0.088.
        case Family::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Family::Elastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3);
        case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

}  // namespace

float Eased(Ease ease, float t) {
    // Pins the ends, which not every formula meets: Expo at 0 would give 2^-10.
    if (t <= 0 || t >= 1 || ease == Ease::Linear) return Saturate(t);
    // After Linear, each family comes as In, Out and InOut.
    const int index = static_cast<int>(ease) - 1;
    // An `ease` of value 5 has index 4: family 1, Quad, and remainder 1, Out.
    const auto family = static_cast<Family>(index / 3);
    switch (index % 3) {
        case 0: return EaseIn(family, t);
        case 1: return 1 - EaseIn(family, 1 - t);
        default: return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
    }
}

}  // namespace Engine
