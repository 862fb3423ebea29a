/*
 * Answers how near a mesh view comes to a point, and whether it crosses a line, by testing its
 * triangles in world space. Each search first tries the view's world bounds, so that most of the
 * cost is spared when they are out of reach. The nearest-point search walks the whole index list,
 * see-through parts included, and DrawnDistance builds on it. The crossing test goes part by part
 * instead, since it has to skip those that are seen through.
 */
#include "engine/render/drawn_shape.h"

#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

/// The point of triangle abc nearest to `p`.
Vec3 NearestOnTriangle(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    // Corners are tried first, then edges, then the face. Here p lies behind a along both edges,
    // so no other point of the triangle is nearer.
    if (d1 <= 0 && d2 <= 0) return a;
    const Vec3 bp = p - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    // vc, vb and va are the unscaled weights of c, b and a. One that is not positive puts p on the
    // outer side of the opposite edge.
    const float vc = d1 * d4 - d3 * d2;
    // With d1 = 1 and d3 = -3 the nearest point lies 1 / 4 of the way from a to b.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vec3 cp = p - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // No corner or edge claimed p, so its foot lies within the face. This holds the reciprocal of
    // the sum, hence the multiplications below.
    const float denominator = 1 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}

/// How far along `ray` it crosses triangle abc, from either side, if it does.
std::optional<float> RayThroughTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 ab = b - a, ac = c - a, across = Cross(ray.direction, ac);
    const float determinant = Dot(ab, across);
    // Near zero, the ray runs parallel to the triangle or the triangle has no area. Taking the
    // absolute value lets hits from both sides through.
    if (std::abs(determinant) < kNoLength) return std::nullopt;
    const Vec3 fromA = ray.origin - a;
    const float u = Dot(fromA, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 up = Cross(fromA, ab);
    const float v = Dot(ray.direction, up) / determinant;
    // u and v are the shares of ab and ac at the hit. With u = 0.7 and v = 0.5 the sum is 1.2, so
    // the ray passes beyond edge bc.
    if (v < 0 || u + v > 1) return std::nullopt;
    const float along = Dot(ac, up) / determinant;
    // A negative value lies behind the origin. The result counts in lengths of the direction, so
    // it is a distance only for a unit direction.
    return along >= 0 ? std::optional(along) : std::nullopt;
}

}  // namespace

bool SeenThrough(const MaterialPtr& material) {
    // No material counts as solid. The view's own tint plays no part here, unlike in
    // DrawList::MeshItem::IsSeeThrough.
    return material && (material->blend == Blend::Alpha || material->blend == Blend::Additive || material->color.a < 1);
}

std::optional<DrawnPoint> DrawnNearest(const MeshView& view, Vec3 point, float within) {
    if (!view.mesh || Distance(point, view.WorldBounds().Nearest(point)) >= within) return std::nullopt;
    const Mat4 world = view.Object().WorldMatrix();
    const Mesh& mesh = *view.mesh;
    const auto corner = [&](size_t i) { return world.Point(mesh.vertices[mesh.indices[i]].position); };
    std::optional<DrawnPoint> nearest;
    float reach = within;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
        // `reach` shrinks with each find, so a later triangle has to be strictly nearer, and of
        // two equally near the first stays.
        if (const Vec3 on = NearestOnTriangle(point, a, b, c); Distance(point, on) < reach) {
            nearest = {on, Cross(b - a, c - a).Normalized()};
            reach = Distance(point, on);
        }
    }
    return nearest;
}

std::optional<float> DrawnDistance(const MeshView& view, Vec3 point, float within) {
    const std::optional<DrawnPoint> nearest = DrawnNearest(view, point, within);
    return nearest ? std::optional(Distance(point, nearest->point)) : std::nullopt;
}

bool DrawnAcross(const MeshView& view, Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    // A line too short to have a direction crosses nothing, and leaving here avoids dividing by
    // its length.
    if (!view.mesh || length < kNoLength || !view.WorldBounds().Overlaps(Bounds{Min(from, to), Max(from, to)}))
        return false;
    const Ray ray{from, (to - from) / length};
    const Mat4 world = view.Object().WorldMatrix();
    const Mesh& mesh = *view.mesh;
    const auto corner = [&](size_t i) { return world.Point(mesh.vertices[mesh.indices[i]].position); };
    for (int index = 0; index < mesh.PartCount(); ++index) {
        const MaterialPtr material = index < int(view.materials.size()) ? view.materials[index] : nullptr;
        if (SeenThrough(material)) continue;
        const MeshPart part = mesh.Part(index);
        // Hits at exactly `length` do not count, so on a line of 2 metres a wall at 1.9 blocks it
        // and one at 2 does not.
        for (size_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3)
            if (const auto along = RayThroughTriangle(ray, corner(i), corner(i + 1), corner(i + 2));
                along && *along < length)
                return true;
    }
    return false;
}

}  // namespace Engine
