#include "engine/render/occlusion.h"

#include <algorithm>

#include "engine/base/run_static.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// An occluder this close to the eye may be cut by the near plane, and hides nothing.
constexpr float kLeastMetres = 1;

RunStatic<std::vector<const Occluders*>> liveOccluders;

float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

}  // namespace

void Occluders::Add(const Pose& center, Vec3 size) {
    const auto corner = [&](float x, float z) { return (center * (size * Vec3{x, 0, z})).XZ(); };
    boxes.push_back({{corner(-0.5f, -0.5f), corner(-0.5f, 0.5f), corner(0.5f, 0.5f), corner(0.5f, -0.5f)},
                     center.position.y + size.y / 2});
}

void Occluders::OnEnable() { liveOccluders->push_back(this); }

void Occluders::OnDisable() { std::erase(*liveOccluders, this); }

Horizon::Horizon(Vec3 eye, LayerMask layers) : eye(eye) {
    slopes.fill(-kInfinity);
    for (const Occluders* occluders : *liveOccluders) {
        if (!InMask(layers, occluders->Object().Layer())) continue;
        for (const Occluders::Box& box : occluders->boxes) {
            const Bearing bearing = BearingOf(box.corners);
            const float rise = box.top - eye.y;
            if (bearing.nearest >= kLeastMetres)
                waiting.push_back({bearing, rise / (rise > 0 ? bearing.furthest : bearing.nearest)});
        }
    }
    std::ranges::sort(waiting, std::greater{}, [](const Wall& wall) { return wall.bearing.furthest; });
}

Horizon::Bearing Horizon::BearingOf(const std::array<Vec2, 4>& corners) const {
    constexpr float kSectorsPerRadian = kSectors / (2 * kPi);
    const Vec2 first = corners[0] - eye.XZ();
    Bearing bearing{.nearest = kInfinity};
    float leastTurn = kInfinity, mostTurn = -kInfinity;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 corner = corners[i] - eye.XZ(), edge = corners[(i + 1) % corners.size()] - corners[i];
        const float angle = std::atan2(Turn(first, corner), Dot(first, corner));
        bearing.from = std::min(bearing.from, angle);
        bearing.to = std::max(bearing.to, angle);
        const float along = Saturate(-Dot(corner, edge) / std::max(edge.LengthSquared(), kNoLength));
        bearing.nearest = std::min(bearing.nearest, (corner + edge * along).Length());
        bearing.furthest = std::max(bearing.furthest, corner.Length());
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
    if (!(distance >= kLeastMetres) || !box.Size().IsFinite()) return false;
    for (; !waiting.empty() && waiting.back().bearing.furthest <= distance; waiting.pop_back()) {
        const auto& [bearing, slope] = waiting.back();
        for (int sector = CeilInt(bearing.from); sector < FloorInt(bearing.to); ++sector) {
            SlopeAt(sector) = std::max(SlopeAt(sector), slope);
        }
    }
    const Bearing bearing =
        BearingOf({box.min.XZ(), Vec2{box.min.x, box.max.z}, box.max.XZ(), Vec2{box.max.x, box.min.z}});
    const float rise = box.max.y - eye.y, slope = rise / (rise > 0 ? distance : bearing.furthest);
    for (int sector = FloorInt(bearing.from); sector <= FloorInt(bearing.to); ++sector) {
        if (SlopeAt(sector) <= slope) return false;
    }
    return true;
}

}  // namespace Engine
