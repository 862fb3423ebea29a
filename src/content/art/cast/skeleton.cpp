/*
 * Builds the skeleton as a tree of scene objects and ties meshes to it. The number of a HumanBone
 * is the thread through it all: it orders the bones made by AddSkeleton, the list that AddSkin
 * fills and the rest positions that ToPersonMesh hands over. AddSkeleton has to run before AddSkin
 * or BoneOf can find anything.
 */
#include "content/art/cast/skeleton.h"

#include "engine/render/view.h"

namespace Content {

using enum HumanBone;

std::optional<HumanBone> ParentOf(HumanBone bone) {
    // The exceptions come first; any other bone hangs from the one numbered just before it, as
    // LeftHand does from LeftForearm. RightShoulder would wrongly hang from LeftHand by that rule.
    if (bone == Hips) return std::nullopt;
    if (bone == LeftShoulder || bone == RightShoulder) return Chest;
    if (bone == LeftThigh || bone == RightThigh) return Hips;
    switch (bone) {
        case Eyes:
        case Jaw: return Head;
        case LeftFingers:
        case LeftThumb: return LeftHand;
        case RightFingers:
        case RightThumb: return RightHand;
        case LeftFingertips: return LeftFingers;
        case RightFingertips: return RightFingers;
        default: break;
    }
    return static_cast<HumanBone>(static_cast<int>(bone) - 1);
}

Pose GripInHand(HumanBone hand) {
    // In the hollow of the palm, inside the curl of the fingers, which wrap round it a little beyond the knuckles.
    constexpr Vec3 kInThePalm{-0.017f, -0.05f, 0.004f};
    // The left grip is the right one mirrored in x. The quarter turn points +z down the hanging
    // arm.
    return {hand == LeftHand ? kInThePalm * Vec3{-1, 1, 1} : kInThePalm, Quat::FromAngles(90, 0, 0)};
}

SceneObject& AddSkeleton(SceneObject& model) {
    SceneObject& rig = model.AddChild("metarig");
    std::vector<SceneObject*> bones;
    for (int i = 0; i < kBoneCount; ++i) {
        const auto bone = static_cast<HumanBone>(i);
        const std::optional<HumanBone> parent = ParentOf(bone);
        // Needs a parent to have a lower number than its children, since it must already be in the
        // list.
        SceneObject& above = parent ? *bones[static_cast<int>(*parent)] : rig;
        // No bone is turned at rest, so a plain difference of positions is the local offset.
        bones.push_back(
            &above.AddChild(std::string(NameOf(bone)), RestPosition(bone) - (parent ? RestPosition(*parent) : Vec3{})));
    }
    const auto addGrip = [&](HumanBone hand, std::string name) {
        bones[static_cast<int>(hand)]->AddChild(std::move(name)).SetLocalPose(GripInHand(hand));
    };
    addGrip(RightHand, "WeaponsPlaceholder");
    addGrip(RightHand, "HookPlaceholder");
    addGrip(LeftHand, "LeftWeaponsPlaceholder");
    return rig;
}

SceneObject& BoneOf(SceneObject& model, HumanBone bone) {
    const Ref<SceneObject> found = model.FindBelow(NameOf(bone));
    if (!found) Fail(Format("\"{}\" has no bone \"{}\"", model.Path(), NameOf(bone)));
    return *found;
}

SkinnedView& AddSkin(SceneObject& model, std::string name, MeshPtr mesh, MaterialPtr material) {
    auto& view =
        model.AddChild(std::move(name)).Add<SkinnedView>(std::move(mesh), material ? material : Material::Default());
    // Bindings in the mesh are indices into this list, so its order must match ToPersonMesh. Extra
    // bones belong after these.
    for (int i = 0; i < kBoneCount; ++i) view.bones.emplace_back(BoneOf(model, static_cast<HumanBone>(i)));
    return view;
}

MeshPtr ToPersonMesh(Shape shape, const std::vector<Vec3>& extraBones) {
    std::vector<Vec3> positions;
    for (int i = 0; i < kBoneCount; ++i) positions.push_back(RestPosition(static_cast<HumanBone>(i)));
    positions.insert(positions.end(), extraBones.begin(), extraBones.end());
    return shape.Weld().ToSkinnedMesh(positions);
}

}  // namespace Content
