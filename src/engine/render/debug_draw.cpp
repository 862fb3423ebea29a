/*
 * Collects lines and faces for the renderer to fetch through `Segments` and `Fills`. The shapes
 * are broken down into calls of `Line` or `AddFill`, which stamp each piece with its end time and
 * frame. Both adding and fetching go through `Due`, which first sweeps out expired pieces, so no
 * separate update call is needed.
 */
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
    std::vector<Fill> fills;
};
RunStatic<Sketch> sketch;

/// Drops what has had its time, once a frame.
Sketch& Due() {
    const std::int64_t frame = Clock::FrameNumber();
    // Storing the new frame number while comparing the old one makes later calls in the same frame
    // skip the sweep.
    if (std::exchange(sketch->sweptFrame, frame) != frame) {
        // Both conditions must hold. A line of 0 seconds made in frame 10 has already reached its
        // end time, but its frame number keeps it until the first sweep after frame 10.
        const auto over = [&](const auto& drawn) { return drawn.frame != frame && drawn.until <= Clock::Now(); };
        std::erase_if(sketch->segments, over);
        std::erase_if(sketch->fills, over);
    }
    return *sketch;
}

void AddFill(const std::array<Vec3, 4>& corners, Color color, float seconds) {
    if (IsShown()) Due().fills.push_back({corners, color, Clock::Now() + seconds, Clock::FrameNumber()});
}

}  // namespace

void SetShown(bool shown) {
    sketch->shown = shown;
    if (shown) return;
    // Otherwise old pieces could reappear when drawing is shown again.
    sketch->segments.clear();
    sketch->fills.clear();
}

bool IsShown() { return sketch->shown; }

void Line(Vec3 from, Vec3 to, Color color, float seconds) {
    if (IsShown()) Due().segments.push_back({from, to, color, Clock::Now() + seconds, Clock::FrameNumber()});
}

void Box(Vec3 center, Vec3 size, Color color, const Mat4& toWorld, float seconds) {
    if (!IsShown()) return;
    for (int axis = 0; axis < 3; ++axis) {
        // Four edges run along each axis, one for each pair of signs on the other two, which makes
        // 12 in all.
        for (const Vec2 side : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
            const auto corner = [&](float along) {
                Vec3 signs;
                signs[axis] = along;
                signs[(axis + 1) % 3] = side.x;
                signs[(axis + 2) % 3] = side.y;
                // Signs of -1 and 1 times half the size reach from the middle to a corner.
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
        // 24 sides turn the spoke by 15 degrees each, so every line starts where the one before it
        // ended and the last closes the circle.
        const Quat step = Quat::Around(axis, 360.f / kSides);
        Vec3 spoke = Perpendicular(axis) * radius;
        for (int side = 0; side < kSides; ++side, spoke = step * spoke) {
            Line(center + spoke, center + step * spoke, color, seconds);
        }
    }
}

// The repeated corner fits a triangle into the four that a `Fill` holds.
void Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, float seconds) { AddFill({a, b, c, c}, color, seconds); }

void SolidBox(Vec3 center, Vec3 size, Color color, const Mat4& toWorld, float seconds) {
    if (!IsShown()) return;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.f, 1.f}) {
            std::array<Vec3, 4> corners;
            // In order round the face, unlike the signs in `Box`, since the outline would cross
            // itself if the last two were swapped.
            const Vec2 round[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            for (int i = 0; i < 4; ++i) {
                Vec3 signs;
                signs[axis] = side;
                signs[(axis + 1) % 3] = round[i].x;
                signs[(axis + 2) % 3] = round[i].y;
                corners[i] = toWorld.Point(center + signs * size / 2);
            }
            AddFill(corners, color, seconds);
        }
    }
}

// The span looks straight into the stored list, so use it before anything is added, hidden or
// swept.
std::span<const Segment> Segments() { return Due().segments; }
std::span<const Fill> Fills() { return Due().fills; }

}  // namespace Engine::DebugDraw
