/*
 * Builds a skyline of angular sectors around an eye from upright boxes, and tells which bounds lie
 * wholly behind it. Enabled components list themselves for the whole run; a horizon copies their
 * boxes into walls, each a bearing and a slope (rise over distance), sorted by furthest point. A
 * query first raises the walls that lie nearer than its box into the sector slopes, then compares
 * the box's own slope with those of the sectors it touches. Raised walls stay raised, so queries
 * must come by rising ground distance until a restart, which keeps the walls but flattens the
 * skyline.
 */
#include "engine/render/occlusion.h"

#include <algorithm>

#include "engine/base/run_static.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// An occluder this close to the eye may be cut by the near plane, and hides nothing.
constexpr float kLeastMetres = 1;
/// A side of an occluder is taken in pieces no longer than this.
constexpr float kLongestPieceMetres = 12;

// Pointers that own nothing: an entry lasts from OnEnable to OnDisable. A Horizon reads them in
// its constructor alone, so later changes to occluders do not reach it.
RunStatic<std::vector<const Occluders*>> liveOccluders;

// The 2D cross product: its sign tells which way round b lies from a, and it is 0 when they are
// parallel. Turn({1, 0}, {0, 1}) is 1.
float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The point of the box's footprint, a rectangle, nearest to `point`.
Vec2 NearestOnFootprint(const Occluders::Box& box, Vec2 point) {
    const Vec2 corner = box.corners[0], across = box.corners[1] - corner, along = box.corners[3] - corner;
    // How far along a side the point falls, held to 0..1. The two sides are perpendicular, so each
    // share can be found by itself.
    const auto share = [&](Vec2 side) {
        return Saturate(Dot(point - corner, side) / std::max(side.LengthSquared(), kNoLength));
    };
    return corner + across * share(across) + along * share(along);
}

}  // namespace

void Occluders::Add(const Pose& center, Vec3 size) {
    // Local y is 0, so a corner stays level with the centre. The top is the centre plus half the
    // height, which holds only while the pose is turned about the vertical alone.
    const auto corner = [&](float x, float z) { return (center * (size * Vec3{x, 0, z})).XZ(); };
    boxes.push_back({{corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)},
                     center.position.y + size.y / 2});
}

void Occluders::OnEnable() { liveOccluders->push_back(this); }

void Occluders::OnDisable() { std::erase(*liveOccluders, this); }

Horizon::Horizon(Vec3 eye, LayerMask layers, float reach) : eye(eye) {
    Restart();
    for (const Occluders* occluders : *liveOccluders) {
        if (!InMask(layers, occluders->Object().Layer())) continue;
        for (const Occluders::Box& box : occluders->boxes) {
            if (Distance(NearestOnFootprint(box, eye.XZ()), eye.XZ()) > reach) continue;
            const Bearing whole = BearingOf(box.corners);
            if (whole.nearest < kLeastMetres) continue;
            // The whole box also covers the sectors across the corners where two of its sides meet.
            AddWall(whole, box.top);
            AddFacingSides(box);
        }
    }
    // Hides stops at the first wall that is too far, so the order must be by the same distance
    // that it tests.
    std::ranges::sort(walls, {}, [](const Wall& wall) { return wall.bearing.furthest; });
}

void Horizon::Restart() {
    // Below any finite slope, so a sector that no wall has reached hides nothing.
    slopes.fill(-kInfinity);
    raised = 0;
}

void Horizon::AddFacingSides(const Occluders::Box& box) {
    const Vec2 middle = (box.corners[0] + box.corners[2]) / 2, eyeAt = eye.XZ();
    for (std::size_t i = 0; i < box.corners.size(); ++i) {
        const Vec2 from = box.corners[i], side = box.corners[(i + 1) % box.corners.size()] - from;
        // The eye and the middle on opposite sides of its line.
        if (Turn(side, eyeAt - from) * Turn(side, middle - from) >= 0) continue;
        // Pieces overlap by half, so that a sector across the joint of two lies within a third.
        const int halves = 2 * std::max(1, CeilInt(side.Length() / kLongestPieceMetres));
        // A side of 30 m gives 3 lengths and so 6 halves of 5 m: five pieces of 10 m, starting at
        // 0, 5, 10, 15 and 20 m.
        for (int half = 0; half + 2 <= halves; half += halves > 2 ? 1 : 2) {
            const std::array ends{from + side * (static_cast<float>(half) / static_cast<float>(halves)),
                                  from + side * (static_cast<float>(half + 2) / static_cast<float>(halves))};
            if (const Bearing bearing = BearingOf(ends); bearing.nearest >= kLeastMetres) AddWall(bearing, box.top);
        }
    }
}

void Horizon::AddWall(const Bearing& bearing, float top) {
    const float rise = top - eye.y;
    // The lowest slope that the top has anywhere along the wall, so it never hides too much. A top
    // 9 m above the eye at 20 to 30 m gives 9 / 30 = 0.3; one 6 m below gives -6 / 20 = -0.3.
    walls.push_back({bearing, rise / (rise > 0 ? bearing.furthest : bearing.nearest)});
}

// Angles are taken from the first corner, not from a fixed axis, so a shape that straddles the
// seam of atan2 still gets one unbroken range. The first corner's own angle is added at the end,
// which is why the result can leave 0..kSectors.
Horizon::Bearing Horizon::BearingOf(std::span<const Vec2> corners) const {
    constexpr float kSectorsPerRadian = kSectors / (2 * kPi);
    const Vec2 first = corners[0] - eye.XZ();
    Bearing bearing{.nearest = kInfinity};
    float leastTurn = kInfinity, mostTurn = -kInfinity;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i] - eye.XZ(), edge = corners[(i + 1) % corners.size()] - corners[i];
        const float angle = std::atan2(Turn(first, corner), Dot(first, corner));
        bearing.from = std::min(bearing.from, angle);
        bearing.to = std::max(bearing.to, angle);
        // The point of this edge nearest to the eye, as a share of its length; the eye is the
        // origin here.
        const float along = Saturate(-Dot(corner, edge) / std::max(edge.LengthSquared(), kNoLength));
        bearing.nearest = std::min(bearing.nearest, (corner + edge * along).Length());
        bearing.furthest = std::max(bearing.furthest, corner.Length());
        // With two corners the edge runs out and back, giving opposite signs, so a piece of wall
        // never counts as surrounding the eye.
        leastTurn = std::min(leastTurn, Turn(corner, edge));
        mostTurn = std::max(mostTurn, Turn(corner, edge));
    }
    if (leastTurn > 0 || mostTurn < 0) bearing.nearest = 0;  // Every edge goes the same way round: the eye is inside.
    const float base = std::atan2(first.y, first.x);
    bearing.from = (base + bearing.from) * kSectorsPerRadian;
    bearing.to = (base + bearing.to) * kSectorsPerRadian;
    return bearing;
}

float Horizon::GroundDistance(const Bounds& box) const { return (box.Nearest(eye) - eye).Flat().Length(); }

bool Horizon::Hides(const Bounds& box) {
    const float distance = GroundDistance(box);
    // Written as a negation so that a distance that is not a number also counts as visible.
    if (!(distance >= kLeastMetres) || !box.Size().IsFinite()) return false;
    for (; raised < walls.size() && walls[raised].bearing.furthest <= distance; ++raised) {
        const auto& [bearing, slope] = walls[raised];
        // Rounded inwards, to sectors that the wall fills: 10.3 to 14.8 raises 11, 12 and 13. The
        // box below is rounded outwards and would test 10 to 14.
        for (int sector = CeilInt(bearing.from); sector < FloorInt(bearing.to); ++sector) {
            SlopeAt(sector) = std::max(SlopeAt(sector), slope);
        }
    }
    const std::array corners{box.min.XZ(), Vec2{box.min.x, box.max.z}, box.max.XZ(), Vec2{box.max.x, box.min.z}};
    const Bearing bearing = BearingOf(corners);
    // The highest slope that the box can show, the opposite choice to AddWall: a top above the eye
    // is steepest at the nearest distance, one below it at the furthest.
    const float rise = box.max.y - eye.y, slope = rise / (rise > 0 ? distance : bearing.furthest);
    for (int sector = FloorInt(bearing.from); sector <= FloorInt(bearing.to); ++sector) {
        // One sector where the skyline is no higher than the box is enough to show it; a tie
        // counts as showing.
        if (SlopeAt(sector) <= slope) return false;
    }
    return true;
}

}  // namespace Engine
