/*
 * Evaluates a keyed curve: the time is first folded into the range of the keys if the ends loop or
 * mirror, then a binary search finds the keys around it, and a cubic joins them.
 */
#include "engine/math/curve.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace Engine {
namespace {

float Hermite(const Curve::Key& a, const Curve::Key& b, float time) {
    const float span = b.time - a.time, t = (time - a.time) / span, rest = 1 - t;
    // The slope term is 0 at t = 0 and t = 1, so slopes bend the piece but leave its ends on the
    // keys.
    return Mix(a.value, b.value, Smooth(t)) + span * t * rest * (a.slopeOut * rest - b.slopeIn * t);
}

}  // namespace

Curve Curve::Straight(std::initializer_list<Key> points, Ends ends) {
    Curve curve{points, ends};
    for (size_t i = 1; i < curve.keys.size(); ++i) {
        Key &a = curve.keys[i - 1], &b = curve.keys[i];
        // Two keys at one time form a step; slope 0 avoids dividing by zero.
        a.slopeOut = b.slopeIn = b.time > a.time ? (b.value - a.value) / (b.time - a.time) : 0;
    }
    return curve;
}

float Curve::At(float time) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time, length = EndTime() - start;
    if (length > 0 && ends == Ends::Loop) time = start + Wrap(time - start, length);
    if (length > 0 && ends == Ends::Mirror) time = start + Zigzag(time - start, length);

    // The first key strictly later than `time`, so the span given to `Hermite` is above zero even
    // where keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Hermite(next[-1], *next, time);
}

}  // namespace Engine
