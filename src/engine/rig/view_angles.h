#pragma once

#include "engine/math/math.h"

namespace Engine {

/// Degrees by which `forward` looks up from the level.
inline float Pitch(Vec3 forward) { return Degrees(std::atan2(forward.y, forward.Flat().Length())); }

/// The view along the heading of `forward`, looking up by `degrees`.
inline Quat Pitched(Vec3 forward, float degrees) {
    const Vec3 level = forward.Flat().Normalized();
    return level.IsZero() ? Quat::Facing(forward)
                          : Quat::Facing(level * std::cos(Radians(degrees)) + kUp * std::sin(Radians(degrees)));
}

}  // namespace Engine
