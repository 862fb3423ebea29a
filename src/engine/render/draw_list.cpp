/*
 * Gathers what is to be drawn in one pass from one viewpoint: mesh parts, bone matrices, quads and
 * decals, each in its own vector. Begin empties them, and Add makes a view current while that view
 * submits itself, so that what it appends takes its tint, sorting order and distance through
 * ItemOf. Items appended while no view is current, such as the debug lines, carry the material's
 * values alone. Quads join the run begun last, so BeginQuads has to come before AddQuad.
 */
#include "engine/render/draw_list.h"

#include "engine/render/debug_draw.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace Engine {
namespace {

/// Beyond this a skinned mesh, a person, spans few enough pixels to be drawn coarse; below High, this share of it
/// as far as `Environment::reachScale` has it.
constexpr float kCoarseMetres = 30;

}  // namespace

bool DrawList::MeshItem::IsSeeThrough() const {
    return material->blend == Blend::Alpha || material->blend == Blend::Additive || tint.a < 1 || !material->depthTest;
}

void DrawList::Begin(const Viewpoint& from) {
    viewpoint = from;
    // Zero leaves coarse meshes off, which is how an orthographic viewpoint stays unless
    // JudgeDetailFrom is called. Such a call has to follow Begin, which would otherwise undo it.
    coarseBeyond = 0;
    if (!from.orthographic) JudgeDetailFrom(from.pose.position);
    meshes.clear();
    bones.clear();
    quadRuns.clear();
    vertices.clear();
    decals.clear();
}

void DrawList::JudgeDetailFrom(Vec3 eye) {
    detailEye = eye;
    // With a reachScale of 0.5, coarse meshes start at 15 metres.
    coarseBeyond = kCoarseMetres * Environment::Current().reachScale;
}

void DrawList::Add(const View& view, const Bounds& worldBounds) {
    // Items keep this raw pointer after Add returns, so the view has to outlive the use of the
    // list.
    current = &view;
    currentBounds = worldBounds;
    view.Submit(*this);
    current = nullptr;
}

// In perspective the length of the result is the distance from the eye, which AddDebugLines relies
// on; an orthographic viewpoint has the same direction for each point.
Vec3 DrawList::SightLine(Vec3 point) const {
    return viewpoint.orthographic ? viewpoint.pose.rotation * kForward : point - viewpoint.pose.position;
}

DrawList::Item DrawList::ItemOf(const Material& material) const {
    if (!current) return {.material = &material, .tint = material.color};
    const Vec3 center = currentBounds.Center();
    // The distance is measured along the sight line. A centre 4 ahead and 3 aside is 5 away in
    // perspective, but 4 away when orthographic, where only depth counts.
    return {.view = current,
            .material = &material,
            .tint = current->properties.ColorOr(kColorProperty, material.color),
            .distance = Dot(center - viewpoint.pose.position, SightLine(center).Normalized()),
            .sortingOrder = current->sortingOrder,
            .progress = current->properties.FloatOr(kProgressProperty, material.properties.FloatOr(kProgressProperty))};
}

void DrawList::AddMesh(const MeshPtr& mesh, const Mat4& toWorld) {
    for (int part = 0; part < mesh->PartCount(); ++part) {
        if (mesh->Part(part).indexCount == 0) continue;
        // A part beyond the end of the view's materials, or with a null one, falls back to the
        // default: with two materials, the third part of a mesh uses Material::Default().
        const bool given = part < std::ssize(current->materials) && current->materials[part];
        meshes.push_back(
            {ItemOf(given ? *current->materials[part] : *Material::Default()), mesh, part, toWorld, currentBounds});
    }
}

void DrawList::AddSkinnedMesh(const MeshPtr& mesh, std::size_t firstBone) {
    const std::size_t firstItem = meshes.size();
    // Measured to the nearest point of the bounds, not the centre, so a large mesh stays fine
    // while any side of its bounds is close. It uses detailEye, which may differ from the
    // viewpoint's own position.
    const bool far =
        coarseBeyond > 0 && (currentBounds.Nearest(detailEye) - detailEye).LengthSquared() > Square(coarseBeyond);
    // The first bone tells whether the skin is mirrored.
    AddMesh(far ? mesh->Coarse() : mesh, firstBone < bones.size() ? bones[firstBone] : Mat4{});
    // AddMesh appends an item for each part that has indices, so all items from firstItem on
    // belong to this mesh. The bone count runs to the end of `bones`, so the view has to append
    // all its matrices before this call.
    for (MeshItem& item : std::span(meshes).subspan(firstItem)) {
        item.firstBone = firstBone;
        item.boneCount = bones.size() - firstBone;
    }
}

void DrawList::BeginQuads(const Material& material, const TexturePtr& texture) {
    // The run starts at the present end of `vertices`. Since AddQuad extends only the last run,
    // the runs lie one after another without overlap.
    quadRuns.push_back({ItemOf(material), texture ? texture : material.texture, vertices.size()});
}

void DrawList::AddQuad(const std::array<StreamVertex, 4>& corners) {
    // There has to be a run by now: back() on an empty vector is undefined.
    QuadRun& run = quadRuns.back();
    for (const StreamVertex& corner : corners)
        vertices.push_back({corner.position, corner.uv, corner.color * run.tint});
    run.vertexCount += corners.size();
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv) {
    AddQuad({{{center - right - up, uv.Min(), color},
              {center - right + up, {uv.x, uv.Max().y}, color},
              {center + right + up, uv.Max(), color},
              {center + right - up, {uv.Max().x, uv.y}, color}}});
}

void DrawList::AddDecal(const Material& material, const Viewpoint& projection, LayerMask receiverLayers) {
    decals.push_back({ItemOf(material), projection, receiverLayers});
}

void DrawList::AddDebugLines(float pictureHeight) {
    constexpr float kWidthPixels = 2;
    const std::span<const DebugDraw::Segment> segments = DebugDraw::Segments();
    const std::span<const DebugDraw::Fill> fills = DebugDraw::Fills();
    if (segments.empty() && fills.empty()) return;
    BeginQuads(PlainQuadMaterial());
    for (const DebugDraw::Fill& fill : fills) {
        const auto& [a, b, c, d] = fill.corners;
        AddQuad({{{a, {}, fill.color}, {b, {}, fill.color}, {c, {}, fill.color}, {d, {}, fill.color}}});
        AddQuad({{{d, {}, fill.color}, {c, {}, fill.color}, {b, {}, fill.color}, {a, {}, fill.color}}});
    }
    for (const DebugDraw::Segment& line : segments) {
        const auto aside = [&](Vec3 point) {
            // At distance d the picture is 2 * d * halfSize.y high, so this is the size of one
            // pixel there, half of the two wanted. At distance 10, with halfSize.y 0.5 and 1000
            // pixels, it is 0.01. Each end gets its own width, which keeps the line even on screen
            // as it recedes.
            const float halfWidth = SightLine(point).Length() * viewpoint.halfSize.y * kWidthPixels / pictureHeight;
            return Cross((line.to - line.from).Normalized(), SightLine(point)).Normalized() * halfWidth;
        };
        const Vec3 atFrom = aside(line.from), atTo = aside(line.to);
        AddQuad({{{line.from - atFrom, {}, line.color},
                  {line.from + atFrom, {}, line.color},
                  {line.to + atTo, {}, line.color},
                  {line.to - atTo, {}, line.color}}});
    }
}

const Material& PlainQuadMaterial() {
    // Static because ItemOf stores the material's address, which has to stay valid after the call
    // that queued the quads.
    static const Material plain{.shading = Shading::Unlit, .blend = Blend::Alpha};
    return plain;
}

}  // namespace Engine
