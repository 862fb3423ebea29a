#pragma once

#include "content/art/palette.h"
#include "engine/math/math.h"
#include "engine/render/fwd.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Content {

using Outline = std::vector<Vec2>;  ///< A closed flat figure, in either winding.
using Ring = std::vector<Vec3>;     ///< A closed figure in space.

/// The bones that carry a point: `blend` 0 is all `first`, 1 all `second`.
struct Binding {
    std::uint8_t first = 0, second = 0;
    float blend = 0;
};

/// The points p with Dot(p - point, inward) >= 0.
struct HalfSpace {
    Vec3 point, inward;
};

/// Where a decal is seen from, and what the x and y of its outline mean.
enum class SeenFrom : int {
    Front,  ///< From +z; (x, y).
    Back,   ///< From -z; (x, y).
    Right,  ///< From +x; (z, y).
    Left,   ///< From -x; (z, y).
    Top,    ///< From +y; (x, z).
};

/// Triangles being modelled: a value that is moved, painted and added to others, then made into a Mesh. Operations
/// change the whole shape and chain; solids.h makes the shapes to start from:
///
///     Shape lamp = Cylinder(0.08f, 4).Move({0, 2, 0}).Paint(Palette::kSlate);
///     lamp.Add(Sphere(0.25f).Move({0, 4.1f, 0}).Paint(Palette::kLamp));
///     view->mesh = lamp.ToMesh();
///
/// A chain on a temporary returns a reference to it: keep the result in a Shape, never in `auto&`.
class Shape {
public:
    struct Point {
        Vec3 position, normal;
        Vec2 uv;
        Surface surface;
        Binding binding;
    };

    std::vector<Point> points;
    std::vector<std::uint32_t> indices;

    // Building

    Shape& Add(const Shape& other);
    /// Adds `other` turned by `yawDegrees` and moved to `position`, without copying it first: for repeated props.
    Shape& Add(const Shape& other, Vec3 position, float yawDegrees = 0, float scale = 1);
    /// Adds `other` and its mirror image across x = 0.
    Shape& AddPair(const Shape& other);
    /// Adds a flat convex face, whose front is Cross(b - a, c - a): clockwise to whoever sees it.
    Shape& Face(std::initializer_list<Vec3> corners, Surface surface = {});
    Shape& Face(const Ring& corners, Surface surface = {});

    // Placing

    Shape& Move(Vec3 offset);
    Shape& Turn(Vec3 eulerDegrees);  ///< About the origin.
    Shape& Rotate(Quat rotation);
    Shape& Scale(Vec3 factors);  ///< Negative factors mirror; the faces still look outward.
    Shape& Scale(float factor) { return Scale({factor, factor, factor}); }
    Shape& Flip();  ///< Inside out.
    Shape& TwoSided();
    /// Moves each point to where `move` says. The normals turn flat: Smooth afterwards.
    Shape& Deform(const std::function<Vec3(Vec3)>& move);
    /// Nudges each corner by up to `amount`, the same way for the same seed: for rocks and foliage.
    Shape& Roughen(float amount, std::uint32_t seed = 0);

    // Colouring

    Shape& Paint(Surface surface);
    /// Blends from `bottom` at the lowest point to `top` at the highest.
    Shape& Gradient(Color bottom, Color top);
    Shape& Sway(float amount);  ///< Lets the wind stir it: 0 to 1. After painting.
    /// Paints the triangles whose centre and normal `choose` accepts. Not for welded shapes.
    Shape& PaintWhere(Surface surface, const std::function<bool(Vec3 centre, Vec3 normal)>& choose);
    /// Projects a convex outline onto the faces seen from `side`, as a skin `lift` above them: windows, stripes,
    /// badges.
    Shape& Decal(SeenFrom side, const Outline& outline, Surface surface, float lift = 0.004f);
    /// The skin that Decal would add.
    Shape Patch(SeenFrom side, const Outline& outline, Surface surface, float lift = 0.004f) const;

    // Cutting

    /// Removes what lies in all the half-spaces and returns it. The cuts are left open.
    Shape Cut(const std::vector<HalfSpace>& region);
    /// Keeps only what lies in all the half-spaces.
    Shape& Keep(const std::vector<HalfSpace>& region);
    /// Pushes each point out along its normal.
    Shape& Inflate(float distance);

    // Finishing

    /// Shares normals between faces that meet at less than `creaseDegrees`.
    Shape& Smooth(float creaseDegrees = 50);
    Shape& Facet();  ///< Flat normals. Not for welded shapes.
    /// Merges equal points. Worth its time for smooth shapes that are drawn often; do it last.
    Shape& Weld();
    Shape& Bind(int bone);
    Shape& Bind(const std::function<Binding(Vec3)>& bindingAt);

    Bounds Extent() const;
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    bool Empty() const { return indices.empty(); }

    MeshPtr ToMesh() const;  ///< To be drawn with Material::Default().
    /// `bonePositions`: where each bone stands, unturned, in the shape's own space.
    MeshPtr ToSkinnedMesh(const std::vector<Vec3>& bonePositions) const;
};

}  // namespace Content
