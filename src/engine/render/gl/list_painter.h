#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

/// Which shadow maps a pass may sample.
struct ShadowReach {
    bool any = false;
};

/// Turns a draw list into draw calls on the bound target, joining what can be drawn together.
class ListPainter {
public:
    explicit ListPainter(Device& device);

    /// Forgets the skinned meshes posed for the last frame. Call as each frame starts.
    void BeginFrame();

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
    /// Instances of one mesh part, or quads, or skinned meshes posed for the frame, for one draw call.
    struct Batch {
        const MeshItem* mesh = nullptr;
        const QuadRun* quads = nullptr;
        unsigned features = 0;
        std::size_t first = 0, count = 0;  ///< In `instances` or `quadIndices`.
        float nearest = 0;
        bool posed = false;  ///< Its one instance draws `posedVertices` from `firstIndex` of the posed indices.
        std::size_t firstIndex = 0, indexCount = 0;
    };
    /// Where a view's vertices, posed in this frame, start in `posedVertices`.
    struct Posing {
        const Mesh* mesh;
        std::uint32_t firstVertex;
    };

    void BatchSolids(const DrawList& list, const ShadowReach* shadows, unsigned depthFeatures = 0);
    /// The depth of the solids that hide the most, before any solid is shaded.
    void PaintHidingDepth(const DrawList& list);
    void AddToBatches(const DrawList& list, const MeshItem& item, unsigned features);
    void AddToBatches(const QuadRun& run);
    /// Adds the part of a skinned mesh, posed once a frame, to a batch of posed meshes.
    void AddPosed(const DrawList& list, const MeshItem& item, unsigned features);
    std::uint32_t FirstPosedVertex(const DrawList& list, const MeshItem& item);
    /// Grows the posed vertices' buffer to hold at least `vertices`, keeping this frame's.
    void MakePosedRoom(std::size_t vertices);
    /// Writes the pass's posed indices into their buffer.
    void UploadPosedIndices();
    void ClearBatches();
    /// Hands the batches' instances and posed meshes to the device.
    void UploadBatches();
    /// `depthOnlyOffset` pushes what goes into a depth map alone away from the light.
    void DrawBatches(Vec2 depthOnlyOffset = {});
    void DrawMeshes(const Batch& batch);
    void PaintDecal(const DrawList& list, const DrawList::Decal& decal);
    void ApplyMaterial(const DrawList::Item& item, const TexturePtr& texture, Blend blend, const Program& program);

    Device& device;
    std::vector<Batch> batches;
    std::vector<Instance> instances;
    std::vector<std::uint32_t> quadIndices;
    /// The skinned meshes of this frame, bent on the processor once for all its passes straight into the driver's
    /// buffer in world space, and the indices of the pass being drawn, written into a buffer of their own. Those of
    /// many people are one draw call.
    std::unique_ptr<Buffer> posedVertices = std::make_unique<Buffer>();
    std::size_t posedRoom = 0, posedCount = 0;  ///< Vertices the buffer holds room for, and this frame's in it.
    /// Where the parts of the posed meshes that the pass draws lie, in their batches' order.
    struct PosedPart {
        const Mesh* mesh;
        MeshPart part;
        std::uint32_t firstVertex;
    };
    std::vector<PosedPart> posedParts;
    std::size_t posedIndexCount = 0, posedIndexRoom = 0;  ///< The pass's indices, and the bytes their buffer holds.
    std::unordered_map<const View*, Posing> posings;
    Buffer instanceBuffer, quadVertexBuffer, quadIndexBuffer, posedIndexBuffer;
    VertexArray quadArray;
};

}  // namespace Engine::Gl
