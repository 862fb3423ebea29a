#pragma once

#include "engine/math/math.h"

#include <optional>

namespace Engine {

class SceneObject;

/// How much of the turn toward a look point each part of the body takes. All are clamped to 0..1.
struct LookWeights {
    float overall = 1;
    float body = 0;      ///< Spine and chest; at 1 whatever the arms hold points at the target.
    float head = 1;      ///< Of what the body left.
    float eyes = 0;      ///< Of what the head left; the skeleton has no eyes, so the head takes it.
    float clamp = 0.5f;  ///< 0 turns freely, 0.5 by at most 90 degrees, 1 not at all.
};

struct LookGoal {
    Vec3 point;
    LookWeights weights;
};

/// Where a hand should be, in world space.
struct HandGoal {
    Vec3 position;
    float weight = 1;
    std::optional<Quat> rotation;
    std::optional<Vec3> elbowHint;
    float elbowWeight = 1;
};

/// What the listeners of an IK pass ask for; it lasts one frame. The look is solved first, then the hands.
struct IkGoals {
    std::optional<LookGoal> look;
    std::optional<HandGoal> leftHand, rightHand;
};

/// Bends a posed torso by the angle between the way the character faces and the way to the goal.
void SolveLook(const Quat& facing, SceneObject& spine, SceneObject& chest, SceneObject& head, const LookGoal& goal);

/// Bends a limb of two bones so that its end reaches the goal, or points at one that is out of reach.
void SolveLimb(SceneObject& upper, SceneObject& lower, SceneObject& end, const HandGoal& goal);

}  // namespace Engine
