#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"

namespace Engine {

/// Triangles to collide with, searchable by place. It never changes once made, so colliders share it freely.
/// The front of a triangle a, b, c faces along Cross(b - a, c - a); rays pass through backs.
class CollisionMesh {
public:
    /// Three indices for each triangle. No triangles, or an index out of range, fails.
    CollisionMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices);
    ~CollisionMesh();

    const std::vector<Vec3>& Vertices() const { return vertices; }
    const std::vector<uint32_t>& Indices() const { return indices; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Visits at least every triangle that reaches into `region`.
    void VisitTriangles(const Bounds& region, const std::function<void(Vec3, Vec3, Vec3)>& visit) const;

    struct Crossing {
        float fraction;
        Vec3 normal;
    };
    /// The first front face on the way from one point to the other.
    std::optional<Crossing> FirstCrossing(Vec3 from, Vec3 to) const;

private:
    struct Index;

    std::vector<Vec3> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds = Bounds::Empty();
    std::unique_ptr<Index> index;
};

using CollisionMeshPtr = std::shared_ptr<const CollisionMesh>;

}  // namespace Engine
