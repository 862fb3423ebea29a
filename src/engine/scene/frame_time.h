#pragma once

#include <cmath>

#include "engine/math/scalar.h"

/// For amounts that were tuned frame by frame: they keep the pace that they had at the tuned frame rate whatever the
/// frame rate is.
namespace Engine::Clock {

constexpr float kTunedFramesPerSecond = 60;

/// How many frames of the tuned rate `seconds` hold. An amount a frame times this gives the same amount a second at
/// any frame rate.
constexpr float TunedFrames(float seconds) { return seconds * kTunedFramesPerSecond; }

/// The share of the way that easing by `sharePerFrame` in each frame of the tuned rate covers in `seconds`.
inline float EaseShare(float sharePerFrame, float seconds) {
    return 1 - std::pow(1 - Saturate(sharePerFrame), TunedFrames(seconds));
}

}  // namespace Engine::Clock
