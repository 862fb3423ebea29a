/*
 * Holds triangle meshes, derives swaying and coarse versions from them, and builds the basic
 * shapes. Every edit ends in MarkChanged, whose revision number tells the derived versions that
 * they are out of date. A mesh that knows how to be made again can drop its vertices with LetGo;
 * Restore brings them back when a derived version needs them. That round trip is no edit:
 * revision, bounds and parts stay as they were.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/render/coarse_mesh.h"

namespace Engine {

// The remaker goes too, as it would bring back the shape from before the edit. So RemakeWhenAsked
// has to follow the last edit, and until then LetGo does nothing.
void Mesh::MarkChanged() {
    ++revision;
    boundsKnown = false;
    remake = nullptr;
}

// Makes the copies for all parts at once and keeps them until the revision moves on. An entry is
// null where nothing in the part sways. The reference points into that list, so it does not
// outlast the next rebuild.
const MeshPtr& Mesh::Swaying(int part) {
    if (swaying.revision != revision) {
        Restore();
        swaying.parts.clear();
        for (int index = 0; index < PartCount(); ++index) swaying.parts.push_back(SwayingTriangles(*this, index));
        swaying.revision = revision;
        if (remake) MakeSwayingAgainWithThis();
    }
    return swaying.parts.at(static_cast<std::size_t>(part));
}

MeshPtr Mesh::Coarse() {
    if (coarse.revision != revision) {
        Restore();
        coarse.mesh = Coarsened(*this, kCoarseCellMetres);
        coarse.revision = revision;
    }
    // A missing coarse version is stored as null rather than as this mesh, which would then own
    // itself and never be freed. The mesh must be held by a shared pointer.
    return coarse.mesh ? coarse.mesh : shared_from_this();
}

void Mesh::RemakeWhenAsked(std::function<MeshPtr()> remaker) { remake = std::move(remaker); }

void Mesh::LetGo() {
    if (!remake || vertices.empty()) return;
    // Bounds and swaying copies are taken while the vertices are still here, so that asking for
    // them later need not bring the mesh back. A swaying copy makes no copies of its own.
    LocalBounds();
    if (!isSwayingPart && swaying.revision != revision) {
        Swaying(0);
        for (const MeshPtr& stirring : swaying.parts) {
            if (stirring) stirring->LetGo();
        }
    }
    // Without parts, Part(0) reads its length from the indices, which are about to go: a mesh of
    // 36 indices would turn into a part of 0.
    if (parts.empty()) parts.push_back(Part(0));
    heldVertices = vertices.size();
    heldIndices = indices.size();
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Vertex>().swap(vertices);
    std::vector<std::uint32_t>().swap(indices);
}

// The swaying triangles are a copy of some of the mesh's own: first let go with its vertices, they come back with
// them at no cost. Once a device holds them they go on their own, and one asked for again brings the mesh back.
void Mesh::MakeSwayingAgainWithThis() {
    for (std::size_t part = 0; part < swaying.parts.size(); ++part) {
        const MeshPtr& stirring = swaying.parts[part];
        if (!stirring) continue;
        stirring->isSwayingPart = true;
        // Weak, because the owner already holds the copy; two strong pointers would keep both
        // alive for good. The copy has its own remaker for when the owner is gone.
        stirring->swayingOf = weak_from_this();
        stirring->RemakeWhenAsked([remaker = remake, part] {
            const MeshPtr again = remaker();
            return again ? SwayingTriangles(*again, static_cast<int>(part)) : nullptr;
        });
    }
}

// Does nothing unless the vertices were let go. A swaying copy asks its owner first, whose own
// return refills its empty copies in the loop below. If the owner had its vertices all along, the
// copy falls through to its own remaker.
void Mesh::Restore() {
    if (!vertices.empty() || heldVertices == 0) return;
    if (const MeshPtr owner = swayingOf.lock()) {
        owner->Restore();
        if (!vertices.empty()) return;
    }
    if (!remake) Fail("A mesh was changed after its vertices were let go");
    TakeVerticesOf(remake());
    for (std::size_t part = 0; part < swaying.parts.size(); ++part) {
        const MeshPtr& stirring = swaying.parts[part];
        if (stirring && !stirring->HoldsVertices())
            stirring->TakeVerticesOf(SwayingTriangles(*this, static_cast<int>(part)));
    }
}

// Moves the arrays out of `again`, so a remaker must hand over a mesh that nobody else uses. The
// counts must match because the kept parts and bounds describe the old arrays. Zeroing the held
// counts marks the mesh as whole.
void Mesh::TakeVerticesOf(const MeshPtr& again) {
    if (!again || again->vertices.size() != heldVertices || again->indices.size() != heldIndices)
        Fail("A mesh was made again with other vertices");
    vertices = std::move(again->vertices);
    indices = std::move(again->indices);
    heldVertices = heldIndices = 0;
}

const Bounds& Mesh::LocalBounds() const {
    if (boundsKnown) return bounds;
    // An empty mesh gets a plain default box, since Bounds::Empty() is only a start for Include.
    bounds = vertices.empty() ? Bounds{} : Bounds::Empty();
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    boundsKnown = true;
    return bounds;
}

MeshPart Mesh::Part(int index) const {
    return parts.empty() ? MeshPart{0, static_cast<std::uint32_t>(indices.size())} : parts.at(index);
}

void Mesh::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Rgba8 color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The cross product of the diagonals uses all four corners, so it also works for a quad that
    // is not quite flat or has two neighbouring corners in one place.
    const Vec3 normal = Cross((c - a).Normalized(), (d - b).Normalized()).Normalized();
    vertices.insert(vertices.end(), {{a, normal, {0, 0}, color},
                                     {b, normal, {0, 1}, color},
                                     {c, normal, {1, 1}, color},
                                     {d, normal, {1, 0}, color}});
    for (const std::uint32_t corner : kQuadCorners) indices.push_back(first + corner);
    // The new indices stand at the end of the list, so they belong to the last part.
    if (!parts.empty()) parts.back().indexCount += kQuadCorners.size();
    MarkChanged();
}

// Takes all of the other mesh into this one's last part. It must be a different mesh, as the
// vertices grow while the other's are read.
void Mesh::Append(const Mesh& other, const Mat4& transform) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals upright on their surface under uneven scale: with x
    // doubled, a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
    const Mat4 normalTransform = transform.Inverse().Transposed();
    for (Vertex vertex : other.vertices) {
        vertex.position = transform.Point(vertex.position);
        vertex.normal = normalTransform.Vector(Vec3(vertex.normal)).Normalized();
        vertices.push_back(vertex);
    }
    const bool mirrored = Mirrors(transform);
    for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        const std::uint32_t* corners = &other.indices[i];
        // A mirroring transform turns the winding round, so two corners swap to keep the front in
        // front. Indices shift past the vertices already here: after 4 of them, 2 becomes 6.
        indices.insert(indices.end(),
                       {first + corners[0], first + corners[mirrored ? 2 : 1], first + corners[mirrored ? 1 : 2]});
    }
    // Check wants one set of weights per vertex; the added ones get default weights.
    if (!skin.empty()) skin.resize(vertices.size());
    if (!parts.empty()) parts.back().indexCount += other.indices.size();
    MarkChanged();
}

void Mesh::ComputeNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const std::uint32_t a = indices[i], b = indices.at(i + 1), c = indices.at(i + 2);
        const Vec3 corner = vertices.at(a).position;
        // Its length is twice the triangle's area, so large triangles count for more in the
        // normals of shared corners.
        const Vec3 areaNormal = Cross(vertices.at(b).position - corner, vertices.at(c).position - corner);
        for (const std::uint32_t at : {a, b, c}) sums[at] += areaNormal;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Not Normalized(): the triangles of a fingertip have less area than it takes for a length.
        const float length = sums[i].Length();
        vertices[i].normal = length > 0 ? sums[i] / length : kUp;
    }
    MarkChanged();
}

// Looks at the arrays as they are, so it belongs before LetGo, after which the parts would point
// past the emptied indices.
void Mesh::Check() const {
    const auto vertexMissing = [&](std::uint32_t index) { return index >= vertices.size(); };
    const auto partTooLong = [&](MeshPart part) { return part.firstIndex + part.indexCount > indices.size(); };
    const auto boneMissing = [&](const SkinWeights& weights) {
        return std::ranges::max(weights.bones) >= inverseBindPoses.size();
    };
    if (std::ranges::any_of(indices, vertexMissing) || std::ranges::any_of(parts, partTooLong))
        Fail("A mesh's indices point past its end");
    if (!skin.empty() && (skin.size() != vertices.size() || std::ranges::any_of(skin, boneMissing)))
        Fail("A mesh's skin does not match its vertices and bones");
}

// Keeps a triangle if even one corner sways, since it then changes shape, and skips those with an
// index out of range.
MeshPtr SwayingTriangles(const Mesh& mesh, int part) {
    const MeshPart range = mesh.Part(part);
    const std::size_t end = std::min<std::size_t>(range.firstIndex + range.indexCount, mesh.indices.size());
    const auto valid = [&](std::uint32_t index) { return index < mesh.vertices.size(); };
    const auto sways = [&](std::uint32_t index) { return mesh.vertices[index].finish.sway > 0; };
    auto stirring = std::make_shared<Mesh>();
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    for (std::size_t at = range.firstIndex; at + 3 <= end; at += 3) {
        const std::span<const std::uint32_t> corners(&mesh.indices[at], 3);
        if (!std::ranges::all_of(corners, valid) || std::ranges::none_of(corners, sways)) continue;
        for (const std::uint32_t corner : corners) {
            // Numbers vertices in order of first use: triangles 4 7 9 and 7 9 12 become 0 1 2 and
            // 1 2 3, with four vertices in all.
            const auto [slot, added] =
                renumbered.try_emplace(corner, static_cast<std::uint32_t>(stirring->vertices.size()));
            if (added) stirring->vertices.push_back(mesh.vertices[corner]);
            stirring->indices.push_back(slot->second);
        }
    }
    return stirring->indices.empty() ? nullptr : stirring;
}

// The sign of the determinant: a scale of (-1, 1, 1) mirrors, while (-1, -1, 1) is only a half
// turn.
bool Mirrors(const Mat4& transform) {
    return Dot(Cross(transform.columns[0].XYZ(), transform.columns[1].XYZ()), transform.columns[2].XYZ()) < 0;
}

namespace {

/// Measured here, so that threads may share it.
MeshPtr Share(Mesh mesh) {
    mesh.LocalBounds();
    return std::make_shared<Mesh>(std::move(mesh));
}

// `right` and `up` are half the sides, and the normal points along Cross(up, right).
Mesh Face(Vec3 center, Vec3 right, Vec3 up) {
    Mesh mesh;
    mesh.AddQuad(center - right - up, center - right + up, center + right + up, center + right - up);
    return mesh;
}

Mesh BuildCube() {
    Mesh mesh;
    for (const Vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // Must not be parallel to the normal, or the cross product below would be zero. Each face
        // has its own 4 vertices, which keeps the edges hard.
        const Vec3 up = normal.y == 0 ? kUp : kForward;
        mesh.Append(Face(normal / 2, Cross(normal, up) / 2, up / 2), {});
    }
    return mesh;
}

Mesh BuildSphere() {
    constexpr std::uint32_t kRings = 12, kSegments = 20;
    Mesh mesh;
    for (std::uint32_t ring = 0; ring <= kRings; ++ring) {
        for (std::uint32_t segment = 0; segment <= kSegments; ++segment) {
            const Vec2 uv{static_cast<float>(segment) / kSegments, static_cast<float>(ring) / kRings};
            const Vec3 normal = Quat::FromAngles(90 - 180 * uv.y, -360 * uv.x, 0) * kForward;
            mesh.vertices.push_back({normal / 2, normal, uv});
            // The last ring and segment add vertices but start no cells. The extra segment repeats
            // the first one's positions with u = 1, so that the texture closes without running
            // backwards: 13 x 21 = 273 vertices.
            if (ring == kRings || segment == kSegments) continue;
            const std::uint32_t here = ring * (kSegments + 1) + segment, above = here + kSegments + 1;
            mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
        }
    }
    return mesh;
}

}  // namespace

const MeshPtr& Primitives::Cube() {
    static const MeshPtr mesh = Share(BuildCube());
    return mesh;
}

const MeshPtr& Primitives::Sphere() {
    static const MeshPtr mesh = Share(BuildSphere());
    return mesh;
}

const MeshPtr& Primitives::Quad() {
    static const MeshPtr mesh = Share(Face({}, kRight / 2, kUp / 2));
    return mesh;
}

const MeshPtr& Primitives::Plane() {
    // Ten units a side. The two minus signs cancel out in the normal and only turn the texture
    // round.
    static const MeshPtr mesh = Share(Face({}, kRight * -5, kForward * -5));
    return mesh;
}

}  // namespace Engine
