/*
 * Cuts shapes with planes and makes decals from the cut pieces. Cut and Patch take a shape
 * triangle by triangle as small polygons, let Split divide them by one half-space after another,
 * and put the pieces into a new shape with AddPolygon. Patch gets its half-spaces from Prism,
 * which turns a flat outline into walls along the line of sight. Triangles and half-spaces are
 * both convex, so the pieces are too, and a simple fan can fill them.
 */
#include "content/art/kit/shape.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

using Polygon = std::vector<Shape::Point>;

/// Faces steeper than this to a decal's line of sight would smear it.
constexpr float kLeastFacing = 0.12f;
constexpr float kWidestCreaseDegrees = 120;

Shape::Point Between(const Shape::Point& a, const Shape::Point& b, float t) {
    // What is not blended below, such as the gloss and the binding, comes whole from the nearer
    // end.
    Shape::Point point = t < 0.5f ? a : b;
    point.position = Lerp(a.position, b.position, t);
    point.normal = Lerp(a.normal, b.normal, t).Normalized();
    point.uv = a.uv + (b.uv - a.uv) * t;
    point.surface.color = Mix(a.surface.color, b.surface.color, t);
    return point;
}

/// Leaves in `polygon` what is inside `space`, and returns the rest.
Polygon Split(Polygon& polygon, const HalfSpace& space) {
    Polygon inside, outside;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Shape::Point& here = polygon[i];
        const Shape::Point& next = polygon[(i + 1) % polygon.size()];
        const float depth = Dot(here.position - space.point, space.inward);
        const float nextDepth = Dot(next.position - space.point, space.inward);
        (depth >= 0 ? inside : outside).push_back(here);
        // A corner on the plane itself has depth 0 and counts as inside.
        if ((depth >= 0) == (nextDepth >= 0)) continue;
        // One depth is negative and the other is not, so the divisor cannot be 0. Depths of 3 and
        // -1 put the crossing at 0.75. Both pieces receive the same point and so meet without a
        // gap.
        const Shape::Point crossing = Between(here, next, depth / (depth - nextDepth));
        inside.push_back(crossing);
        outside.push_back(crossing);
    }
    polygon = std::move(inside);
    return outside;
}

void AddPolygon(Shape& shape, const Polygon& polygon) {
    if (polygon.size() < 3) return;
    const auto first = static_cast<std::uint32_t>(shape.points.size());
    shape.points.insert(shape.points.end(), polygon.begin(), polygon.end());
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        const Vec3 area =
            Cross(polygon[i - 1].position - polygon[0].position, polygon[i].position - polygon[0].position);
        // Drops slivers, such as those from a crossing that falls on a corner. The fan keeps its
        // common first point, which PaintWhere needs.
        if (Dot(area, area) > 1e-16f) shape.indices.insert(shape.indices.end(), {first, first + i - 1, first + i});
    }
}

Polygon TriangleAt(const Shape& shape, std::size_t index) {
    return {shape.points[shape.indices[index]], shape.points[shape.indices[index + 1]],
            shape.points[shape.indices[index + 2]]};
}

Vec3 TowardViewer(SeenFrom side) {
    // In the order of SeenFrom, whose value is the index: a new side needs its entry at the same
    // position.
    constexpr Vec3 kDirections[] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}};
    return kDirections[static_cast<int>(side)];
}

/// The endless prism of a convex outline along the line of sight.
std::vector<HalfSpace> Prism(SeenFrom side, const Outline& outline) {
    const Ring ring = side == SeenFrom::Top                               ? RingAtY(outline, 0)
                      : side == SeenFrom::Front || side == SeenFrom::Back ? RingAtZ(outline, 0)
                                                                          : RingAtX(outline, 0);
    const Vec3 centre = CentreOf(ring);
    std::vector<HalfSpace> walls;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 across = Cross(ring[(i + 1) % ring.size()] - ring[i], TowardViewer(side));
        // The centre decides which way is inward, so the outline may wind either way. The length
        // of the vector is left as it is, because Split uses just the sign and the ratio of
        // depths.
        walls.push_back({ring[i], Dot(across, centre - ring[i]) >= 0 ? across : -across});
    }
    return walls;
}

}  // namespace

Shape Shape::Cut(const std::vector<HalfSpace>& region) {
    Shape removed, kept;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        Polygon inside = TriangleAt(*this, i);
        std::vector<Polygon> offcuts;
        // Each half-space trims what the earlier ones left, so the offcuts do not overlap. With an
        // empty region nothing is trimmed and the whole shape is removed.
        for (const HalfSpace& space : region) offcuts.push_back(Split(inside, space));
        // A triangle that lies outside is kept in one piece, not in the splinters the planes made
        // of it.
        if (inside.empty()) offcuts = {TriangleAt(*this, i)};
        for (const Polygon& offcut : offcuts) AddPolygon(kept, offcut);
        AddPolygon(removed, inside);
    }
    *this = std::move(kept);
    return removed;
}

// Cut first leaves the remainder in this shape, and the assignment then replaces it with the part
// cut out.
Shape& Shape::Keep(const std::vector<HalfSpace>& region) { return *this = Cut(region); }

Shape Shape::Patch(SeenFrom side, const Outline& outline, Surface surface, float lift) const {
    const std::vector<HalfSpace> prism = Prism(side, outline);
    Shape patch;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vec3 a = points[indices[i]].position;
        const Vec3 area = Cross(points[indices[i + 1]].position - a, points[indices[i + 2]].position - a);
        // Both sides carry the length of the area, which saves a division. The limit of 0.12 is a
        // cosine, about 83 degrees from the line of sight, and triangles without area fail it too.
        if (Dot(area, TowardViewer(side)) <= kLeastFacing * area.Length()) continue;
        Polygon inside = TriangleAt(*this, i);
        for (std::size_t k = 0; k < prism.size() && !inside.empty(); ++k) Split(inside, prism[k]);
        AddPolygon(patch, inside);
    }
    // Lifted along shared normals, so that it does not crack open over creases.
    Shape rounded = patch;
    rounded.Smooth(kWidestCreaseDegrees);
    // Smooth changes normals but neither the number nor the order of points, so index i means the
    // same point in both shapes. The patch keeps its own normals for lighting.
    for (std::size_t i = 0; i < patch.points.size(); ++i) patch.points[i].position += rounded.points[i].normal * lift;
    return std::move(patch.Paint(surface));
}

Shape& Shape::Decal(SeenFrom side, const Outline& outline, Surface surface, float lift) {
    return Add(Patch(side, outline, surface, lift));
}

}  // namespace Content
