/*
 * Keeps the shared list of enabled views, and gives each kind of view its world bounds and its
 * entry in a camera's draw list. Enabling appends a view and disabling takes it out, each view
 * remembering its own slot. Submitting reads the view's mesh, sprite or projection together with
 * its object's pose and hands the result to the list. A skinned view that lacks skin data falls
 * back on the path of a rigid mesh.
 */
#include "engine/render/view.h"

#include "engine/base/run_static.h"
#include "engine/render/draw_list.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

RunStatic<std::vector<View*>> liveViews;

float LargestAxis(Vec3 scale) {
    const Vec3 size = Abs(scale);
    return std::max({size.x, size.y, size.z});
}

}  // namespace

void View::OnEnable() {
    activeIndex = liveViews->size();
    liveViews->push_back(this);
}

// Removal takes constant time: the last view learns its new index and moves into the freed slot.
// Disabling A in A, B, C leaves C, B, so order is not kept.
void View::OnDisable() {
    std::vector<View*>& views = *liveViews;
    views.back()->activeIndex = activeIndex;
    views[activeIndex] = views.back();
    views.pop_back();
}

// Enabling or disabling a view changes the list beneath this span, so take a new one afterwards.
std::span<View* const> View::Active() { return *liveViews; }

float View::Reach() const { return drawDistance * Environment::Current().reachScale; }

MaterialPtr View::SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }

const Material& View::MaterialOr(const Material& fallback) const {
    return materials.empty() || !materials.front() ? fallback : *materials.front();
}

void View::SetMaterial(MaterialPtr material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = std::move(material);
}

Material& View::OwnMaterial() {
    // A null pointer has a use count of 0, so an empty slot also gets a copy, and the shared
    // default itself is never handed out for changing.
    if (materials.empty() || materials.front().use_count() != 1) SetMaterial(MaterialOr(*Material::Default()).Copy());
    return *materials.front();
}

MeshView::MeshView(MeshPtr shown, MaterialPtr material) : mesh(std::move(shown)) {
    if (material) SetMaterial(std::move(material));
}

Bounds MeshView::WorldBounds() const { return (mesh ? mesh->LocalBounds() : Bounds{}).Moved(Object().WorldMatrix()); }

void MeshView::Submit(DrawList& list) const {
    if (mesh) list.AddMesh(mesh, Object().WorldMatrix());
}

void SkinnedView::AppendSkinMatrices(std::vector<Mat4>& matrices) const {
    for (std::size_t i = 0; i < mesh->inverseBindPoses.size(); ++i) {
        const SceneObject* bone = i < bones.size() ? bones[i].Ptr() : nullptr;
        // One matrix is added for each bind pose even when `bones` is shorter, which keeps the
        // mesh's bone indices in step.
        matrices.push_back(bone ? bone->WorldMatrix() * mesh->inverseBindPoses[i] : Object().WorldMatrix());
    }
}

Bounds SkinnedView::WorldBounds() const {
    const SceneObject* root = rootBone ? rootBone.Ptr() : bones.empty() ? nullptr : bones.front().Ptr();
    if (!mesh || mesh->inverseBindPoses.empty() || !root) return MeshView::WorldBounds();
    // No pose takes a vertex much further from the root than the furthest corner is at rest.
    constexpr float kStretch = 1.35f;
    const std::size_t index = std::max(IndexOf(bones, root), 0);
    const Mat4& toBone = mesh->inverseBindPoses[std::min(index, mesh->inverseBindPoses.size() - 1)];
    const Bounds rest = mesh->LocalBounds().Moved(toBone);
    // The larger magnitude on each axis gives the furthest corner: a rest box from (-1, 0, -1) to
    // (2, 2, 1) gives (2, 2, 1), of length 3, so the reach is 4.05 at scale 1.
    const float reach = Max(Abs(rest.min), Abs(rest.max)).Length() * kStretch * LargestAxis(root->WorldScale());
    return Bounds{root->Position(), root->Position()}.Grown(reach);
}

void SkinnedView::Submit(DrawList& list) const {
    if (!mesh || mesh->skin.empty()) return MeshView::Submit(list);
    // Must be read before the append, as it marks where this view's matrices start in the list's
    // array.
    const std::size_t firstBone = list.bones.size();
    AppendSkinMatrices(list.bones);
    list.AddSkinnedMesh(mesh, firstBone);
}

Bounds SpriteView::LocalBounds() const {
    if (!sprite) return {};
    // The pivot is a fraction of the size: a 2 by 4 sprite with pivot (0.5, 0) spans x from -1 to
    // 1 and y from 0 to 4.
    const Vec2 size = sprite->WorldSize(), corner = -size * sprite->pivot;
    return {{corner.x, corner.y, 0}, {corner.x + size.x, corner.y + size.y, 0}};
}

Bounds SpriteView::WorldBounds() const {
    const Bounds flat = LocalBounds().Moved(Object().WorldMatrix());
    if (!faceCamera) return flat;
    // The whole diagonal rather than half, since the pivot may sit at a corner and the picture may
    // turn any way about it.
    return Bounds{Object().Position(), Object().Position()}.Grown(flat.Size().Length());
}

void SpriteView::Submit(DrawList& list) const {
    if (!sprite) return;
    const SceneObject& object = Object();
    const Mat4 toWorld = faceCamera ? Mat4::Compose(object.Position(), list.From().pose.rotation, object.WorldScale())
                                    : object.WorldMatrix();
    const Bounds local = LocalBounds();
    const Material& material = MaterialOr(PlainQuadMaterial());
    list.BeginQuads(material, sprite->texture);
    list.AddQuad(toWorld.Point(local.Center()), toWorld.Vector(kRight * local.HalfSize().x),
                 toWorld.Vector(kUp * local.HalfSize().y), color,
                 material.shading == Shading::Ripple ? Rect{0, 0, 1, 1} : sprite->Uv());
}

Viewpoint DecalView::Projection() const {
    return Viewpoint::Perspective(Object().WorldPose(), fieldOfView, 1, nearClip, farClip);
}

Bounds DecalView::WorldBounds() const { return Projection().WorldBounds(); }

void DecalView::Submit(DrawList& list) const {
    list.AddDecal(MaterialOr(PlainQuadMaterial()), Projection(), receiverLayers);
}

}  // namespace Engine
