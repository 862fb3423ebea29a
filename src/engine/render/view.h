#pragma once

#include <span>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace Engine {

class DrawList;
struct Viewpoint;

/// A view whose bounds are this large in some direction, with no draw distance, casts its shadow however far it is
/// from the camera; smaller ones only near it.
inline constexpr float kFarCasterMetres = 25;

/// A component that shows something, while it is enabled and its object active, to the cameras of its object's layer.
class View : public Component {
public:
    static constexpr int kOrder = kEngineOrder;

    /// One for each part of a mesh; other views use the first. Shared with clones. A missing one is drawn with the
    /// view's plain default.
    std::vector<MaterialPtr> materials;
    /// Values for this view alone: `kPaintProperty`, `kColorProperty`, `kProgressProperty`.
    ShadingProperties properties;
    float drawDistance = 0;  ///< Hidden when its bounds are further from the camera, in metres. 0 is no limit.
    /// Below 1 a solid lit view is thinned out to this share of its pixels by a screen-door dither; at 0 cameras do
    /// not draw it at all, though it still casts its shadow.
    float opacity = 1;
    int sortingOrder = 0;  ///< Among see-through things a higher one is painted later, whatever the distance.
    bool castShadows = true;
    bool receiveShadows = true;

    bool IsShown() const { return opacity > 0; }
    /// `drawDistance` as the present level draws it, scaled by `Environment::reachScale`. 0 is no limit.
    float Reach() const;

    /// The first material, or null.
    MaterialPtr SharedMaterial() const;
    void SetMaterial(MaterialPtr material);
    /// The first material, replaced by a copy unless this view already has it to itself: change it freely.
    Material& OwnMaterial();

    /// A world box around all that it shows.
    virtual Bounds WorldBounds() const = 0;
    /// Adds what it shows to one camera's list. Called only for frames that are drawn, so it must change nothing.
    virtual void Submit(DrawList& list) const = 0;

    /// Every enabled view on an active object, in no particular order.
    static std::span<View* const> Active();

    void OnEnable() override;
    void OnDisable() override;

protected:
    const Material& MaterialOr(const Material& fallback) const;

private:
    std::size_t activeIndex = 0;
};

/// A rigid mesh. Views that share mesh and material are drawn together in one call.
class MeshView : public View {
public:
    MeshPtr mesh;

    MeshView() = default;
    explicit MeshView(MeshPtr shown, MaterialPtr material = nullptr);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

/// A mesh bent by bones, wherever in the scene they are; its own object's pose plays no part. Several may share one
/// skeleton, and mesh and materials may be swapped at any time.
class SkinnedView : public MeshView {
public:
    /// One for each of the mesh's `inverseBindPoses`. A missing bone stays at rest under the view's object.
    std::vector<Ref<SceneObject>> bones;
    /// The middle of the bounds, which are large enough for any pose. None means the first bone.
    Ref<SceneObject> rootBone;

    using MeshView::MeshView;

    /// Mesh space to world space, for each bone.
    void AppendSkinMatrices(std::vector<Mat4>& matrices) const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

/// A flat unlit picture in its object's x-y plane, seen from both sides. A material is optional, and supplies blend,
/// shading and depth test but not the texture.
class SpriteView : public View {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};  ///< Channels above 1 brighten it.
    bool faceCamera = false;  ///< Ignores the object's rotation and turns to whoever looks.

    /// The picture's flat box in the object's space.
    Bounds LocalBounds() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;
};

/// Throws its first material's texture, in its colour, along the object's +z onto the solid meshes there.
class DecalView : public View {
public:
    float fieldOfView = 30;  ///< Degrees across the square picture.
    float nearClip = 0.1f;
    float farClip = 20;
    LayerMask receiverLayers = kAllLayers;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) const override;

private:
    Viewpoint Projection() const;
};

}  // namespace Engine
