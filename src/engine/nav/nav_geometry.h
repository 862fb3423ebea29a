#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

/// What a surface is to somebody walking on it. Paths avoid water where they can and never cross `Blocked`.
enum class NavArea : uint8_t { Blocked, Walkable, Water, Road };

/// Who a path is for. Drivers go a long way round to stay on `NavArea::Road`.
enum class NavTraveller { Walker, Driver };

/// The world-space shapes from which a navigation mesh is baked: everything that can be stood on or is in the way.
/// Only surfaces that are flat and roomy enough get their area; the rest just block.
class NavGeometry {
public:
    struct Triangle {
        Vec3 corners[3];
        NavArea area;
    };
    struct Box {
        Pose pose;
        Vec3 size;
        NavArea area;

        Bounds WorldBounds() const;
    };

    /// Solid: nobody walks inside it. `top` is the area of its upper side. Boxes bake much faster than triangles.
    void AddBox(Vec3 center, Vec3 size, Quat rotation = {}, NavArea top = NavArea::Walkable) {
        boxes.push_back({{center, rotation}, size, top});
    }
    /// Three indices to a triangle, in either winding.
    void AddTriangles(std::span<const Vec3> vertices, std::span<const uint32_t> indices,
                      NavArea area = NavArea::Walkable);

    /// Gives another area to the floors within a region; it is no shape itself.
    void Paint(const Bounds& region, NavArea area) { paint.push_back({{region.Center(), {}}, region.Size(), area}); }

    std::vector<Box> boxes, paint;
    std::vector<Triangle> triangles;

    float cellSize =
        1 / 3.f;  ///< Metres. Paths keep two cells away from walls; the cost grows with its inverse square.
    float agentHeight = 1.8f;
    float stepHeight = 0.5f;
    float maxSlopeDegrees = 45;
};

}  // namespace Engine
