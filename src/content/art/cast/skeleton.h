#pragma once

#include "content/art/kit/shape.h"
#include "engine/anim/humanoid.h"
#include "engine/kernel.h"

#include <optional>

// The one skeleton of every person, robot, ragdoll and seat. At rest it stands 1.85 m tall on the origin, facing +z,
// with arms hanging and palms inward, and no bone is turned.
namespace Content {

constexpr int kBoneCount = static_cast<int>(kHumanBoneNames.size());
constexpr float kPersonHeight = 1.85f;

/// Where a bone's joint is at rest, from between the feet.
constexpr Vec3 RestPosition(HumanBone bone) {
    constexpr Vec3 kTrunk[] = {{0, 1, 0}, {0, 1.1f, 0}, {0, 1.28f, 0}, {0, 1.53f, -0.01f}, {0, 1.61f, 0}};
    constexpr Vec3 kArm[] = {{0.06f, 1.47f, 0}, {0.225f, 1.46f, 0}, {0.225f, 1.17f, 0}, {0.225f, 0.91f, 0}};
    constexpr Vec3 kLeg[] = {{0.1f, 0.95f, 0}, {0.1f, 0.52f, 0}, {0.1f, 0.09f, 0}, {0.1f, 0.025f, 0.12f}};
    constexpr Vec3 kLeft{-1, 1, 1};
    // From the wrist: the knuckles, the fingers' middle joints and the root of the thumb.
    constexpr Vec3 kHand[] = {{-0.003f, -0.085f, 0}, {-0.003f, -0.127f, 0}, {-0.012f, -0.026f, 0.022f}};
    switch (bone) {
        case HumanBone::Eyes: return {0, 1.722f, 0.115f};
        case HumanBone::Jaw: return {0, 1.685f, 0.005f};
        case HumanBone::RightFingers: return kArm[3] + kHand[0];
        case HumanBone::LeftFingers: return (kArm[3] + kHand[0]) * kLeft;
        case HumanBone::RightFingertips: return kArm[3] + kHand[1];
        case HumanBone::LeftFingertips: return (kArm[3] + kHand[1]) * kLeft;
        case HumanBone::RightThumb: return kArm[3] + kHand[2];
        case HumanBone::LeftThumb: return (kArm[3] + kHand[2]) * kLeft;
        default: break;
    }
    const auto from = [bone](HumanBone first) { return static_cast<int>(bone) - static_cast<int>(first); };
    if (bone >= HumanBone::RightThigh) return kLeg[from(HumanBone::RightThigh)];
    if (bone >= HumanBone::LeftThigh) return kLeg[from(HumanBone::LeftThigh)] * kLeft;
    if (bone >= HumanBone::RightShoulder) return kArm[from(HumanBone::RightShoulder)];
    if (bone >= HumanBone::LeftShoulder) return kArm[from(HumanBone::LeftShoulder)] * kLeft;
    return kTrunk[from(HumanBone::Hips)];
}

/// From one bone's joint to another's, at rest.
constexpr Vec3 RestOffset(HumanBone from, HumanBone to) { return RestPosition(to) - RestPosition(from); }

/// Nothing for the hips.
std::optional<HumanBone> ParentOf(HumanBone bone);

/// Where a weapon's grip sits in a hand's own space: its barrel (+z) runs on from the forearm.
Pose GripInHand(HumanBone hand);

/// Adds "metarig" and the bare bones to `model`, and returns "metarig". Under the hands are "WeaponsPlaceholder" and
/// "HookPlaceholder" (right) and "LeftWeaponsPlaceholder", placed for the models of models.h.
SceneObject& AddSkeleton(SceneObject& model);

/// The bone of that meaning anywhere below `model`. Fails if there is none.
SceneObject& BoneOf(SceneObject& model, HumanBone bone);

/// Adds a child `name` to `model` that draws `mesh` on the skeleton that `model` already has.
SkinnedView& AddSkin(SceneObject& model, std::string name, MeshPtr mesh, MaterialPtr material = nullptr);

/// The mesh of a shape that was modelled around the rest pose and bound to HumanBone numbers.
/// `extraBones` are the rest positions of further bones, numbered on from kBoneCount.
MeshPtr ToPersonMesh(Shape shape, const std::vector<Vec3>& extraBones = {});

}  // namespace Content
