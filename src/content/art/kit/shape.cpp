/*
 * Holds the operations that build, place, colour and finish a triangle list. Faces added here get
 * points of their own, so each can have a flat normal and its own surface; Smooth later shares
 * normals between points at the same place, and Weld merges points that match. Two rules run
 * through the code: the winding of a triangle agrees with its normals, and the triangles of one
 * face follow one another from a common first point. ToMesh and ToSkinnedMesh copy the result out
 * in the same point order.
 */
#include "content/art/kit/shape.h"

#include "engine/render/mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numeric>
#include <unordered_map>

namespace Content {
namespace {

constexpr float kWeldGridPerMetre = 5000;

// A zero vector, such as the area of a point without triangles, becomes straight up instead of
// dividing by zero.
Vec3 Unit(Vec3 v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 0 ? v / length : Vec3{0, 1, 0};
}

// Scrambles the bits so that nearby cells get unrelated hashes. The shifts bind tighter than the
// xors, and each step can be undone, so different inputs never give the same output.
std::uint64_t Stir(std::uint64_t x) {
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ x >> 27) * 0x94d049bb133111ebULL;
    return x ^ x >> 31;
}

/// Equal for vectors that round to the same cell of a grid.
std::uint64_t CellOf(Vec3 v, float cellsPerUnit = kWeldGridPerMetre, std::uint64_t hash = 1) {
    // The hash is carried from part to part, so the order of x, y and z counts, and a caller can
    // chain more values by passing an earlier result. At 5000 cells per unit, 0.00008 rounds to
    // cell 0 and 0.00012 to cell 1.
    for (float part : {v.x, v.y, v.z}) hash = Stir(hash * 31 + std::llround(part * cellsPerUnit));
    return hash;
}

// Clamped before the cast, which is undefined for a float out of range. Adding a half rounds to
// the nearest: 0.5 becomes 128, and 1 stays 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); }

Vertex ToVertex(const Shape::Point& point) {
    const Surface& surface = point.surface;
    Vertex vertex;
    vertex.position = point.position;
    vertex.normal = point.normal;
    vertex.uv = point.uv;
    vertex.color = surface.color;
    vertex.finish = {ToByte(surface.gloss), ToByte(surface.glow), ToByte(surface.paint), ToByte(surface.sway)};
    return vertex;
}

void ReverseWinding(std::vector<std::uint32_t>& indices) {
    // Swaps the last two corners and leaves the first, by which PaintWhere recognises the
    // triangles of a face.
    for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

/// For each point, the sum of the area vectors of its triangles.
std::vector<Vec3> AreaVectors(const Shape& shape) {
    std::vector<Vec3> sums(shape.points.size());
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const std::uint32_t* corner = &shape.indices[i];
        const Vec3 origin = shape.points[corner[0]].position;
        // Twice the triangle's area long, so larger triangles weigh more in the sums.
        const Vec3 area = Cross(shape.points[corner[1]].position - origin, shape.points[corner[2]].position - origin);
        for (int k = 0; k < 3; ++k) sums[corner[k]] += area;
    }
    return sums;
}

// Makes a fan from the first corner, which is why the face must be convex: four corners give
// triangles 0 1 2 and 0 2 3. A face without area, or with fewer than three corners, adds neither
// points nor triangles.
void AddFace(Shape& shape, const Vec3* corners, std::size_t count, Surface surface) {
    Vec3 area;
    for (std::size_t i = 2; i < count; ++i) area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    if (Dot(area, area) == 0) return;
    const Vec3 normal = Unit(area);
    const auto first = static_cast<std::uint32_t>(shape.points.size());
    for (std::size_t i = 0; i < count; ++i) shape.points.push_back({corners[i], normal, {}, surface, {}});
    for (std::uint32_t i = 2; i < count; ++i)
        shape.indices.insert(shape.indices.end(), {first, first + i - 1, first + i});
}

}  // namespace

Shape& Shape::Add(const Shape& other) {
    // Adding a shape to itself needs a copy, because the code below would read the very vectors it
    // is growing.
    if (&other == this) return Add(Shape(other));
    const auto first = static_cast<std::uint32_t>(points.size());
    points.insert(points.end(), other.points.begin(), other.points.end());
    for (std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

Shape& Shape::Add(const Shape& other, Vec3 position, float yawDegrees, float scale) {
    const std::size_t first = points.size();
    Add(other);
    const Quat yaw = Quat::FromAngles({0, yawDegrees, 0});
    for (std::size_t i = first; i < points.size(); ++i) {
        // Scaled and turned about the other shape's origin, then moved. The normals need the turn
        // alone, since a positive uniform scale keeps their direction.
        points[i].position = position + yaw * (points[i].position * scale);
        points[i].normal = yaw * points[i].normal;
    }
    return *this;
}

Shape& Shape::AddPair(const Shape& other) {
    // Copied before the first Add, which would change `other` if it were this shape.
    Shape image = other;
    return Add(other).Add(image.Scale({-1, 1, 1}));
}

Shape& Shape::Face(std::initializer_list<Vec3> corners, Surface surface) {
    AddFace(*this, corners.begin(), corners.size(), surface);
    return *this;
}

Shape& Shape::Face(const Ring& corners, Surface surface) {
    AddFace(*this, corners.data(), corners.size(), surface);
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (Point& point : points) point.position += offset;
    return *this;
}

Shape& Shape::Turn(Vec3 eulerDegrees) { return Rotate(Quat::FromAngles(eulerDegrees)); }

Shape& Shape::Rotate(Quat rotation) {
    for (Point& point : points) {
        point.position = rotation * point.position;
        point.normal = rotation * point.normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    for (Point& point : points) {
        const Vec3 p = point.position, n = point.normal;
        point.position = {p.x * factors.x, p.y * factors.y, p.z * factors.z};
        // Dividing keeps a normal square to its stretched surface: with factors 2, 1, 1 the normal
        // (0.707, 0.707, 0) becomes (0.447, 0.894, 0). No factor may be 0.
        point.normal = Unit({n.x / factors.x, n.y / factors.y, n.z / factors.z});
    }
    // One or three negative factors mirror the shape and turn its winding round, which is put
    // right here. Two amount to a half turn and leave it as it was.
    if (factors.x * factors.y * factors.z < 0) ReverseWinding(indices);
    return *this;
}

Shape& Shape::Flip() {
    for (Point& point : points) point.normal = -point.normal;
    ReverseWinding(indices);
    return *this;
}

// The copy brings its own points, since the two sides need opposite normals. Points and triangles
// both double.
Shape& Shape::TwoSided() { return Add(Shape(*this).Flip()); }

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& move) {
    for (Point& point : points) point.position = move(point.position);
    return Facet();
}

Shape& Shape::Roughen(float amount, std::uint32_t seed) {
    return Deform([=](Vec3 position) {
        // The nudge depends on the place and not on the point's index, so corners of different
        // faces that coincide move together and no gap opens.
        const std::uint64_t bits = CellOf(position, 200, seed + 1);
        // Takes one byte of the hash per axis: 0 gives -1 and 255 gives 1.
        const auto signedUnit = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 127.5f - 1; };
        return position + Vec3{signedUnit(0), signedUnit(8), signedUnit(16)} * amount;
    });
}

Shape& Shape::Paint(Surface surface) {
    for (Point& point : points) point.surface = surface;
    return *this;
}

Shape& Shape::Gradient(Color bottom, Color top) {
    const Bounds extent = Extent();
    const float low = extent.min.y, height = extent.max.y - low;
    // A level shape has no height to divide by and takes the top colour throughout.
    for (Point& point : points)
        point.surface.color = Mix(bottom, top, height > 0 ? (point.position.y - low) / height : 1);
    return *this;
}

Shape& Shape::Sway(float amount) {
    for (Point& point : points) point.surface.sway = amount;
    return *this;
}

Shape& Shape::PaintWhere(Surface surface, const std::function<bool(Vec3, Vec3)>& choose) {
    // The triangles of one face share their first point and follow one another: they are painted together.
    for (std::size_t begin = 0, end = 0; begin < indices.size(); begin = end) {
        while (end < indices.size() && indices[end] == indices[begin]) end += 3;
        Vec3 centre, normal;
        for (std::size_t i = begin; i < end; ++i) {
            centre += points[indices[i]].position;
            normal += points[indices[i]].normal;
        }
        // The centre is the mean over triangle corners, so a quad's first and third corners count
        // twice. For a rectangle that is still its middle.
        if (!choose(centre / static_cast<float>(end - begin), Unit(normal))) continue;
        for (std::size_t i = begin; i < end; ++i) points[indices[i]].surface = surface;
    }
    return *this;
}

Shape& Shape::Inflate(float distance) {
    // Points that share a place but not a normal move apart, so hard edges open up. Smooth first
    // where the skin has to stay closed.
    for (Point& point : points) point.position += point.normal * distance;
    return *this;
}

Shape& Shape::Facet() {
    const std::vector<Vec3> areas = AreaVectors(*this);
    for (std::size_t i = 0; i < points.size(); ++i) points[i].normal = Unit(areas[i]);
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    // Compared with dot products below: 50 degrees gives about 0.64, so faces at a right angle,
    // whose product is 0, stay sharp.
    const float leastCosine = std::cos(Radians(creaseDegrees));
    std::vector<std::pair<std::uint64_t, std::size_t>> byCell(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) byCell[i] = {CellOf(points[i].position), i};
    // Sorting brings the points of one cell together, so each run of equal hashes is one place on
    // the surface.
    std::ranges::sort(byCell);

    std::vector<Vec3> flat = AreaVectors(*this);
    std::ranges::transform(flat, flat.begin(), Unit);
    for (std::size_t begin = 0, end = 0; begin < byCell.size(); begin = end) {
        while (end < byCell.size() && byCell[end].first == byCell[begin].first) ++end;
        for (std::size_t i = begin; i < end; ++i) {
            Vec3 sum;
            for (std::size_t k = begin; k < end; ++k) {
                const Vec3 neighbour = flat[byCell[k].second];
                // Compares the flat normals taken beforehand and not the ones being written, so
                // the result does not depend on the order of the points.
                if (Dot(neighbour, flat[byCell[i].second]) >= leastCosine) sum += neighbour;
            }
            points[byCell[i].second].normal = Unit(sum);
        }
    }
    return *this;
}

Shape& Shape::Weld() {
    std::unordered_map<std::uint64_t, std::uint32_t> known;
    std::vector<Point> welded;
    for (std::uint32_t& index : indices) {
        const Point& point = points[index];
        const Surface& surface = point.surface;
        // Each call takes the previous key as its start, so points merge when all the chained
        // values round alike. Normals use a coarse grid of 50 cells per unit, which lets slightly
        // different ones merge.
        std::uint64_t key = CellOf(point.normal, 50, CellOf(point.position));
        key = CellOf({surface.color.r, surface.color.g, surface.color.b}, 255, key);
        key = CellOf({surface.gloss, surface.glow, surface.paint}, 255, key);
        key = CellOf({point.uv.x, point.uv.y, static_cast<float>(point.binding.first)}, kWeldGridPerMetre, key);
        // The size before the push is the index the new point will have. Points that no triangle
        // uses are never visited and so drop out.
        const auto [entry, isNew] = known.try_emplace(key, static_cast<std::uint32_t>(welded.size()));
        if (isNew) welded.push_back(point);
        index = entry->second;
    }
    points = std::move(welded);
    return *this;
}

Shape& Shape::Bind(int bone) {
    // Bone numbers are kept in a byte, so they must lie between 0 and 255.
    const auto index = static_cast<std::uint8_t>(bone);
    for (Point& point : points) point.binding = {index, index, 0};
    return *this;
}

Shape& Shape::Bind(const std::function<Binding(Vec3)>& bindingAt) {
    for (Point& point : points) point.binding = bindingAt(point.position);
    return *this;
}

Bounds Shape::Extent() const {
    // Without points there is nothing to include, and the starting value of Bounds::Empty() must
    // not get out.
    if (points.empty()) return {};
    Bounds extent = Bounds::Empty();
    for (const Point& point : points) extent.Include(point.position);
    return extent;
}

MeshPtr Shape::ToMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.resize(points.size());
    std::ranges::transform(points, mesh->vertices.begin(), ToVertex);
    mesh->indices = indices;
    return mesh;
}

MeshPtr Shape::ToSkinnedMesh(const std::vector<Vec3>& bonePositions) const {
    MeshPtr mesh = ToMesh();
    mesh->skin.reserve(points.size());
    for (const Point& point : points) {
        const Binding& binding = point.binding;
        // One entry per point, in the order of the vertices. Two of the four slots are used: a
        // blend of 0.25 weighs the first bone 0.75 and the second 0.25.
        mesh->skin.push_back({{binding.first, binding.second, 0, 0}, {1 - binding.blend, binding.blend, 0, 0}});
    }
    // Bones stand unturned, so moving a bone's place to the origin is the whole inverse.
    for (Vec3 position : bonePositions) mesh->inverseBindPoses.push_back(Mat4::Compose(-position));
    return mesh;
}

}  // namespace Content
