#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/math/color.h"
#include "engine/math/matrix.h"

/// Thin world lines and flat faces for developers, seen by the cameras that draw to the screen. Each lasts `seconds` of
/// game time, and at least through the frame that made it. While they are not shown, these calls do nothing.
namespace Engine::DebugDraw {

struct Segment {
    Vec3 from, to;
    Color color;
    float until = 0;
    std::int64_t frame = 0;
};

/// A flat face of one colour, seen from both sides, with its corners in order round it. A triangle repeats its last.
struct Fill {
    std::array<Vec3, 4> corners;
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

void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, float seconds = 0);
/// The faces of a box, given in the space that `toWorld` maps.
void SolidBox(Vec3 center, Vec3 size, Color color, const Mat4& toWorld = {}, float seconds = 0);

/// The lines and faces that are due in this frame.
std::span<const Segment> Segments();
std::span<const Fill> Fills();

}  // namespace Engine::DebugDraw
