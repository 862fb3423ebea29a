/*
 * Helps authors copy transforms and arm poses and see colliders, and gives two ways to clear the
 * profile. `Tweak` checks its settings, resets the counter and starts a recursive walk that pairs
 * children by name. The two gizmo drawers run only when the developer view calls them, and change
 * nothing in the scene.
 */
#include "game/devtools/tools/authoring.h"

#include "engine/render/debug_draw.h"
#include "engine/render/mesh.h"
#include "engine/storage/preferences.h"
#include "game/core/save/base_profile.h"

namespace Veltrane {

void GameTransformTweaker::Tweak() {
    if (!TargetTransform || !ChangeableTransform)
        return Log::Warning("Not set target transform or changable transform");
    if (!copyPosition && !copyRotation && !copyScale)
        return Log::Warning("At least one option should be selected in 'what to copy'");
    // The whole walk shares this counter, so a count left from the last run would cut this one
    // short.
    counterDepth = 0;
    TweakingTransform(*TargetTransform, *ChangeableTransform);
}

void GameTransformTweaker::TweakingTransform(const SceneObject& target, SceneObject& changeable) {
    // The parent is posed before its children, since moving it later would carry them off the
    // world positions they were given.
    CopyValues(target, changeable);
    // Values are copied before this check, so an object past the limit still gets its own. With
    // `howDeep` 1, the root and the first matched child have their children visited; the root's
    // other children are only copied.
    if (!recursive || counterDepth > howDeep) return;
    ++counterDepth;
    for (SceneObject* child : changeable.Children()) {
        // A child without a namesake is left as it is, along with everything below it.
        if (const Ref<SceneObject> namesake = target.Find(child->Name())) TweakingTransform(*namesake, *child);
    }
}

void GameTransformTweaker::CopyValues(const SceneObject& target, SceneObject& changeable) const {
    if (copyLocalValue) {
        if (copyPosition) changeable.SetLocalPosition(target.LocalPosition());
        if (copyRotation) changeable.SetLocalRotation(target.LocalRotation());
    } else {
        if (copyPosition) changeable.SetPosition(target.Position());
        if (copyRotation) changeable.SetRotation(target.Rotation());
    }
    // Scale is copied as a local value whatever `copyLocalValue` says.
    if (copyScale) changeable.SetLocalScale(target.LocalScale());
}

void CopyRotationDrivableVehicle::Record(RiderPose::BoneState RiderPose::BoneHandler::* pose,
                                         std::string_view poseName) {
    const auto from = rootTarget->ArmBones(), to = templateTarget->ArmBones();
    // Bones are paired by index, so the template needs at least as many arm bones, in the same
    // order. The angles go into its stored pose; its bones do not move here.
    for (size_t i = 0; i < from.size(); ++i) (to[i]->*pose).rotation = from[i]->bone->LocalAngles();
    Log::Error(poseName);
}

void ColliderValueGizmo::OnGizmos(bool selected) {
    if (!selected || !collider || !mesh) return;
    const Ref<BoxCollider> box = collider.As<BoxCollider>();
    if (!box && !collider.As<MeshCollider>()) return;
    const Mat4 toWorld =
        Mat4::Compose(collider->WorldBounds().Center(), collider->Object().Rotation(), box ? box->Size() : kOne);
    const auto corner = [&](size_t index) { return toWorld.Point(mesh->vertices[mesh->indices[index]].position); };
    // Three indices make a triangle. Adding 2 to `i`, rather than subtracting from the unsigned
    // size, also holds for an empty list.
    for (size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
        DebugDraw::Triangle(corner(i), corner(i + 1), corner(i + 2), Color);
}

void GameDrawAllBoxColliders::OnGizmos(bool /*selected*/) {
    if (!m_Draw) return;
    // Centre and size are in the box's own space; the matrix of its object places them in the
    // world.
    for (const Ref<BoxCollider>& box : Object().GetAllBelow<BoxCollider>())
        DebugDraw::SolidBox(box->Center(), box->Size(), m_Color, box->Object().WorldMatrix());
}

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

void PreferenceWiper::OnStart() { BaseProfile::ClearProfile(); }

}  // namespace Veltrane
