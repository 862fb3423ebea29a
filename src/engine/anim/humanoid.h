#pragma once

#include <array>
#include <string_view>

namespace Engine {

/// The bones that look-at, hand IK and ragdolls know by meaning. The skeleton faces +z with +x to its right, and every
/// bone's rest rotation is the identity, so that a bone's axes are the character's own.
enum class HumanBone : int {
    Hips,
    Spine,
    Chest,
    Neck,
    Head,
    LeftShoulder,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightShoulder,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    LeftToes,
    RightThigh,
    RightShin,
    RightFoot,
    RightToes,
    LeftFingers,  ///< All four, from the knuckles: turning them closes the hand.
    RightFingers,
    Eyes,            ///< Both, about the line through them: turned edge on, they are shut.
    LeftFingertips,  ///< All four, from the middle joints, under the fingers.
    RightFingertips,
    LeftThumb,  ///< From its root in the palm.
    RightThumb,
    Jaw,  ///< The chin and lower lip: turned down, the mouth opens.
};

/// The name of each bone's object, in the order of HumanBone.
inline constexpr std::array<std::string_view, 29> kHumanBoneNames = {
    "hips",         "spine",        "chest",     "neck",    "head",  //
    "shoulder.L",   "upper_arm.L",  "forearm.L", "hand.L",           //
    "shoulder.R",   "upper_arm.R",  "forearm.R", "hand.R",           //
    "thigh.L",      "shin.L",       "foot.L",    "toe.L",            //
    "thigh.R",      "shin.R",       "foot.R",    "toe.R",            //
    "fingers.L",    "fingers.R",    "eyes",                          //
    "fingertips.L", "fingertips.R", "thumb.L",   "thumb.R", "jaw",
};

constexpr std::string_view NameOf(HumanBone bone) { return kHumanBoneNames.at(static_cast<std::size_t>(bone)); }

}  // namespace Engine
