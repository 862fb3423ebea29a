#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/math/matrix.h"
#include "engine/render/fwd.h"
#include "engine/render/rgba8.h"

namespace Engine {

/// How a surface answers light, 0..255 each. Kept per vertex, so that a car's paint, glass and lamps are one draw.
struct Finish {
    std::uint8_t gloss = 0;  ///< Mirrors the sky and glints in the sun: about 90 for car paint, 220 for glass.
    std::uint8_t glow = 0;   ///< Shows its own colour whatever the light: lamps, signs, visors.
    std::uint8_t paint = 0;  ///< How far the colour is multiplied by the view's `kPaintProperty`.
    std::uint8_t sway = 0;   ///< Stirs in the wind, 255 by about 15 cm: foliage and flags.
};

/// A direction in 32 bits, as the device reads it: each of x, y and z in 10 signed bits, -1..1 as -511..511. A unit
/// vector comes back within a thousandth of itself on each axis.
class PackedNormal {
public:
    constexpr PackedNormal() = default;
    /// Components outside -1..1 are clamped.
    constexpr PackedNormal(Vec3 normal) : bits(Field(normal.x) | Field(normal.y) << 10 | Field(normal.z) << 20) {}

    constexpr operator Vec3() const { return {Component(0), Component(10), Component(20)}; }

private:
    static constexpr int kLargest = 511;
    static constexpr std::uint32_t kFieldMask = 0x3ff;

    static constexpr std::uint32_t Field(float component) {
        const float scaled = std::clamp(component, -1.f, 1.f) * kLargest;
        const int rounded = static_cast<int>(scaled + (scaled < 0 ? -0.5f : 0.5f));
        return static_cast<std::uint32_t>(rounded) & kFieldMask;
    }
    constexpr float Component(int shift) const {
        const auto field = static_cast<int>(bits >> shift & kFieldMask);
        return static_cast<float>(field > kLargest ? field - static_cast<int>(kFieldMask) - 1 : field) / kLargest;
    }

    std::uint32_t bits = 0;
};

/// 32 bytes, for the city holds about a million of them.
struct Vertex {
    Vec3 position;
    PackedNormal normal;
    Vec2 uv;  ///< (0, 0) is the texture's bottom-left corner.
    Rgba8 color;
    Finish finish;
};
static_assert(sizeof(Vertex) == 32);

/// The bones that move one vertex: indices into `Mesh::inverseBindPoses`, and weights that add up to 1.
struct SkinWeights {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

/// A run of indices.
struct MeshPart {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// The two triangles of a quad, by its corners.
inline constexpr std::array<std::uint32_t, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

/// Indexed triangles. The front of triangle (a, b, c) faces `Cross(b - a, c - a)`: clockwise as the camera sees it.
class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Part i is drawn with the view's material i. Empty means one part of everything.
    std::vector<MeshPart> parts;

    std::vector<SkinWeights> skin;       ///< Empty, or one for each vertex.
    std::vector<Mat4> inverseBindPoses;  ///< Mesh space to the space of each bone at rest.

    /// Call after editing a mesh that has already been drawn or measured. An edited mesh keeps its vertices for good.
    void MarkChanged();
    std::uint32_t Revision() const { return revision; }

    /// The box around the vertices. Computed at the first call after a change.
    const Bounds& LocalBounds() const;

    /// Fails unless its indices and parts lie within it, and a skin has a weight for each vertex from bones that it
    /// has. A device reads whatever memory lies beyond.
    void Check() const;

    int PartCount() const { return parts.empty() ? 1 : static_cast<int>(parts.size()); }
    MeshPart Part(int index) const;

    /// Adds the quad a-b-c-d, given clockwise from its front, with uv (0, 0) at a, (0, 1) at b and (1, 1) at c.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rgba8 color = {});

    /// Adds all of `other`, moved by `transform` (which may mirror), as unskinned triangles of the last part.
    void Append(const Mesh& other, const Mat4& transform);

    /// Gives each vertex the area-weighted mean normal of the triangles that use it.
    void ComputeNormals();

    /// The triangles of a part that stir in the wind, as a mesh of their own, which the shadow maps draw every frame;
    /// null when none do. Made when first asked for, and again after a change; a copy of the mesh makes its own.
    const MeshPtr& Swaying(int part);

    /// A copy with fewer triangles (`Coarsened`), for a skinned mesh seen from afar; the mesh itself where that would
    /// save little. Made when first asked for, and again after a change.
    MeshPtr Coarse();

    /// Lets the graphics device drop the vertices and indices once it holds its own copy; `remake` makes the same mesh
    /// again when another device asks for them. For large meshes that are made once, never change and are read by
    /// nothing but a device, such as the city's scenery: the bounds and the parts stay, and the swaying meshes, whose
    /// own vertices go and come back with the mesh's.
    void RemakeWhenAsked(std::function<MeshPtr()> remake);
    /// Called by the graphics device once it holds the mesh: the vertices and indices go if they can be made again.
    void Uploaded() { LetGo(); }
    /// Lets the vertices and indices go now if they can be made again, as for a mesh that may never be drawn.
    void LetGo();
    /// Makes the vertices and indices again if they were let go; a device calls it before it reads them. Fails if
    /// the mesh made again does not match.
    void Restore();
    bool HoldsVertices() const { return !vertices.empty(); }

private:
    /// Lets the swaying meshes go and come back with this one's vertices.
    void MakeSwayingAgainWithThis();
    /// Fails unless `again` has as many vertices and indices as were let go.
    void TakeVerticesOf(const MeshPtr& again);

    std::function<MeshPtr()> remake;
    std::size_t heldVertices = 0, heldIndices = 0;  ///< What was let go.
    bool isSwayingPart = false;                     ///< All of its triangles sway.
    std::weak_ptr<Mesh> swayingOf;  ///< The mesh whose swaying triangles these are, if it can be made again.
    /// Made from the vertices, so a copy, which may be edited, starts without.
    struct SwayingParts {
        std::vector<MeshPtr> parts;
        std::optional<std::uint32_t> revision;
        SwayingParts() = default;
        SwayingParts(const SwayingParts&) {}
        SwayingParts& operator=(const SwayingParts&) { return *this = SwayingParts(); }
        SwayingParts(SwayingParts&&) = default;
        SwayingParts& operator=(SwayingParts&&) = default;
    } swaying;
    /// Made from the vertices, so a copy, which may be edited, starts without.
    struct CoarseCopy {
        MeshPtr mesh;
        std::optional<std::uint32_t> revision;
        CoarseCopy() = default;
        CoarseCopy(const CoarseCopy&) {}
        CoarseCopy& operator=(const CoarseCopy&) { return *this = CoarseCopy(); }
        CoarseCopy(CoarseCopy&&) = default;
        CoarseCopy& operator=(CoarseCopy&&) = default;
    } coarse;
    std::uint32_t revision = 0;
    mutable Bounds bounds;
    mutable bool boundsKnown = false;
};

/// The triangles of a mesh part that stir in the wind, as a mesh of their own; null when none do.
MeshPtr SwayingTriangles(const Mesh& mesh, int part);

/// Whether the transform turns triangles inside out, as a negative scale does.
bool Mirrors(const Mat4& transform);

/// Shared white shapes centred on the origin. Copy one before changing it.
namespace Primitives {
const MeshPtr& Cube();    ///< Sides of 1.
const MeshPtr& Sphere();  ///< Diameter 1.
const MeshPtr& Quad();    ///< 1 x 1 in x and y, facing -z: read by a camera that looks along +z.
/// 10 x 10 in x and z, facing up. u grows toward -x and v toward -z, so a picture on it has its top toward +z once the
/// plane is turned 180 degrees about the vertical.
const MeshPtr& Plane();
}  // namespace Primitives

}  // namespace Engine
