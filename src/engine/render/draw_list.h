#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/layers.h"

namespace Engine {

/// A corner of a quad that is made anew for each frame.
struct StreamVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// What views ask to have drawn from one viewpoint. It knows nothing of the graphics device, and lasts one pass.
class DrawList {
public:
    struct Item {
        const View* view = nullptr;  ///< Null for debug lines.
        const Material* material = nullptr;
        Color tint;          ///< The material's colour, or the view's in its place.
        float distance = 0;  ///< From the viewpoint.
        int sortingOrder = 0;
        float progress = 0;  ///< `kProgressProperty`.
    };
    struct MeshItem : Item {
        MeshPtr mesh;
        int part = 0;
        Mat4 toWorld;  ///< For a skinned mesh, its first bone's.
        Bounds bounds;
        std::size_t firstBone = 0, boneCount = 0;  ///< In `bones`.

        bool IsSeeThrough() const;
    };
    struct QuadRun : Item {
        TexturePtr texture;
        std::size_t firstVertex = 0, vertexCount = 0;  ///< In `vertices`, four to a quad.
    };
    struct Decal : Item {
        Viewpoint projection;
        LayerMask receiverLayers = 0;
    };

    std::vector<MeshItem> meshes;
    std::vector<Mat4> bones;
    std::vector<QuadRun> quadRuns;
    std::vector<StreamVertex> vertices;
    std::vector<Decal> decals;

    /// Empties the list. Detail is judged from the viewpoint's eye, unless it is orthographic.
    void Begin(const Viewpoint& from);
    /// Skinned meshes far enough from `eye` are drawn coarse (`Mesh::Coarse`): for a pass that draws a camera's
    /// shadows.
    void JudgeDetailFrom(Vec3 eye);
    /// Has `view` submit itself.
    void Add(const View& view, const Bounds& worldBounds);
    void AddDebugLines(float pictureHeight);

    // For `View::Submit`:

    const Viewpoint& From() const { return viewpoint; }
    /// The direction, not normalised, in which the viewpoint sees `point`.
    Vec3 SightLine(Vec3 point) const;
    /// Each part of the mesh, with the view's materials.
    void AddMesh(const MeshPtr& mesh, const Mat4& toWorld);
    /// The same, moved by the matrices that the view has appended to `bones` from `firstBone` on.
    void AddSkinnedMesh(const MeshPtr& mesh, std::size_t firstBone);
    /// Starts a run of unlit, two-sided, see-through quads. `texture` stands in for the material's.
    void BeginQuads(const Material& material, const TexturePtr& texture = nullptr);
    /// Four corners, in order around the quad.
    void AddQuad(const std::array<StreamVertex, 4>& corners);
    /// A quad with the bottom-left corner of `uv` at `center - right - up`.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Rect& uv = {0, 0, 1, 1});
    void AddDecal(const Material& material, const Viewpoint& projection, LayerMask receiverLayers);

private:
    Item ItemOf(const Material& material) const;

    Viewpoint viewpoint;
    Vec3 detailEye;
    float coarseBeyond = 0;  ///< 0 is never.
    const View* current = nullptr;
    Bounds currentBounds;
};

/// For quad views that were given no material: unlit and alpha-blended.
const Material& PlainQuadMaterial();

}  // namespace Engine
