/*
 * Turns bones that are already posed so that a figure looks at a point or a limb reaches one. Both
 * solvers work in world space and turn the bones from the torso or the limb's root outward, so
 * they run after the frame's pose has been applied. A goal that gives no direction leaves the
 * bones alone.
 */
#include "engine/anim/ik.h"

#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// A limb is never quite straightened, so that it keeps the side its joint bends to.
constexpr float kFullReach = 0.999f;

}  // namespace

void SolveLook(const Quat& facing, SceneObject& spine, SceneObject& chest, SceneObject& head, const LookGoal& goal) {
    const LookWeights& weights = goal.weights;
    const Vec3 wanted = facing.Inverse() * (goal.point - head.Position());
    if (wanted.IsZero()) return;
    const Vec3 allowed = TurnToward(kForward, wanted.Normalized(), 180 * (1 - Saturate(weights.clamp)));
    const Quat fullTurn = facing * Quat::Facing(allowed) * facing.Inverse();

    const float overall = Saturate(weights.overall), body = Saturate(weights.body);
    // The head also takes the eyes' share of what it left: head 0.6 and eyes 0.5 give 0.8.
    const float headAndEyes = Mix(Saturate(weights.head), 1.f, Saturate(weights.eyes));
    const Quat halfOfBody = Slerp({}, fullTurn, overall * body / 2);
    spine.Turn(halfOfBody);
    chest.Turn(halfOfBody);
    head.Turn(Slerp({}, fullTurn, overall * (1 - body) * headAndEyes));
}

void SolveLimb(SceneObject& upper, SceneObject& lower, SceneObject& end, const HandGoal& goal) {
    const float weight = Saturate(goal.weight);
    const Vec3 start = upper.Position(), joint = lower.Position(), tip = end.Position();
    // Read before the turns below, which carry the end along.
    const Quat tipRotation = end.Rotation();
    const Vec3 target = Mix(tip, goal.position, weight), axis = (target - start).Normalized();
    const float upperLength = Distance(start, joint), lowerLength = Distance(joint, tip);
    if (axis.IsZero() || upperLength < kNoLength || lowerLength < kNoLength) return;

    Vec3 bend = Across(joint - start, axis).Normalized();
    if (goal.elbowHint) bend = Lerp(bend, Across(*goal.elbowHint - start, axis).Normalized(), goal.elbowWeight);
    bend = bend.IsZero() ? Perpendicular(axis) : bend.Normalized();

    // Kept to lengths the two bones can span, so that the triangle below exists.
    const float reach = Clamp(Distance(start, target), std::abs(upperLength - lowerLength) + kNoLength,
                              (upperLength + lowerLength) * kFullReach);
    // The law of cosines: bones of 3 and 4 with a reach of 5 put the joint 1.8 along the axis and
    // 2.4 aside.
    const float along = (Square(reach) + Square(upperLength) - Square(lowerLength)) / (2 * reach);
    const float aside = std::sqrt(std::max(0.f, Square(upperLength) - Square(along)));

    upper.Turn(Quat::Between(joint - start, axis * along + bend * aside));
    // Both positions are read again because turning the upper bone has moved them.
    lower.Turn(Quat::Between(end.Position() - lower.Position(), start + axis * reach - lower.Position()));
    if (goal.rotation) end.SetRotation(Slerp(tipRotation, *goal.rotation, weight));
}

}  // namespace Engine
