#pragma once

#include "engine/math/math.h"

namespace Engine {

/// How often a figure's bones are posed: every step near a camera, less often farther off and out of view. Its states,
/// events and root motion advance every step whatever this says, so play is the same; only the picture of a far
/// figure moves at a lower rate. The rates are in game seconds, so a figure looks the same at any frame rate.
namespace PoseRate {

/// The most game time to leave between two poses of a figure standing at `position`: 0 poses it every step. With no
/// perspective camera live, every figure is posed every step.
float IntervalAt(Vec3 position);

/// How much of its first interval a figure skips, as a share: different for figures posed first one after another, so
/// that a crowd that came at once is not posed all in one step.
float Stagger();

}  // namespace PoseRate

}  // namespace Engine
