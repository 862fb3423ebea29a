#include "engine/render/gl/list_painter.h"

#include <algorithm>
#include <tuple>

#include "engine/render/builtin_textures.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/skinning.h"
#include "engine/render/view.h"
#include "engine/scene/scene_object.h"

namespace Engine::Gl {
namespace {

/// A view with a draw distance thins out over this last share of it, so that it does not pop in.
constexpr float kFadingShare = 0.1f;

/// Whether some of the item lies where it thins out, or it is thinned out as a whole.
bool Fades(const DrawList::MeshItem& item) {
    if (item.IsSeeThrough()) return false;
    const float limit = item.view->Reach();
    return item.view->opacity < 1 ||
           (limit > 0 && item.distance + item.bounds.Size().Length() > limit * (1 - kFadingShare));
}

/// Where the item starts to thin out, one over the depth of that band, and its opacity.
Vec4 FadeOf(const View& view) {
    const float limit = view.Reach(), band = limit * kFadingShare;
    return limit > 0 ? Vec4{limit - band, 1 / band, view.opacity, 0} : Vec4{0, 0, view.opacity, 0};
}

/// Facades nearer than this, by the middle of their bounds, have their depth laid down before the solids are shaded.
/// Farther ones cover too little of the picture to pay for drawing their triangles twice.
constexpr float kHidingReach = 60;

/// Depth offsets, as `glPolygonOffset` takes them.
constexpr Vec2 kLayerOffset{-0.5f, -4}, kDecalOffset{-2, -16}, kShadowOffset{1.5f, 2};

void OffsetDepth(Vec2 offset) {
    Switch(GL_POLYGON_OFFSET_FILL, offset != Vec2{});
    glPolygonOffset(offset.x, offset.y);
}

unsigned DepthFeatures(const DrawList::MeshItem& item) {
    const bool holed = item.material->blend == Blend::Cutout && item.material->texture;
    return kDepthOnly | (holed ? kCutout | kTextured : 0u);
}

unsigned ColorFeatures(const DrawList::MeshItem& item, const ShadowReach& shadows) {
    const Material& material = *item.material;
    unsigned features = material.blend == Blend::Cutout ? kCutout : 0u;
    const unsigned textured = material.texture ? kTextured : 0u;
    switch (material.shading) {
        case Shading::Unlit: return features | textured;
        case Shading::Ripple: return features | kRipple;
        case Shading::Lit:
            features |= kLit | textured | (material.grained && Environment::Current().grain ? kGrain : 0u);
            break;
        case Shading::Facade: features |= kLit | (textured ? kFacade : 0u); break;
        case Shading::Water: features |= kWater; break;
    }
    if (material.doubleSided) features |= kTwoSided;
    if (Fades(item)) features |= kFadeOut;
    if (!shadows.any) return features;
    // A view that receives no shadows is spared its own and its neighbours', but still darkens in a tower's. Every
    // other view looks in both maps, though it lies beyond the near one, where that look finds nothing: each program
    // costs the driver some MiB, and those beyond the near map would need programs of their own.
    return features | kFarShadow | (item.view->receiveShadows ? kNearShadow : 0u);
}

Color PaintOf(const DrawList::MeshItem& item) {
    return item.view->properties.ColorOr(kPaintProperty, item.material->properties.ColorOr(kPaintProperty));
}

std::array<float, 4> Channels(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Items with equal keys can be drawn in one call: instances of one mesh part, or skinned meshes of any kind posed
/// for the frame, which share one instance and so its tint and paint.
auto BatchKey(const DrawList::MeshItem& item, unsigned features) {
    const bool posed = item.boneCount > 0;
    return std::tuple(posed ? nullptr : item.mesh.get(), posed ? 0 : item.part, item.material, features, item.progress,
                      item.IsSeeThrough(), Mirrors(item.toWorld), item.view->opacity,
                      features & kFadeOut ? item.view->Reach() : 0, Channels(posed ? item.tint : Color{}),
                      Channels(posed ? PaintOf(item) : Color{}));
}

/// The top three rows, as the shaders take an affine matrix.
std::array<Vec4, 3> Rows(const Mat4& matrix) {
    const Mat4 transposed = matrix.Transposed();
    return {transposed.columns[0], transposed.columns[1], transposed.columns[2]};
}

Blend SeeThroughBlend(const Material& material) {
    return material.blend == Blend::Additive ? Blend::Additive : Blend::Alpha;
}

}  // namespace

ListPainter::ListPainter(Device& device) : device(device) {
    glBindVertexArray(quadArray);
    glBindBuffer(GL_ARRAY_BUFFER, quadVertexBuffer);
    PointInput(kPosition, 3, GL_FLOAT, sizeof(StreamVertex), offsetof(StreamVertex, position));
    PointInput(kUv, 2, GL_FLOAT, sizeof(StreamVertex), offsetof(StreamVertex, uv));
    PointInput(kColor, 4, GL_FLOAT, sizeof(StreamVertex), offsetof(StreamVertex, color));
}

void ListPainter::BeginFrame() {
    posings.clear();
    posedCount = 0;
}

void ListPainter::PaintDepth(const DrawList& list, unsigned features) {
    BatchSolids(list, nullptr, features);
    DrawBatches(kShadowOffset);
}

void ListPainter::PaintSolids(const DrawList& list, const ShadowReach& shadows) {
    PaintHidingDepth(list);
    BatchSolids(list, &shadows);
    DrawBatches();
    for (const DrawList::Decal& decal : list.decals) PaintDecal(list, decal);
}

/// Without `shadows`, for a depth map.
void ListPainter::BatchSolids(const DrawList& list, const ShadowReach* shadows, unsigned depthFeatures) {
    std::vector<std::pair<const MeshItem*, unsigned>> solids;
    for (const MeshItem& item : list.meshes) {
        if (!item.IsSeeThrough())
            solids.emplace_back(&item, shadows ? ColorFeatures(item, *shadows) : DepthFeatures(item) | depthFeatures);
    }
    std::ranges::stable_sort(solids, {}, [](const auto& solid) { return BatchKey(*solid.first, solid.second); });
    ClearBatches();
    for (const auto& [item, features] : solids) AddToBatches(list, *item, features);
    // Hidden pixels are rejected before they are shaded. Water is dear and lies under everything. Batches as near as
    // each other keep the list's order, so that where they meet at equal depth the same one shows in every run.
    std::ranges::stable_sort(batches, {}, [&list](const Batch& batch) {
        return std::tuple(batch.features & kWater, batch.nearest, batch.mesh - list.meshes.data());
    });
}

// A block's facades are drawn as one mesh, whose far walls may come before its near ones, and the ground and the
// detail around a block are often nearer by the middle of their bounds than its walls, which then cover much of
// them. Laying the facades' depth down first, at the same depths as their shaded pixels, leaves only what shows to
// be shaded, and the picture is the same.
void ListPainter::PaintHidingDepth(const DrawList& list) {
    ClearBatches();
    for (const MeshItem& item : list.meshes) {
        const Material& material = *item.material;
        const bool hiding = material.shading == Shading::Facade && material.blend == Blend::Opaque &&
                            material.depthTest && !Fades(item) && item.distance < kHidingReach;
        if (hiding) AddToBatches(list, item, kDepthOnly);
    }
    if (batches.empty()) return;
    std::ranges::stable_sort(batches, {}, &Batch::nearest);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawBatches();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void ListPainter::PaintSeeThrough(const DrawList& list, const ShadowReach& shadows) {
    struct Entry {
        const DrawList::Item* item;
        bool isMesh;
    };
    std::vector<Entry> entries;
    for (const MeshItem& item : list.meshes) {
        if (item.IsSeeThrough()) entries.push_back({&item, true});
    }
    for (const QuadRun& run : list.quadRuns) {
        if (run.vertexCount > 0) entries.push_back({&run, false});
    }
    std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
        const DrawList::Item& item = *entry.item;
        return std::tuple(item.material->shading != Shading::Water, item.sortingOrder, -item.distance);
    });

    ClearBatches();
    for (const auto& [item, isMesh] : entries) {
        if (isMesh) {
            const auto& mesh = static_cast<const MeshItem&>(*item);
            AddToBatches(list, mesh, ColorFeatures(mesh, shadows));
        } else {
            AddToBatches(static_cast<const QuadRun&>(*item));
        }
    }
    glBindVertexArray(quadArray);
    Fill(GL_ARRAY_BUFFER, quadVertexBuffer, std::span(list.vertices), GL_STREAM_DRAW);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, quadIndexBuffer, quadIndices, GL_STREAM_DRAW);
    DrawBatches();
}

void ListPainter::ClearBatches() {
    batches.clear();
    instances.clear();
    quadIndices.clear();
    posedParts.clear();
    posedIndexCount = 0;
}

void ListPainter::AddToBatches(const DrawList& list, const MeshItem& item, unsigned features) {
    if (item.boneCount > 0) return AddPosed(list, item, features);
    const bool joins = !batches.empty() && batches.back().mesh && !batches.back().posed &&
                       BatchKey(*batches.back().mesh, batches.back().features) == BatchKey(item, features);
    if (!joins)
        batches.push_back({.mesh = &item, .features = features, .first = instances.size(), .nearest = item.distance});
    ++batches.back().count;
    batches.back().nearest = std::min(batches.back().nearest, item.distance);

    const auto [row0, row1, row2] = Rows(item.toWorld);
    instances.push_back({{row0, row1, row2}, item.tint, PaintOf(item)});
}

void ListPainter::AddPosed(const DrawList& list, const MeshItem& item, unsigned features) {
    const bool joins = !batches.empty() && batches.back().posed &&
                       BatchKey(*batches.back().mesh, batches.back().features) == BatchKey(item, features);
    if (!joins) {
        batches.push_back({.mesh = &item,
                           .features = features,
                           .first = instances.size(),
                           .count = 1,
                           .nearest = item.distance,
                           .posed = true,
                           .firstIndex = posedIndexCount});
        const auto [row0, row1, row2] = Rows(Mat4{});
        instances.push_back({{row0, row1, row2}, item.tint, PaintOf(item)});
    }
    Batch& batch = batches.back();
    batch.nearest = std::min(batch.nearest, item.distance);

    const MeshPart part = item.mesh->Part(item.part);
    posedParts.push_back({item.mesh.get(), part, FirstPosedVertex(list, item)});
    posedIndexCount += part.indexCount;
    batch.indexCount = posedIndexCount - batch.firstIndex;
}

std::uint32_t ListPainter::FirstPosedVertex(const DrawList& list, const MeshItem& item) {
    const auto [posing, added] =
        posings.try_emplace(item.view, Posing{item.mesh.get(), static_cast<std::uint32_t>(posedCount)});
    if (!added && posing->second.mesh == item.mesh.get()) return posing->second.firstVertex;
    const Mesh& mesh = *item.mesh;
    posing->second = {&mesh, static_cast<std::uint32_t>(posedCount)};
    MakePosedRoom(posedCount + mesh.vertices.size());
    // The last frame's draws may still read the buffer: its first skin of a frame lets the driver give it new storage
    // rather than wait, and the rest of the frame's need not wait, as this frame's draws read only those before them.
    const GLbitfield unwaited = posedCount == 0 ? GL_MAP_INVALIDATE_BUFFER_BIT : GL_MAP_UNSYNCHRONIZED_BIT;
    auto* const into =
        static_cast<Vertex*>(MapForWriting(GL_COPY_WRITE_BUFFER, *posedVertices, posedCount * sizeof(Vertex),
                                           mesh.vertices.size() * sizeof(Vertex), unwaited));
    WritePosed(mesh, std::span(list.bones).subspan(item.firstBone, item.boneCount), {into, mesh.vertices.size()});
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
    posedCount += mesh.vertices.size();
    return posing->second.firstVertex;
}

void ListPainter::MakePosedRoom(std::size_t vertices) {
    constexpr std::size_t kLeastRoom = 16384;
    if (vertices <= posedRoom) return;
    const std::size_t room = std::max({vertices, 2 * posedRoom, kLeastRoom});
    auto grown = std::make_unique<Buffer>();
    glBindBuffer(GL_COPY_WRITE_BUFFER, *grown);
    glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(room * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    if (posedCount > 0) {
        glBindBuffer(GL_COPY_READ_BUFFER, *posedVertices);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, 0,
                            static_cast<GLsizeiptr>(posedCount * sizeof(Vertex)));
    }
    posedVertices = std::move(grown);
    posedRoom = room;
}

void ListPainter::UploadBatches() {
    Fill<Instance>(GL_ARRAY_BUFFER, instanceBuffer, instances, GL_STREAM_DRAW);
    if (posedIndexCount > 0) UploadPosedIndices();
}

void ListPainter::UploadPosedIndices() {
    const std::size_t bytes = posedIndexCount * sizeof(std::uint32_t);
    if (bytes > posedIndexRoom) {
        posedIndexRoom = std::max(bytes, 2 * posedIndexRoom);
        glBindBuffer(GL_COPY_WRITE_BUFFER, posedIndexBuffer);
        glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(posedIndexRoom), nullptr, GL_STREAM_DRAW);
    }
    // An earlier pass's draws may still read them.
    auto* into = static_cast<std::uint32_t*>(
        MapForWriting(GL_COPY_WRITE_BUFFER, posedIndexBuffer, 0, bytes, GL_MAP_INVALIDATE_BUFFER_BIT));
    for (const PosedPart& posedPart : posedParts) {
        const std::span<const std::uint32_t> indices(posedPart.mesh->indices);
        for (const std::uint32_t index : indices.subspan(posedPart.part.firstIndex, posedPart.part.indexCount))
            *into++ = posedPart.firstVertex + index;
    }
    glUnmapBuffer(GL_COPY_WRITE_BUFFER);
}

void ListPainter::AddToBatches(const QuadRun& run) {
    const QuadRun* last = batches.empty() ? nullptr : batches.back().quads;
    if (!last || last->material != run.material || last->texture != run.texture || last->progress != run.progress) {
        const unsigned features = run.material->shading == Shading::Ripple ? kRipple : run.texture ? kTextured : 0u;
        batches.push_back({.quads = &run, .features = features, .first = quadIndices.size()});
    }
    for (std::size_t vertex = run.firstVertex; vertex < run.firstVertex + run.vertexCount; vertex += 4) {
        for (const std::uint32_t corner : kQuadCorners) quadIndices.push_back(vertex + corner);
    }
    batches.back().count = quadIndices.size() - batches.back().first;
}

void ListPainter::DrawBatches(Vec2 depthOnlyOffset) {
    UploadBatches();
    for (const Batch& batch : batches) {
        const Program& program = device.Use(batch.mesh ? kMeshShader : kStreamShader, batch.features);
        if (batch.mesh) {
            const Material& material = *batch.mesh->material;
            const Blend blend = batch.mesh->IsSeeThrough() ? SeeThroughBlend(material) : Blend::Opaque;
            ApplyMaterial(*batch.mesh, batch.features & (kTextured | kFacade) ? material.texture : nullptr, blend,
                          program);
            if (batch.features & kDepthOnly && depthOnlyOffset != Vec2{}) OffsetDepth(depthOnlyOffset);
            if (batch.features & (kWater | kGrain)) device.Bind(kNoiseUnit, BuiltinTextures::CloudsAndWaves());
            if (batch.features & kFadeOut) SetUniform(program.fadeOut, FadeOf(*batch.mesh->view));
            DrawMeshes(batch);
        } else {
            ApplyMaterial(*batch.quads, batch.quads->texture, SeeThroughBlend(*batch.quads->material), program);
            glDisable(GL_CULL_FACE);
            glBindVertexArray(quadArray);
            device.Draw(batch.first, batch.count);
        }
    }
    OffsetDepth({});
}

void ListPainter::ApplyMaterial(const DrawList::Item& item, const TexturePtr& texture, Blend blend,
                                const Program& program) {
    const Material& material = *item.material;
    if (texture) device.Bind(kSurfaceUnit, texture);
    Device::SetBlend(blend);
    Switch(GL_DEPTH_TEST, material.depthTest);
    OffsetDepth(kLayerOffset * static_cast<float>(material.depthLayer));
    SetUniform(program.uvTransform, {material.uvScale.x, material.uvScale.y, material.uvOffset.x, material.uvOffset.y});
    SetUniform(program.emission, ToVec4(material.properties.ColorOr(kEmissionProperty, Colors::kBlack)));
    SetUniform(program.surface, {material.hazed ? 1.f : 0.f, blend == Blend::Additive ? 1.f : 0.f, item.progress,
                                 blend == Blend::Opaque ? 1.f : 0.f});
}

void ListPainter::DrawMeshes(const Batch& batch) {
    const MeshItem& item = *batch.mesh;
    Switch(GL_CULL_FACE, !item.material->doubleSided);
    glFrontFace(Mirrors(item.toWorld) ? GL_CCW : GL_CW);

    if (batch.posed) {
        device.BindStream(*posedVertices, posedIndexBuffer);
    } else {
        device.Bind(item.mesh);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint input = 0; input < sizeof(Instance) / sizeof(Vec4); ++input) {
        PointInput(kFirstInstanceInput + input, 4, GL_FLOAT, sizeof(Instance),
                   batch.first * sizeof(Instance) + input * sizeof(Vec4));
    }
    if (batch.posed) return device.Draw(batch.firstIndex, batch.indexCount);
    const MeshPart part = item.mesh->Part(item.part);
    device.Draw(part.firstIndex, part.indexCount, batch.count);
}

/// Draws the meshes in the decal's reach once more, with only the decal's picture on them.
void ListPainter::PaintDecal(const DrawList& list, const DrawList::Decal& decal) {
    ClearBatches();
    const std::array<Plane, 6> reach = decal.projection.Planes();
    for (const MeshItem& item : list.meshes) {
        const bool receives = !item.IsSeeThrough() && InMask(decal.receiverLayers, item.view->Object().Layer());
        if (receives && MayBeInside(reach, item.bounds)) AddToBatches(list, item, kDecal);
    }
    UploadBatches();
    const Material& material = *decal.material;
    for (const Batch& batch : batches) {
        const Program& program = device.Use(kMeshShader, batch.features);
        ApplyMaterial(decal, material.texture ? material.texture : BuiltinTextures::SoftDot(),
                      SeeThroughBlend(material), program);
        OffsetDepth(kDecalOffset);
        SetUniform(program.emission, ToVec4(decal.tint));
        glUniformMatrix4fv(program.worldToDecal, 1, GL_FALSE, decal.projection.WorldToClip().Data());
        DrawMeshes(batch);
    }
    OffsetDepth({});
}

}  // namespace Engine::Gl
