/*
 * Thins a mesh by merging nearby vertices that look alike. `GroupOf` gives each vertex a key,
 * `Representatives` picks one existing vertex for each key, and `Coarsened` rebuilds the triangles
 * from those and drops the ones that collapse. Since survivors are copied rather than averaged,
 * their skin weights and other attributes stay valid.
 */
#include "engine/render/coarse_mesh.h"

#include <bit>
#include <unordered_map>

namespace Engine {
namespace {

/// Less than this share of the triangles left out is not worth a second mesh.
constexpr float kLeastSaving = 0.25f;

/// The one of the six axis directions nearest `normal`, 0..5.
std::uint32_t Facing(Vec3 normal) {
    // Ties go to the earlier axis. A normal along -y gives axis 1 and a negative sign, hence 3.
    int axis = 0;
    for (int other = 1; other < 3; ++other) {
        if (std::abs(normal[other]) > std::abs(normal[axis])) axis = other;
    }
    return static_cast<std::uint32_t>(axis * 2 + (normal[axis] < 0 ? 1 : 0));
}

// A mesh without skin gives 0 throughout, so bones then separate nothing. Equal weights choose the
// first.
std::uint8_t LeadingBone(const Mesh& mesh, std::size_t vertex) {
    if (mesh.skin.empty()) return 0;
    const SkinWeights& skin = mesh.skin[vertex];
    const auto heaviest = std::ranges::max_element(skin.weights) - skin.weights.begin();
    return skin.bones[static_cast<std::size_t>(heaviest)];
}

// Multiplying after each value makes the order count, so cells (1, 2, 3) and (3, 2, 1) get
// different hashes. Unsigned overflow simply wraps.
std::size_t Mixed(std::size_t hash, std::size_t value) { return (hash ^ value) * 0x9E3779B97F4A7C15; }

/// Which vertices may become one.
std::size_t GroupOf(const Mesh& mesh, std::size_t vertex, float cell) {
    const Vertex& at = mesh.vertices[vertex];
    std::size_t hash = 0;
    // Rounding down keeps cells equal in size across zero: with a cell of 0.06, -0.01 falls in
    // cell -1 and 0.01 in cell 0. The signed step in the cast is needed because a negative float
    // has no defined conversion to an unsigned type.
    for (int axis = 0; axis < 3; ++axis)
        hash = Mixed(hash, static_cast<std::size_t>(static_cast<std::int64_t>(std::floor(at.position[axis] / cell))));
    hash = Mixed(hash, Facing(at.normal));
    hash = Mixed(hash, LeadingBone(mesh, vertex));
    return Mixed(hash, std::bit_cast<std::uint32_t>(at.color));
}

/// For each vertex, the one that stands for its group: the member nearest the group's middle.
std::vector<std::uint32_t> Representatives(const Mesh& mesh, float cell) {
    struct Group {
        Vec3 sum;
        int count = 0;
        std::uint32_t chosen = 0;
        float chosenDistance = kInfinity;
    };
    std::unordered_map<std::size_t, Group> groups;
    // Pointers into an `unordered_map` stay valid while it grows, which spares a second lookup for
    // each vertex.
    std::vector<Group*> groupOf(mesh.vertices.size());
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        Group& group = groups[GroupOf(mesh, vertex, cell)];
        group.sum += mesh.vertices[vertex].position;
        ++group.count;
        groupOf[vertex] = &group;
    }
    // Needs a pass of its own, as a group's middle is known only once all its members are summed.
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
        Group& group = *groupOf[vertex];
        const float distance =
            (mesh.vertices[vertex].position - group.sum / static_cast<float>(group.count)).LengthSquared();
        // Strictly less, so the first of equally near members is chosen and the result does not
        // depend on the map's order.
        if (distance < group.chosenDistance) {
            group.chosenDistance = distance;
            group.chosen = static_cast<std::uint32_t>(vertex);
        }
    }
    std::vector<std::uint32_t> chosen(mesh.vertices.size());
    for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) chosen[vertex] = groupOf[vertex]->chosen;
    return chosen;
}

}  // namespace

MeshPtr Coarsened(const Mesh& mesh, float cell) {
    const std::vector<std::uint32_t> chosen = Representatives(mesh, cell);
    auto coarse = std::make_shared<Mesh>();
    coarse->inverseBindPoses = mesh.inverseBindPoses;
    std::unordered_map<std::uint32_t, std::uint32_t> renumbered;
    // Numbers a vertex on first use and copies its skin along with it, so both arrays stay in
    // step. Vertices 40, 7, 40 become 0, 1, 0, and those that no triangle uses are left out.
    const auto keep = [&](std::uint32_t vertex) {
        const auto [slot, added] = renumbered.try_emplace(vertex, static_cast<std::uint32_t>(coarse->vertices.size()));
        if (added) {
            coarse->vertices.push_back(mesh.vertices[vertex]);
            if (!mesh.skin.empty()) coarse->skin.push_back(mesh.skin[vertex]);
        }
        return slot->second;
    };
    for (int index = 0; index < mesh.PartCount(); ++index) {
        const MeshPart part = mesh.Part(index);
        const auto first = static_cast<std::uint32_t>(coarse->indices.size());
        for (std::uint32_t at = part.firstIndex; at + 3 <= part.firstIndex + part.indexCount; at += 3) {
            const std::uint32_t a = chosen[mesh.indices[at]], b = chosen[mesh.indices[at + 1]],
                                c = chosen[mesh.indices[at + 2]];
            // Two corners in one group leave only a line or a point.
            if (a == b || b == c || c == a) continue;
            for (const std::uint32_t corner : {a, b, c}) coarse->indices.push_back(keep(corner));
        }
        // Added even when no triangle is left, so part numbers match those of the source mesh.
        coarse->parts.push_back({first, static_cast<std::uint32_t>(coarse->indices.size()) - first});
    }
    const auto kept = static_cast<float>(coarse->indices.size()), had = static_cast<float>(mesh.indices.size());
    // Index counts give the same share as triangle counts: of 300 indices, at most 225 may remain.
    return kept <= had * (1 - kLeastSaving) ? coarse : nullptr;
}

}  // namespace Engine
