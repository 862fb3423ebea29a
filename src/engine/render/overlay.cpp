/*
 * Gathers 2D triangles and 3D models into batches in painting order, with one vertex array shared
 * by all batches. Paint empties the overlay and has the registered painters fill it again;
 * rectangles and quads end up in AddTriangles, which joins an earlier batch where that leaves the
 * picture unchanged.
 */
#include "engine/render/overlay.h"

#include <algorithm>
#include <map>

#include "engine/base/run_static.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

// A multimap keeps painters of equal order in the order they were added.
RunStatic<std::multimap<int, std::function<void(Overlay&)>>> painters;

Rect AreaOf(std::span<const OverlayVertex> vertices) {
    Bounds bounds = Bounds::Empty();
    for (const OverlayVertex& vertex : vertices) bounds.Include(Vec3{vertex.position.x, vertex.position.y, 0});
    return Rect::Between(bounds.min.XY(), bounds.max.XY());
}

}  // namespace

Overlay::Batch& Overlay::BatchFor(const OverlayStyle& style, const Rect& area) {
    // Walks back from the newest batch and stops at a model. The style is compared before the
    // overlap, since triangles that join a batch are still drawn after those already in it.
    for (auto batch = batches.rbegin(); batch != batches.rend() && !batch->model; ++batch) {
        if (batch->style == style) return *batch;
        if (std::ranges::any_of(batch->areas, [&](const Rect& earlier) { return earlier.Overlaps(area); })) break;
    }
    return batches.emplace_back(Batch{.style = style});
}

void Overlay::AddTriangles(const OverlayStyle& style, std::span<const OverlayVertex> newVertices,
                           std::span<const std::uint32_t> newIndices) {
    if (newIndices.empty()) return;
    const Rect area = AreaOf(newVertices);
    Batch& batch = BatchFor(style, area);
    batch.areas.push_back(area);
    // Indices are shifted to the shared array: with 8 vertices held, index 2 becomes 10.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), newVertices.begin(), newVertices.end());
    for (const std::uint32_t index : newIndices) batch.indices.push_back(first + index);
}

void Overlay::AddQuad(const OverlayStyle& style, std::span<const OverlayVertex, 4> corners) {
    AddTriangles(style, corners, kQuadCorners);
}

void Overlay::AddRect(const OverlayStyle& style, const Rect& area, const Rect& uv, Rgba8 color) {
    const auto corner = [&](Vec2 at) {
        // `at` runs 0..1 over the rectangle, so its x also serves as the shine coordinate, from
        // left to right.
        return OverlayVertex{area.Min() + area.Size() * at, uv.Min() + uv.Size() * at, color, at.x};
    };
    AddQuad(style, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void Overlay::AddModel(const SceneObject& root, float alpha, std::optional<Rect> clip) {
    batches.push_back({.style = {.clip = clip}, .model = &root, .modelAlpha = alpha});
}

void Overlay::Clear() {
    vertices.clear();
    batches.clear();
}

void Overlay::AddPainter(int order, std::function<void(Overlay&)> painter) {
    painters->emplace(order, std::move(painter));
}

void Overlay::Paint() {
    Clear();
    for (const auto& [order, painter] : *painters) painter(*this);
}

}  // namespace Engine
