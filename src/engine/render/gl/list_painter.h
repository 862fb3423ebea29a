#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"

namespace Engine::Gl {

/// Which shadow maps a pass may sample.
struct ShadowReach {
    bool any = false;
    std::array<Plane, 6> nearVolume;
};

/// Turns a draw list into draw calls on the bound target, joining what can be drawn together.
class ListPainter {
public:
    explicit ListPainter(Device& device);

    /// The solid meshes into a depth map, with the shaders' `features` besides.
    void PaintDepth(const DrawList& list, unsigned features = 0);
    /// The solid meshes, nearest first, and then the decals on them.
    void PaintSolids(const DrawList& list, const ShadowReach& shadows);
    /// See-through meshes and quads, furthest first.
    void PaintSeeThrough(const DrawList& list, const ShadowReach& shadows);

private:
    using MeshItem = DrawList::MeshItem;
    using QuadRun = DrawList::QuadRun;

    struct Instance {
        Vec4 worldRows[3];
        Color tint, paint;
    };
    /// Instances of one mesh part, or quads, for one draw call.
    struct Batch {
        const MeshItem* mesh = nullptr;
        const QuadRun* quads = nullptr;
        unsigned features = 0;
        std::size_t first = 0, count = 0;  ///< In `instances` or `quadIndices`.
        float nearest = 0;
    };

    void BatchSolids(const DrawList& list, const ShadowReach* shadows, unsigned depthFeatures = 0);
    void AddToBatches(const MeshItem& item, unsigned features);
    void AddToBatches(const QuadRun& run);
    void ClearBatches();
    void DrawBatches(const DrawList& list);
    void DrawMeshes(const DrawList& list, const Batch& batch, const Program& program);
    void PaintDecal(const DrawList& list, const DrawList::Decal& decal);
    void ApplyMaterial(const DrawList::Item& item, const TexturePtr& texture, Blend blend, const Program& program);

    Device& device;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<std::uint32_t> quadIndices;
    Buffer instanceBuffer, quadVertexBuffer, quadIndexBuffer;
    VertexArray quadArray;
};

}  // namespace Engine::Gl
