#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

/// One float over time: cubic pieces through keys, each with its slope on either side.
struct Curve {
    struct Key {
        float time = 0, value = 0, slopeIn = 0, slopeOut = 0;
    };
    /// What lies before the first key and after the last.
    enum class Ends { Hold, Loop, Mirror };

    std::vector<Key> keys;  ///< In order of time. With none, the curve is 0.
    Ends ends = Ends::Hold;

    /// Straight lines through the keys, whose slopes are ignored.
    static Curve Straight(std::initializer_list<Key> points, Ends ends = Ends::Hold);

    float At(float time) const;
    float EndTime() const { return keys.empty() ? 0 : keys.back().time; }
};

}  // namespace Engine
