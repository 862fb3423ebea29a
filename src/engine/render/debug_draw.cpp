#include "engine/render/debug_draw.h"

#include <vector>

#include "engine/base/run_static.h"
#include "engine/scene/clock.h"

namespace Engine::DebugDraw {
namespace {

struct Sketch {
    bool shown = false;
    std::int64_t sweptFrame = -1;
    std::vector<Segment> segments;
};
RunStatic<Sketch> sketch;

std::vector<Segment>& DueSegments() {
    const std::int64_t frame = Clock::FrameNumber();
    if (std::exchange(sketch->sweptFrame, frame) != frame) {
        std::erase_if(sketch->segments,
                      [&](const Segment& line) { return line.frame != frame && line.until <= Clock::Now(); });
    }
    return sketch->segments;
}

}  // namespace

void SetShown(bool shown) {
    sketch->shown = shown;
    if (!shown) sketch->segments.clear();
}

bool IsShown() { return sketch->shown; }

void Line(Vec3 from, Vec3 to, Color color, float seconds) {
    if (IsShown()) DueSegments().push_back({from, to, color, Clock::Now() + seconds, Clock::FrameNumber()});
}

void Box(Vec3 center, Vec3 size, Color color, const Mat4& toWorld, float seconds) {
    if (!IsShown()) return;
    for (int axis = 0; axis < 3; ++axis) {
        for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const auto corner = [&](float along) {
                Vec3 signs;
                signs[axis] = along;
                signs[(axis + 1) % 3] = side.x;
                signs[(axis + 2) % 3] = side.y;
                return toWorld.Point(center + signs * size / 2);
            };
            Line(corner(-1), corner(1), color, seconds);
        }
    }
}

void Sphere(Vec3 center, float radius, Color color, float seconds) {
    constexpr int kSides = 24;
    if (!IsShown()) return;
    for (const Vec3 axis : {kRight, kUp, kForward}) {
        const Quat step = Quat::Around(axis, 360.f / kSides);
        Vec3 spoke = Perpendicular(axis) * radius;
        for (int side = 0; side < kSides; ++side, spoke = step * spoke) {
            Line(center + spoke, center + step * spoke, color, seconds);
        }
    }
}

std::span<const Segment> Segments() { return DueSegments(); }

}  // namespace Engine::DebugDraw
