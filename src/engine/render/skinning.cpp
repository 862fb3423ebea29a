/*
 * Poses a skinned mesh on the CPU, taking each vertex through a weighted mix of its bone matrices.
 * `AppendPosed` makes room at the end of a vector and hands that tail to `WritePosed`, which
 * checks all sizes before it writes. A `Blend` is built at the start of each run of equal skins
 * and reused until the skin changes.
 */
#include "engine/render/skinning.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/base/log.h"

namespace Engine {
namespace {

/// The blend of the bones of one vertex: its first three columns turn and scale, the last moves.
struct Blend {
    Vec3 columns[4];
    /// Turns normals: the cofactors, by columns, and the sign of the determinant.
    Vec3 cofactors[3];
    float handedness = 1;

    // A slot of weight 0 is skipped before its bone index is used. Weights are taken as given, not
    // normalised.
    Blend(const SkinWeights& skin, std::span<const Mat4> bones) : columns{} {
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            if (skin.weights[i] == 0) continue;
            const Mat4& bone = bones[skin.bones[i]];
            for (int column = 0; column < 4; ++column) columns[column] += bone.columns[column].XYZ() * skin.weights[i];
        }
        // Stretched to (2, 1, 1), the cofactors are (1, 0, 0), (0, 2, 0) and (0, 0, 2), so a
        // normal along (1, 1, 0) turns to (1, 2, 0), still square to its surface.
        cofactors[0] = Cross(columns[1], columns[2]);
        cofactors[1] = Cross(columns[2], columns[0]);
        cofactors[2] = Cross(columns[0], columns[1]);
        handedness = Dot(columns[0], cofactors[0]) < 0 ? -1.f : 1.f;
    }

    Vec3 Point(Vec3 p) const { return columns[0] * p.x + columns[1] * p.y + columns[2] * p.z + columns[3]; }

    Vec3 Normal(Vec3 n) const {
        const Vec3 turned = cofactors[0] * n.x + cofactors[1] * n.y + cofactors[2] * n.z;
        const float length = turned.Length();
        // A bone flattened to nothing gives a zero normal, returned as it is rather than divided
        // by zero.
        return length > 0 ? turned * (handedness / length) : turned;
    }
};

// Compares bytes, so a needless mismatch costs no more than a rebuilt blend.
bool SameSkin(const SkinWeights& a, const SkinWeights& b) { return std::memcmp(&a, &b, sizeof(SkinWeights)) == 0; }

}  // namespace

void AppendPosed(const Mesh& mesh, std::span<const Mat4> bones, std::vector<Vertex>& posed) {
    const std::size_t first = posed.size();
    posed.resize(first + mesh.vertices.size());
    // The span is taken after `resize`, which may move the whole buffer.
    WritePosed(mesh, bones, std::span(posed).subspan(first));
}

void WritePosed(const Mesh& mesh, std::span<const Mat4> bones, std::span<Vertex> into) {
    mesh.Check();
    if (mesh.skin.size() != mesh.vertices.size() || bones.size() < mesh.inverseBindPoses.size())
        Fail("A mesh's skin does not match its vertices and bones");
    if (into.size() != mesh.vertices.size()) Fail("A mesh is posed into room for another number of vertices");
    // Neighbouring vertices mostly hang from the same bones, and share their blend.
    const SkinWeights* lastSkin = nullptr;
    std::optional<Blend> blend;
    for (std::size_t at = 0; at < mesh.vertices.size(); ++at) {
        const SkinWeights& skin = mesh.skin[at];
        if (!lastSkin || !SameSkin(skin, *lastSkin)) blend.emplace(skin, bones);
        lastSkin = &skin;
        Vertex vertex = mesh.vertices[at];
        vertex.position = blend->Point(vertex.position);
        vertex.normal = blend->Normal(vertex.normal);
        into[at] = vertex;
    }
}

}  // namespace Engine
