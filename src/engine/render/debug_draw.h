#pragma once

#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/matrix.h"

/// Thin world lines for developers, seen by the cameras that draw to the screen. A line lasts `seconds` of game time,
/// and at least through the frame that made it. While lines are not shown, these calls do nothing.
namespace Engine::DebugDraw {

struct Segment {
    Vec3 from, to;
    Color color;
    float until = 0;
    std::int64_t frame = 0;
};

/// Off at the start of a run.
void SetShown(bool shown);
bool IsShown();

void Line(Vec3 from, Vec3 to, Color color = {1, 1, 1, 1}, float seconds = 0);
/// The edges of a box, given in the space that `toWorld` maps.
void Box(Vec3 center, Vec3 size, Color color, const Mat4& toWorld = {}, float seconds = 0);
/// Three great circles.
void Sphere(Vec3 center, float radius, Color color, float seconds = 0);

/// The lines that are due in this frame.
std::span<const Segment> Segments();

}  // namespace Engine::DebugDraw
